#pragma once
// The processor's delay codes in milliseconds, both ways: the K480's fine
// scale and the K360's and K240's short one (CModelValues::fineDelay). The
// channels' texts and the numeric fields share them.

namespace DelayScale {

// Fine: 0.0104 ms steps up to code 9616 (100.0064 ms), then 0.021 ms steps up
// to the top code (1000.0034 ms).
inline constexpr double kFineStep = 0.0104;
inline constexpr int kFineKneeCode = 9616;
inline constexpr double kFineKneeMs = 100.0064;
inline constexpr double kFineUpperStep = 0.021;
inline constexpr double kFineMaxMs = 1000.0034;

// Short: 0.021 ms steps up to code 475 (9.975 ms), then 10 ms at code 476 and
// 1 ms per code up to the top code (999 ms).
inline constexpr double kShortStep = 0.021;
inline constexpr int kShortKneeCode = 476;
inline constexpr double kShortKneeMs = 9.996;  // where a typed time turns to whole milliseconds
inline constexpr double kShortMaxMs = 999.0;

// Codes are whole numbers; a double holds every unsigned code exactly.
double FineCodeToMs(double code);
double ShortCodeToMs(double code);
// The code a typed time gives, rounded as the fields round it.
int FineMsToCode(double ms);
int ShortMsToCode(double ms);

}  // namespace DelayScale
