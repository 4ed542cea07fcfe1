/*
 * Converts delay codes to milliseconds and back, each scale being two straight lines that meet at
 * a knee.
 */
#include "model/DelayScale.h"

namespace DelayScale {

double FineCodeToMs(double code)
{
    return code <= kFineKneeCode ? code * kFineStep : kFineKneeMs + (code - kFineKneeCode) * kFineUpperStep;
}

double ShortCodeToMs(double code)
{
    return code < kShortKneeCode ? code * kShortStep : 10.0 + (code - kShortKneeCode);
}

int FineMsToCode(double ms)
{
    // The cast cuts toward zero; 0.0005 only lifts quotients a hair below a whole code.
    if (ms <= kFineKneeMs)
        return static_cast<int>(ms / kFineStep + 0.0005);
    return static_cast<int>((ms - kFineKneeMs) / kFineUpperStep + kFineKneeCode + 0.0005);
}

int ShortMsToCode(double ms)
{
    if (ms <= kShortKneeMs)
        return static_cast<int>(ms / kShortStep + 0.5);
    // 10.9 ms gives 476.904, cut to 476, which reads back as 10 ms.
    return static_cast<int>(ms - kShortKneeMs + kShortKneeCode);
}

}  // namespace DelayScale
