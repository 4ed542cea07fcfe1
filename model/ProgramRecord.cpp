#include "model/ProgramRecord.h"

#include <algorithm>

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
