#include "link/WireScale.h"
#include "model/ModelValues.h"

#include <gtest/gtest.h>

// The K360 and K240 carry a bandwidth index times 5. A value off that grid
// coming back goes down to the index below it (integer division), never up
// to the nearest, and is then held to the last index, 59.
TEST(WireScale, ABandwidthOffTheGridOfFiveGoesDownToTheIndexBelow)
{
    struct Case {
        int model;
        int raw;
        int index;
    };
    const Case cases[] = {
        {kModelK360, 1, 0},   {kModelK360, 4, 0},    {kModelK360, 6, 1},    {kModelK360, 9, 1},
        {kModelK360, 14, 2},  {kModelK360, 293, 58}, {kModelK360, 294, 58}, {kModelK360, 296, 59},
        {kModelK360, 299, 59}, {kModelK360, 304, 59}, {kModelK360, 0xFFFF, 59},
        {kModelK240, 3, 0},   {kModelK240, 8, 1},    {kModelK240, 149, 29}, {kModelK240, 151, 30},
        {kModelK240, 298, 59},
        // The K480 has no grid: an index of its own, held to 295.
        {kModelK480, 7, 7},   {kModelK480, 294, 294}, {kModelK480, 296, 295},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wire::BandwidthFromWire(c.model, c.raw), c.index) << GetModelValues(c.model).name << " " << c.raw;
}
