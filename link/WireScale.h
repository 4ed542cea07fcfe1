#pragma once
// How the channel and band values travel: each value's wire form next to the
// way a reply is read back, the same in frames sent and in replies. Reading
// back also holds the value to its range.

#include "model/BandGainScale.h"
#include "model/ModelValues.h"

#include <algorithm>

namespace Wire {

// Channel gain: the code plus the model's offset, so 0 dB is 1100 on every
// model.
inline int ChannelGainToWire(int model, int code)
{
    return code + GetModelValues(model).wireGainOffset;
}

inline int ChannelGainFromWire(int model, int raw, int gainMax)
{
    return std::clamp(raw - GetModelValues(model).wireGainOffset, 0, gainMax);
}

// Band gain: the index plus 300, so 0 dB is 600. A bypassed band goes out as
// 600, flat, whatever gain it keeps; read back, 600 is index 300, which
// bypasses the band again.
inline constexpr int kBandGainOffset = 300;
inline constexpr int kBypassedBandGain = BandGainScale::kZeroDbIndex + kBandGainOffset;

inline int BandGainToWire(int index, bool bypassed)
{
    return bypassed ? kBypassedBandGain : index + kBandGainOffset;
}

inline int BandGainFromWire(int raw)
{
    return std::clamp(raw - kBandGainOffset, 0, BandGainScale::kMaxIndex);
}

// Bandwidth: the wire carries the fine scale, so a coarse step counts 5.
inline int BandwidthToWire(int model, int index)
{
    return index * GetModelValues(model).wireBandwidthStep;
}

inline int BandwidthFromWire(int model, int raw)
{
    const CModelValues& values = GetModelValues(model);
    return std::clamp(raw / values.wireBandwidthStep, 0, values.bandwidthMax);
}

}  // namespace Wire
