#pragma once
// The ranges a processor's own values lie in on every model (the ranges that
// differ by model are in model/ModelValues.h, the band gain's in
// model/BandGainScale.h). Values that come from outside the program (replies,
// files) are held to them, so nothing reaches a table or the processor that
// the processor itself would never report.

#include <algorithm>

namespace ValueLimits {

inline constexpr int kMinFreq = 10;     // Hz, filters and crossovers
inline constexpr int kMaxFreq = 30000;
inline constexpr double kMinBandwidth = 0.05;  // octaves, on every model
inline constexpr double kMaxBandwidth = 3.00;
inline constexpr int kMaxBandType = 2;    // peaking, low shelf, high shelf
inline constexpr int kMaxShelfSlope = 1;  // 6 dB, 12 dB
inline constexpr int kMaxFamily = 2;      // L_R, Bessel, Butterworth
inline constexpr int kMaxXoverSlope = 3;  // 12, 18, 24, 48 dB/octave
inline constexpr int kMaxAttack = 106;
inline constexpr int kMaxRelease = 5;
inline constexpr int kMaxRatio = 7;  // 1:1 to 1:maximum
inline constexpr int kMaxLevel2 = 100;  // second compressor level, 2.0 to 12.0

// Switches (mute, polarity and the like): 0 stays 0, anything else is 1.
template <class T>
constexpr T Switch(T v) { return v != 0 ? T(1) : T(0); }

template <class T>
constexpr T Hold(T v, T lo, T hi) { return std::clamp(v, lo, hi); }

}  // namespace ValueLimits
