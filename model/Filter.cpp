// CFilter: values, codes, texts, setters, slewing and storage. The response
// curves are in FilterCurve.cpp, the handles and drags in FilterDrag.cpp.
#include "model/Filter.h"

#include "model/Archive.h"
#include "model/BandGainScale.h"
#include "model/TextFormat.h"

#include <algorithm>

namespace {

// Reads one field, keeping the old value when the archive has run out.
template <typename Field, typename Stored>
void LoadField(CArchive& ar, Field& field)
{
    Stored v{};
    ar >> v;
    if (!ar.Failed())
        field = static_cast<Field>(v);
}

} // namespace

int CFilter::GetGainIndex() const
{
    return BandGainScale::DbToIndex(m_dGain);
}

int CFilter::BandwidthToIndex(double octaves, int qMode)
{
    // A bandwidth set from index i must give i back, but products such as
    // 0.29 * 100 fall a hair below the whole number: count with a tolerance
    // far below one step. The index is kept inside the Q table.
    // The count of steps is held before the first step is taken off, so a
    // huge negative bandwidth cannot overflow.
    if (qMode == 1)
        return std::clamp(TruncToInt(octaves * 100 + 1e-6), 5, 5 + QTABLE_FINE_SIZE - 1) - 5;
    return std::clamp(TruncToInt(octaves * 20 + 1e-6), 1, QTABLE_COARSE_SIZE) - 1;
}

int CFilter::GetBandwidthIndex() const
{
    return BandwidthToIndex(m_dBandwidth, m_nQMode);
}

double CFilter::GetQ() const
{
    const int i = GetBandwidthIndex();
    return m_nQMode == 1 ? g_QTableFine[i] : g_QTableCoarse[i];
}

std::string CFilter::GetFreqText() const
{
    return std::to_string(m_nFreq);
}

std::string CFilter::GetGainText() const
{
    return m_bBypass ? "0.0" : FormatText("%0.1f", m_dGain);
}

std::string CFilter::GetBandwidthText() const
{
    return FormatText("%0.2f", m_dBandwidth);
}

std::string CFilter::GetQText() const
{
    if (m_nQMode < 1 || m_nQMode > 3)
        return {};
    return FormatText("%0.3f", GetQ());
}

std::string CFilter::GetFamilyText() const
{
    switch (m_nFamily) {
    case FAMILY_LINKWITZ_RILEY: return "L_R";
    case FAMILY_BESSEL: return "Bessel";
    case FAMILY_BUTTERWORTH: return "BTWorth";
    default: return {};
    }
}

std::string CFilter::GetShelfSlopeText() const
{
    switch (m_nSlope) {
    case 0: return "6dB";
    case 1: return "12dB";
    default: return {};
    }
}

std::string CFilter::GetSlopeText() const
{
    switch (m_nSlope) {
    case 0: return "12dB";
    case 1: return "18dB";
    case 2: return "24dB";
    case 3: return "48dB";
    default: return {};
    }
}

std::string CFilter::GetTypeText() const
{
    switch (m_nType) {
    case FILTER_PEQ: return "PEQ";
    case FILTER_LOW_SHELF: return "Lo_Shf " + GetShelfSlopeText();
    case FILTER_HIGH_SHELF: return "Hi_Shf " + GetShelfSlopeText();
    default: return {};
    }
}

void CFilter::SetFreq(int hz)
{
    m_nFreq = hz;
    CalcHandle();
    CalcCurve();
    m_bChanged = 1;
}

void CFilter::SetType(int type)
{
    m_nType = type;
    if (type == FILTER_LOW_PASS)
        m_nSentFreq = 30000;
    CalcCurve();
    m_bChanged = 1;
}

void CFilter::SetSlope(int slope)
{
    m_nSlope = slope;
    CalcCurve();
    m_bChanged = 1;
}

void CFilter::SetFamily(int family)
{
    m_nFamily = family;
    CalcCurve();
    m_bChanged = 1;
}

