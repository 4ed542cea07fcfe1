#include "model/BandGainScale.h"

#include "model/DataDefine.h"

namespace BandGainScale {

// (dB + 30) * 100 / 10 + 0.5, cut toward zero, in exactly this order: it
// decides the index of a gain that lies a hair off a step.
int DbToIndex(double db)
{
    return TruncToInt((db + kOffsetDb) * 100 / 10 + 0.5);
}

}  // namespace BandGainScale
