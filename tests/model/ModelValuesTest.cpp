#include "model/ModelValues.h"

#include "model/AudioInData.h"
#include "model/AudioOutData.h"
#include "model/Filter.h"
#include "support/ModelName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ModelValuesTest : public ::testing::TestWithParam<int> {
protected:
    const CModelValues& v = GetModelValues(GetParam());
};

TEST_P(ModelValuesTest, GainScaleAgreesOnZeroDb)
{
    EXPECT_EQ(v.model, GetParam());
    // The 0 dB code lies on both faders, shows "0.0" on both kinds of channel
    // after a model switch, and goes out as 1100 on the wire.
    ASSERT_GT(v.zeroDbGain, 0);
    EXPECT_LE(v.zeroDbGain, v.inGainMax);
    EXPECT_LE(v.zeroDbGain, v.outGainMax);
    EXPECT_DOUBLE_EQ(v.zeroDbGain * 0.1 - v.gainOffset, 0.0);
    EXPECT_EQ(v.zeroDbGain + v.wireGainOffset, 1100);
    CAudio_InData in;
    CAudio_OutData out;
    in.SetModel(v.model);
    out.SetModel(v.model);
    EXPECT_EQ(in.GetGain(), v.zeroDbGain);
    EXPECT_EQ(in.GetGainText(), "0.0");
    EXPECT_EQ(out.GetGainText(), "0.0");
    // The bottom of each fader shows minus the offset.
    in.SetGain(0);
    EXPECT_DOUBLE_EQ(std::stod(in.GetGainText()), -v.gainOffset);
}

TEST_P(ModelValuesTest, BandwidthStepsSpanTheSameOctaves)
{
    // The widest index is 3.00 octaves with the model's own Q step and table,
    // and the wire carries it on the one fine scale.
    CFilter band;
    band.SetQMode(v.model);
    band.SetBandwidthIndex(v.bandwidthMax);
    EXPECT_NEAR(band.GetBandwidth(), 3.0, 1e-9);
    EXPECT_EQ(band.GetBandwidthIndex(), v.bandwidthMax);
    EXPECT_DOUBLE_EQ(band.GetQ(), v.qTable[v.bandwidthMax]);
    EXPECT_EQ(v.bandwidthMax * v.wireBandwidthStep, GetModelValues(kModelK480).bandwidthMax);
    band.SetBandwidthIndex(0);
    EXPECT_NEAR(band.GetBandwidth(), 0.05, 1e-9);
    // The first step is 0.01 octave exactly where the table calls the model's
    // steps fine, and the wire counts one per fine step.
    band.SetBandwidthIndex(1);
    EXPECT_NEAR(band.GetBandwidth(), v.fineBandwidth ? 0.06 : 0.10, 1e-9);
    EXPECT_EQ(v.wireBandwidthStep == 1, v.fineBandwidth);
}

TEST_P(ModelValuesTest, ChannelsAndTextsFitTheImage)
{
    EXPECT_GE(v.inputs, 1);
    EXPECT_LE(v.inputs, 4);
    EXPECT_GE(v.outputs, 1);
    EXPECT_LE(v.outputs, 8);
    EXPECT_LE(v.inEQBands, 8);
    EXPECT_LE(v.maxStoredThreshold, v.maxLiveThreshold);
    const std::string name = v.name;
    EXPECT_EQ(std::string(v.caption), "Tonvel1.2 " + name);
    EXPECT_EQ(name.substr(1, 2), v.extension);
    EXPECT_EQ(v.typeCode->size(), 4u);
    EXPECT_EQ(v.typeCode->substr(1, 2), v.extension);
    EXPECT_NE(std::string(v.sendCaption).find(v.extension), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Models, ModelValuesTest, ::testing::ValuesIn(ModelCodes()), ModelName);

TEST(ModelValues, ModelCodesListEveryRowInTheStartPagesOrder)
{
    EXPECT_EQ(ModelCodes(), (std::vector<int>{kModelK480, kModelK360, kModelK240}));
    for (int code : ModelCodes())
        EXPECT_TRUE(IsModelCode(code)) << code;
}

TEST(ModelValues, CodeOutsideTheModelsReadsTheK480)
{
    for (int code : {0, 4, -1}) {
        EXPECT_FALSE(IsModelCode(code));
        EXPECT_EQ(&GetModelValues(code), &GetModelValues(kModelK480));
    }
}

}  // namespace
