#include "FrameHex.h"

#include "link/SendData.h"
#include "link/WireFrame.h"
#include "model/AudioData.h"
#include "model/Filter.h"
#include "model/ModelValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ChangeScan : public ::testing::Test {
protected:
    void SetUp() override
    {
        image.SetDeviceId(1);
        image.ClearChangeFlags();
    }

    // Area, channel and group of the next frame: "in 0 g8", "out 2 g9",
    // or "poll" for the meter poll.
    std::string Next()
    {
        const auto f = image.GetNextChangedPacket();
        if (!f)
            return "(no frame)";
        const std::uint8_t* b = f->GetData();
        if (b[1] == Wire::kRead && b[4] == Wire::kAreaSystem && b[5] == Wire::kCmdMeter)
            return "poll";
        return std::string(b[4] == Wire::kAreaInput ? "in " : "out ") + std::to_string(b[5]) + " g"
            + std::to_string(b[6]);
    }

    std::vector<std::string> Drain(int max = 100)
    {
        std::vector<std::string> seen;
        for (std::string s = Next(); s != "poll" && max-- > 0; s = Next())
            seen.push_back(s);
        return seen;
    }

    CAudio_Data image;
};

}  // namespace

TEST_F(ChangeScan, NothingRaisedGivesTheMeterPoll)
{
    EXPECT_EQ(Hex(image.GetNextChangedPacket()), "b1 a2 01 00 03 02 00 00 08 00 00 00 00 00 00 00 00 aa aa");
    EXPECT_EQ(Next(), "poll");
}

TEST_F(ChangeScan, OneFramePerCallInScanOrder)
{
    image.GetOutData(2)->SetName("MID");
    image.GetInData(0)->SetGain(410);
    EXPECT_EQ(Next(), "in 0 g8");
    EXPECT_EQ(Next(), "out 2 g9");
    EXPECT_EQ(Next(), "poll");
}

TEST_F(ChangeScan, NameBeforeLevel)
{
    image.GetInData(1)->SetMute(0);
    image.GetInData(1)->SetName("B2");
    EXPECT_EQ(Drain(), (std::vector<std::string>{"in 1 g11", "in 1 g8"}));
}

TEST_F(ChangeScan, BandBeforeCrossover)
{
    image.GetOutData(1)->GetHighPass()->SetFamily(0);
    image.GetOutData(1)->GetFilter(3)->SetGainIndex(310);
    EXPECT_EQ(Drain(), (std::vector<std::string>{"out 1 g3", "out 1 g7"}));
}

// Every group of every channel raised at once comes out in the fixed order,
// disabled channels included.
TEST_F(ChangeScan, FullOrderAcrossInputsAndOutputs)
{
    image.SetModel(kModelK240);
    image.ClearChangeFlags();
    for (int i = 0; i < 4; ++i) {
        CAudio_InData& in = *image.GetInData(i);
        in.GetLowPass()->SetFamily(1);
        in.GetFilter(7)->SetSlope(1);
        in.GetFilter(0)->SetType(1);
        in.SetGateOff(1);
        in.SetDelay(5);
        in.SetName("X");
    }
    for (int i = 0; i < 8; ++i) {
        CAudio_OutData& out = *image.GetOutData(i);
        out.SetRatio(2);
        out.GetHighPass()->SetSlope(1);
        out.GetFilter(5)->SetFreq(900);
        out.SetRoute(3);
        out.SetName("Y");
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i)
        for (int g : {11, 8, 10, 0, 7, 9})
            expected.push_back("in " + std::to_string(i) + " g" + std::to_string(g));
    for (int i = 0; i < 8; ++i)
        for (int g : {9, 6, 5, 7, 8})
            expected.push_back("out " + std::to_string(i) + " g" + std::to_string(g));
    EXPECT_EQ(Drain(), expected);
}

