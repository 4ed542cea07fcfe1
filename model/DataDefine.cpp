#include "model/DataDefine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Half-up rounding to `scale` steps per unit, held as the nearest double.
double RoundHalfUp(double v, double scale)
{
    return std::floor(v * scale + 0.5) / scale;
}

std::array<double, FREQ_POINTS + 1> MakeFreqTable()
{
    std::array<double, FREQ_POINTS + 1> t{};
    for (int k = 0; k < FREQ_POINTS - 1; ++k)
        t[k + 1] = RoundHalfUp(10.0 * std::pow(10.0, k / 69.3), 10.0);
    // The rule would give 29053.8; the grid ends exactly on 30 kHz.
    t[FREQ_POINTS] = 30000.0;
    return t;
}

double PeakQ(double octaves)
{
    const double p = std::pow(2.0, octaves);
    return RoundHalfUp(std::sqrt(p) / (p - 1.0), 1000.0);
}

template <std::size_t N>
std::array<double, N> MakeQTable(double step)
{
    std::array<double, N> t{};
    for (std::size_t i = 0; i < N; ++i)
        t[i] = PeakQ(0.05 + step * static_cast<double>(i));
    return t;
}

template <std::size_t N>
int QToBandwidthIndex(const std::array<double, N>& table, double Q)
{
    // The last index is not compared: reaching it selects it.
    int i = 0;
    while (i < static_cast<int>(N) - 1 && table[i] > Q)
        ++i;
    return i;
}

// A damaged value's pixel stays within this, far beyond any plot, so that
// callers can add their plot offsets to it without overflowing an int.
constexpr int kPixelLimit = 1 << 24;

int ToPixel(double v)
{
    return std::clamp(TruncToInt(v), -kPixelLimit, kPixelLimit);
}

// Decades of the horizontal axis, 10 Hz to 30 kHz.
double Decades()
{
    return std::log10(30000.0) - 1.0;
}

} // namespace

const std::array<double, FREQ_POINTS + 1> g_FreqTable = MakeFreqTable();
const std::array<double, QTABLE_FINE_SIZE> g_QTableFine = MakeQTable<QTABLE_FINE_SIZE>(0.01);
const std::array<double, QTABLE_COARSE_SIZE> g_QTableCoarse = MakeQTable<QTABLE_COARSE_SIZE>(0.05);

const std::string g_strDeviceIdent = "QJ_P_V1.0";
const std::string g_strType24 = "T24A";
const std::string g_strType36 = "T36A";
const std::string g_strType48 = "T48A";
const std::string g_strType26 = "T26A";

std::array<std::uint16_t, DEVICE_ID_COUNT> g_DeviceIdTable{};

int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int GainToY(double dB, int height)
{
    return ToPixel(height / 60.0 * (20.0 - dB) + 0.5);
}

double YToGain(int y, int height)
{
    return 20.0 - y * 60.0 / height;
}

int FreqToX(double Hz, int width)
{
    // Below 1 Hz (a damaged value) the logarithm would run off to -inf or NaN.
    if (!(Hz >= 1.0))
        Hz = 1.0;
    // The epsilon keeps 30 kHz on the right edge for every width: the plain
    // product lands a hair below the whole number for some widths.
    return ToPixel((std::log10(Hz) - 1.0) * (width / Decades()) + 1e-9);
}

int XToFreq(int x, int width)
{
    return TruncToInt(std::pow(10.0, Decades() * x / width + 1.0));
}

int QToBandwidthIndexFine(double Q)
{
    return QToBandwidthIndex(g_QTableFine, Q);
}

int QToBandwidthIndexCoarse(double Q)
{
    return QToBandwidthIndex(g_QTableCoarse, Q);
}
