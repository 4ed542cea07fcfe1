#pragma once
// The ranges a processor's own values lie in, by model code (1 K480, 2 K360,
// 3 K240). Values that come from outside the program (replies, files) are
// held to them, so nothing reaches a table or the processor that the
// processor itself would never report.

#include <algorithm>

namespace ValueLimits {

inline constexpr int kMinFreq = 10;     // Hz, filters and crossovers
inline constexpr int kMaxFreq = 30000;
inline constexpr int kMaxGainIndex = 450;  // EQ band gain index, 300 = 0 dB
inline constexpr double kMinBandGain = -30.0;  // dB, gain index 0
inline constexpr double kMaxBandGain = 15.0;   // dB, gain index 450
inline constexpr double kMinBandwidth = 0.05;  // octaves, on every model
inline constexpr double kMaxBandwidth = 3.00;
inline constexpr int kMaxBandType = 2;    // peaking, low shelf, high shelf
inline constexpr int kMaxShelfSlope = 1;  // 6 dB, 12 dB
inline constexpr int kMaxFamily = 2;      // L_R, Bessel, Butterworth
inline constexpr int kMaxXoverSlope = 3;  // 12, 18, 24, 48 dB/octave
inline constexpr int kMaxLiveThreshold = 500;    // compressor threshold, live program
inline constexpr int kMaxStoredThreshold = 400;  // compressor threshold, stored program
inline constexpr int kMaxAttack = 106;
inline constexpr int kMaxRelease = 5;
inline constexpr int kMaxRatio = 7;  // 1:1 to 1:maximum

// Fine bandwidth steps on the K480, coarse ones on the K360 and K240.
inline constexpr int MaxBandwidthIndex(int model) { return model == 2 || model == 3 ? 59 : 295; }
inline constexpr unsigned MaxDelay(int model) { return model == 2 || model == 3 ? 1465u : 52473u; }
inline constexpr int MaxInGain(int model) { return model == 2 || model == 3 ? 560 : 460; }
inline constexpr int MaxOutGain(int model) { return model == 2 || model == 3 ? 560 : 550; }

// Switches (mute, polarity and the like): 0 stays 0, anything else is 1.
template <class T>
constexpr T Switch(T v) { return v != 0 ? T(1) : T(0); }

template <class T>
constexpr T Hold(T v, T lo, T hi) { return std::clamp(v, lo, hi); }

}  // namespace ValueLimits
