#include "model/ProgramRecord.h"

#include "model/BandGainScale.h"
#include "model/ModelValues.h"
#include "model/ValueLimits.h"

#include <algorithm>

std::array<std::uint8_t, 8> BandRecord::Bytes() const
{
    const auto f = static_cast<std::uint16_t>(frequency);
    return {static_cast<std::uint8_t>(f), static_cast<std::uint8_t>(f >> 8),
            static_cast<std::uint8_t>(gainIndex), static_cast<std::uint8_t>(gainIndex >> 8),
            static_cast<std::uint8_t>(bandwidthIndex), static_cast<std::uint8_t>(bandwidthIndex >> 8),
            slope, type};
}

BandRecord ClampedBand(const BandRecord& band, int model)
{
    using namespace ValueLimits;
    BandRecord b = band;
    b.frequency = std::clamp<std::int16_t>(b.frequency, kMinFreq, kMaxFreq);
    b.gainIndex = std::min<std::uint16_t>(b.gainIndex, BandGainScale::kMaxIndex);
    b.bandwidthIndex = std::min<std::uint16_t>(b.bandwidthIndex, GetModelValues(model).bandwidthMax);
    b.slope = std::min<std::uint8_t>(b.slope, kMaxShelfSlope);
    b.type = std::min<std::uint8_t>(b.type, kMaxBandType);
    return b;
}
