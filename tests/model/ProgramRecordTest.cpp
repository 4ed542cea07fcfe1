/*
 * Checks ProgramRecord as a plain value and ClampedBand as a limit function. The record tests look
 * at default construction, then copy a filled record over a used one and change the source to see
 * that the copy stands alone. The clamp test runs a table of bands against three device models.
 */
#include "model/ProgramRecord.h"

#include "model/ModelValues.h"

#include <gtest/gtest.h>

TEST(ProgramRecord, StartsWithEmptyNamesAndZeroCodes)
{
    const ProgramRecord rec;
    EXPECT_EQ(rec.name, "");
    for (const InChannelRecord& in : rec.inputs) {
        EXPECT_EQ(in.name, "");
        EXPECT_EQ(in.gain, 0);
        EXPECT_EQ(in.bands[7], BandRecord{});
    }
    for (const OutChannelRecord& out : rec.outputs) {
        EXPECT_EQ(out.name, "");
        EXPECT_EQ(out.threshold, 0);
    }
}

TEST(ProgramRecord, AssignmentCopiesEveryFieldAndNameIndependently)
{
    ProgramRecord src;
    src.name = "Sunday";
    src.inputs[2].name = "Choir";
    src.inputs[2].gateThreshold = 77;
    src.inputs[3].bands[6] = {1234, 280, 40, 1, 2};
    src.outputs[7].name = "Fill";
    src.outputs[7].autoTimes = 1;

    ProgramRecord dst;
    // A name already in the target has to give way to the source's empty one.
    dst.outputs[0].name = "old";
    dst = src;
    EXPECT_EQ(dst, src);
    EXPECT_EQ(dst.outputs[0].name, "");

    src.name = "Monday";
    src.inputs[2].name = "Band";
    src.outputs[7].name = "Side";
    EXPECT_EQ(dst.name, "Sunday");
    EXPECT_EQ(dst.inputs[2].name, "Choir");
    EXPECT_EQ(dst.outputs[7].name, "Fill");
    EXPECT_EQ(dst.inputs[3].bands[6], (BandRecord{1234, 280, 40, 1, 2}));
}

TEST(ProgramRecord, ClampedBandLimitsEachFieldToTheDevicesRange)
{
    struct Case { BandRecord in; int model; BandRecord out; };
    // The frequency is signed, so -1 rises to 10, while 65535 in the unsigned gain index drops to
    // 450. Bandwidth stops at 295 on the K480 but at 59 on the K360 and K240.
    const Case cases[] = {
        {{1000, 300, 95, 1, 2}, kModelK480, {1000, 300, 95, 1, 2}},
        {{-1, 451, 296, 2, 3}, kModelK480, {10, 450, 295, 1, 2}},
        {{9, 65535, 65535, 255, 255}, kModelK480, {10, 450, 295, 1, 2}},
        {{30001, 0, 60, 0, 0}, kModelK360, {30000, 0, 59, 0, 0}},
        {{10, 450, 59, 0, 0}, kModelK240, {10, 450, 59, 0, 0}},
        {{30000, 450, 100, 0, 0}, kModelK240, {30000, 450, 59, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClampedBand(c.in, c.model), c.out) << c.in.frequency << " model " << c.model;
}
