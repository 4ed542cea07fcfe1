#pragma once
// Global lookup tables and the response graph's scale conversions, shared by
// the filters, the channels, the graph and the numeric fields.

#include <array>
#include <cstdint>
#include <string>

// Number of points of the frequency grid (and of every response curve).
inline constexpr int FREQ_POINTS = 241;

// The frequency grid, 10 Hz to 30 kHz. Element 0 is 0.0 and not a grid point:
// grid point k (0..240) is element k + 1.
extern const std::array<double, FREQ_POINTS + 1> g_FreqTable;

// Q of a peaking band by bandwidth index: fine steps of 0.01 octave (K480),
// coarse steps of 0.05 octave (K360, K240), both from 0.05 to 3.00 octaves.
inline constexpr int QTABLE_FINE_SIZE = 296;
inline constexpr int QTABLE_COARSE_SIZE = 60;
extern const std::array<double, QTABLE_FINE_SIZE> g_QTableFine;
extern const std::array<double, QTABLE_COARSE_SIZE> g_QTableCoarse;

// Identification text every processor reports, and the device-type codes.
extern const std::string g_strDeviceIdent;  // "QJ_P_V1.0"
extern const std::string g_strType24;       // "T24A", K240
extern const std::string g_strType36;       // "T36A", K360
extern const std::string g_strType48;       // "T48A", K480
extern const std::string g_strType26;       // "T26A", no form compares against it

// Device IDs offered for selection: entry k holds k + 1 when ID k + 1 is
// offered, 0 when not. All 0 at start-up.
inline constexpr int DEVICE_ID_COUNT = 250;
extern std::array<std::uint16_t, DEVICE_ID_COUNT> g_DeviceIdTable;

// Graph scales, relative to the plot area's top-left corner: +20 dB at the top
// to -40 dB at the bottom, 10 Hz at the left to 30 kHz at the right.
int GainToY(double dB, int height);
double YToGain(int y, int height);
int FreqToX(double Hz, int width);
int XToFreq(int x, int width);

// Bandwidth index whose table Q a typed Q selects: the first (narrowest) entry
// at or below Q, so a Q between two entries picks the wider bandwidth.
int QToBandwidthIndexFine(double Q);
int QToBandwidthIndexCoarse(double Q);

// Truncates toward zero like a C cast, but defined for every double: NaN gives
// 0 and values beyond int's range give its limits.
int TruncToInt(double v);