TEST_F(ChangeScan, BothCrossoversChangedGiveTwoFrames)
{
    CAudio_OutData& out = *image.GetOutData(0);
    out.GetHighPass()->SetFamily(0);
    out.GetLowPass()->SetFamily(0);
    EXPECT_EQ(Drain(), (std::vector<std::string>{"out 0 g7", "out 0 g7"}));
}

TEST_F(ChangeScan, CrossoverMovedFarStepsOneOctavePerFrame)
{
    struct Case {
        bool output, highPass;
        int from, to;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {true, true, 10, 100, {20, 40, 80, 100, 100}},
        {true, false, 30000, 1000, {15000, 7500, 3750, 1875, 1000, 1000}},
        {false, true, 10, 80, {20, 40, 80, 80}},
        {false, false, 30000, 20000, {20000, 20000}},
    };
    for (const Case& c : cases) {
        CAudio_Data fresh;
        fresh.ClearChangeFlags();
        CAudio_Channel& ch = c.output ? static_cast<CAudio_Channel&>(*fresh.GetOutData(4))
                                      : static_cast<CAudio_Channel&>(*fresh.GetInData(2));
        CFilter& f = c.highPass ? *ch.GetHighPass() : *ch.GetLowPass();
        ASSERT_EQ(f.GetFrequency(), c.from);
        f.SetFreq(c.to);
        std::vector<int> steps;
        for (int guard = 0; guard < 40; ++guard) {
            const auto frame = fresh.GetNextChangedPacket();
            const std::uint8_t* b = frame->GetData();
            if (b[1] == Wire::kRead)
                break;
            EXPECT_EQ(b[4], c.output ? Wire::kAreaOutput : Wire::kAreaInput);
            EXPECT_EQ(b[6], c.output ? 7 : 9);  // never a band frame
            steps.push_back(Wire::Read16(b + 9 + (c.highPass ? 0 : 4)));
        }
        EXPECT_EQ(steps, c.steps) << (c.output ? "output " : "input ") << (c.highPass ? "high-pass" : "low-pass");
    }
}

// The high-pass's flag is taken first and its frame already carries the
// low-pass's first step; each frame carries both filters as they stand. The
// same on an output and on an input.
TEST_F(ChangeScan, CrossoverFrameCarriesBothFilters)
{
    for (CAudio_Channel* ch : {static_cast<CAudio_Channel*>(image.GetOutData(3)),
                               static_cast<CAudio_Channel*>(image.GetInData(1))}) {
        ch->GetLowPass()->SetFreq(8000);
        ch->GetHighPass()->SetSlope(2);
        std::vector<int> lowPass;
        for (auto f = image.GetNextChangedPacket(); f->GetData()[1] == Wire::kWrite; f = image.GetNextChangedPacket()) {
            EXPECT_EQ(f->GetData()[9 + 3], 2);  // high-pass slope
            lowPass.push_back(Wire::Read16(f->GetData() + 9 + 4));
        }
        EXPECT_EQ(lowPass, (std::vector<int>{30000, 15000, 8000, 8000})) << "code " << int(ch->GetChannelCode());
    }
}

TEST_F(ChangeScan, FaderDragCollapsesIntoOneFrameWithTheLastValue)
{
    CAudio_OutData& out = *image.GetOutData(5);
    for (int gain = 100; gain < 150; ++gain)
        out.SetGain(gain);
    const auto f = image.GetNextChangedPacket();
    EXPECT_EQ(f->GetData()[6], 6);
    EXPECT_EQ(Wire::Read16(f->GetData() + 11), 149 + 700);
    EXPECT_EQ(Next(), "poll");
}

TEST_F(ChangeScan, FlagRaisedAgainGivesAnotherFrame)
{
    image.GetInData(3)->SetGateThreshold(50);
    EXPECT_EQ(Next(), "in 3 g10");
    image.GetInData(3)->SetGateThreshold(60);
    EXPECT_EQ(Next(), "in 3 g10");
    EXPECT_EQ(Next(), "poll");
}