void CFilter::SetGainIndex(int index)
{
    m_dGain = BandGainScale::IndexToDb(index);
    m_bBypass = index == BandGainScale::kZeroDbIndex;
    if (m_bEQBand)
        CalcEQHandle();
    CalcCurve();
    m_bChanged = 1;
}

double CFilter::IndexToBandwidth(int index) const
{
    if (m_nQMode == 1)
        return 0.05 + 0.01 * std::clamp(index, 0, QTABLE_FINE_SIZE - 1);
    return 0.05 + 0.05 * std::clamp(index, 0, QTABLE_COARSE_SIZE - 1);
}

void CFilter::SetBandwidthIndex(int index)
{
    m_dBandwidth = IndexToBandwidth(index);
    if (m_bEQBand)
        CalcBandwidthHandles();
    CalcCurve();
    m_bChanged = 1;
}

void CFilter::SetBypass(int bypass)
{
    m_bBypass = bypass;
    if (m_bEQBand)
        CalcEQHandle();
    CalcCurve();
    m_bChanged = 1;
}

void CFilter::SetGraphRect(const CRect& plot)
{
    m_nPlotWidth = plot.Width();
    m_nPlotHeight = plot.Height();
    CalcHandle();
    CalcCurve();
}

// The send service clears the flag before it builds the filter's frame. A
// crossover whose sent frequency lags behind moves toward its frequency by at
// most one octave per call and stays marked until it has arrived.
void CFilter::SetChanged(int changed)
{
    if (m_bEQBand || m_nSentFreq == m_nFreq) {
        m_bChanged = changed;
        return;
    }
    if (m_nSentFreq <= 0)  // only a damaged file holds one: never divide by it
        m_nSentFreq = m_nFreq;
    else if (m_nFreq / m_nSentFreq >= 2)
        m_nSentFreq *= 2;
    else if (static_cast<double>(m_nFreq) / m_nSentFreq <= 0.5)
        m_nSentFreq /= 2;
    else
        m_nSentFreq = m_nFreq;
    m_bChanged = 1;
}

void CFilter::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << std::int32_t(m_nType) << std::int32_t(m_nFreq) << std::int32_t(m_nSentFreq) << m_dGain
           << std::int32_t(m_bBypass) << m_dBandwidth << std::int32_t(m_nFamily) << std::int32_t(m_nSlope)
           << std::int32_t(m_nBandNumber);
    } else {
        LoadField<int, std::int32_t>(ar, m_nType);
        LoadField<int, std::int32_t>(ar, m_nFreq);
        LoadField<int, std::int32_t>(ar, m_nSentFreq);
        LoadField<double, double>(ar, m_dGain);
        LoadField<int, std::int32_t>(ar, m_bBypass);
        LoadField<double, double>(ar, m_dBandwidth);
        LoadField<int, std::int32_t>(ar, m_nFamily);
        LoadField<int, std::int32_t>(ar, m_nSlope);
        LoadField<int, std::int32_t>(ar, m_nBandNumber);
        // A loaded filter has moved: its handles follow it.
        CalcHandle();
    }
    CalcCurve();
}

void CFilter::Copy(const CFilter& other)
{
    m_nType = other.m_nType;
    m_nFreq = other.m_nFreq;
    m_dGain = other.m_dGain;
    m_bBypass = other.m_bBypass;
    m_dBandwidth = other.m_dBandwidth;
    m_nFamily = other.m_nFamily;
    m_nSlope = other.m_nSlope;
    m_nSentFreq = other.m_nFreq;
    CalcHandle();
    CalcCurve();
}

void CFilter::LoadBand(std::span<const std::uint8_t, 8> record)
{
    auto word = [&](int i) { return static_cast<std::uint16_t>(record[i] | record[i + 1] << 8); };
    m_nType = record[7];
    m_nFreq = static_cast<std::int16_t>(word(0));
    SetGainIndex(word(2));
    SetBandwidthIndex(word(4));
    m_nSlope = record[6];
    CalcCurve();  // the slope shapes a shelf's curve
}
