#pragma once
// An output's compressor/limiter codes as they are shown: the threshold in
// dBu, the clip limit (the second level) and the attack time, and the release
// code that automatic times stand for. The output's texts, the numeric
// fields, the channel frames and the output dialog all read them here.

namespace CompressorScale {

// Threshold: 0.1 dB steps from -30.0 dBu at code 0.
inline constexpr double kThresholdStep = 0.1;
inline constexpr double kThresholdOffset = 30.0;  // dBu = code * kThresholdStep - kThresholdOffset

constexpr double ThresholdToDbu(int code)
{
    return code * kThresholdStep - kThresholdOffset;
}

// Clip limit: 0.1 steps from 2.0 at code 0 (12.0 at ValueLimits::kMaxLevel2).
inline constexpr double kClipStep = 0.1;
inline constexpr double kClipBase = 2.0;  // shown = code * kClipStep + kClipBase

constexpr double ClipToShown(int code)
{
    return code * kClipStep + kClipBase;
}

// Attack: codes 0 to kLastTenthAttack are 0.3 to 0.9 ms in tenths, the codes
// above whole milliseconds from 1 ms.
inline constexpr int kLastTenthAttack = 6;

constexpr int AttackTenthsMs(int code)  // codes up to kLastTenthAttack
{
    return code + 3;
}

constexpr int AttackWholeMs(int code)  // codes above kLastTenthAttack
{
    return code - kLastTenthAttack;
}

// In automatic mode the processor gets, and the dialog shows, this release
// (16 times the attack) whatever release the output keeps.
inline constexpr int kAutoRelease = 4;

}  // namespace CompressorScale
