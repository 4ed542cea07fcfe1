#pragma once
// An output's compressor/limiter codes as they are shown: the threshold in
// dBu and the clip limit (the second level), and the release code that
// automatic times stand for. The output's texts, the channel frames and the
// output dialog all read them here.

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

// In automatic mode the processor gets, and the dialog shows, this release
// (16 times the attack) whatever release the output keeps.
inline constexpr int kAutoRelease = 4;

}  // namespace CompressorScale
