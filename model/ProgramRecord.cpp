#include "model/ProgramRecord.h"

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
    BandRecord b = band;
    b.frequency = std::clamp<std::int16_t>(b.frequency, 10, 30000);
    b.gainIndex = std::min<std::uint16_t>(b.gainIndex, 450);
    b.bandwidthIndex = std::min<std::uint16_t>(b.bandwidthIndex, model == 1 ? 295 : 59);
    b.slope = std::min<std::uint8_t>(b.slope, 1);
    b.type = std::min<std::uint8_t>(b.type, 2);
    return b;
}
