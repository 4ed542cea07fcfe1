/*
 * Sets values on an in-memory device image and compares the frames built from it with exact bytes
 * written as hex. A test fixes the model and device ID first, since both shape the output: the ID
 * goes into the header, and the model decides how gains, bandwidths and some text lines are
 * encoded. Expected frames are mostly given without their last two bytes, and a helper adds the
 * check byte and end byte. No port or event loop is involved.
 */
#include "FrameHex.h"

#include "link/SendData.h"
#include "model/AudioData.h"
#include "model/Filter.h"
#include "model/ModelValues.h"

#include <gtest/gtest.h>

namespace {

// Change marks are cleared last, so none set by the two calls before it are left when the test
// starts. The return value is the object passed in, not a copy.
CAudio_Data& Image(CAudio_Data& image, int model, int id)
{
    image.SetModel(model);
    image.SetDeviceId(id);
    image.ClearChangeFlags();
    return image;
}

std::string Spaces(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

}  // namespace

TEST(ImageFrames, MeterPollToDevice1)
{
    CAudio_Data image;
    Image(image, kModelK480, 1);
    // The first aa is the check byte, a2 ^ 01 ^ 03 ^ 02 ^ 08, and only the second is the end byte.
    // A frame's end must be found by its length, not by the first aa.
    EXPECT_EQ(Hex(image.MakePollPacket()), "b1 a2 01 00 03 02 00 00 08 00 00 00 00 00 00 00 00 aa aa");
}

TEST(ImageFrames, BacklightOfDevice5)
{
    CAudio_Data image;
    Image(image, kModelK480, 5);
    image.SetBacklight(1);
    EXPECT_EQ(Hex(image.MakeBacklightPacket()), "b1 a1 05 00 03 14 00 00 01 01 b3 aa");
}

TEST(ImageFrames, FrameLengths)
{
    CAudio_Data image;
    Image(image, kModelK480, 1);
    // Each length is the payload plus 11: 96 + 11 = 107 for an input, 80 + 11 = 91 for an output
    // or four text lines, 8 + 11 = 19 for a group, and 15 + 11 = 26 for a program name.
    EXPECT_EQ(image.MakeInChannelPacket(0, 0)->GetLength(), 107);
    EXPECT_EQ(image.MakeOutChannelPacket(0, 0)->GetLength(), 91);
    EXPECT_EQ(image.MakeInLevelPacket(0)->GetLength(), 19);
    EXPECT_EQ(image.MakeOutCompPacket(7)->GetLength(), 19);
    EXPECT_EQ(image.MakeText1Packet()->GetLength(), 91);
    EXPECT_EQ(image.MakeProgramNamePacket(0)->GetLength(), 26);
}

// 0 dB is 1100 on the wire on every model.
TEST(ImageFrames, LevelFramesOnEachModel)
{
    struct Case {
        int model, gain;
        std::string in, out;
    };
    // Gain goes out as the stored number plus an offset that depends on the model: 700 on the K480
    // (400 becomes 1100, 550 becomes 1250, e2 04) and 740 on the K360 and K240 (360 becomes 1100,
    // 0 becomes 740, e4 02).
    const Case cases[] = {
        {kModelK480, 400, "b1 a1 01 00 01 00 08 00 08 01 00 4c 04 00 00 00 00",
         "b1 a1 01 00 02 02 06 00 08 01 00 4c 04 00 00 01 00"},
        {kModelK360, 360, "b1 a1 01 00 01 00 08 00 08 01 00 4c 04 00 00 00 00",
         "b1 a1 01 00 02 02 06 00 08 01 00 4c 04 00 00 01 00"},
        {kModelK240, 0, "b1 a1 01 00 01 00 08 00 08 01 00 e4 02 00 00 00 00",
         "b1 a1 01 00 02 02 06 00 08 01 00 e4 02 00 00 01 00"},
        {kModelK480, 550, "b1 a1 01 00 01 00 08 00 08 01 00 e2 04 00 00 00 00",
         "b1 a1 01 00 02 02 06 00 08 01 00 e2 04 00 00 01 00"},
    };
    for (const Case& c : cases) {
        CAudio_Data image;
        Image(image, c.model, 1);
        image.GetInData(0)->SetGain(c.gain);
        image.GetOutData(2)->SetGain(c.gain);
        EXPECT_EQ(Hex(image.MakeInLevelPacket(0)), Framed(c.in)) << "model " << c.model;
        EXPECT_EQ(Hex(image.MakeOutLevelPacket(2)), Framed(c.out)) << "model " << c.model;
    }
}

TEST(ImageFrames, LevelFramesCarryMutePolarityDelayAndRouting)
{
    CAudio_Data image;
    Image(image, kModelK480, 9);
    CAudio_InData& in = *image.GetInData(3);
    in.SetMute(0);
    in.SetPolarity(1);
    // 52473 is 0xCCF9 and is sent as f9 cc. It is above 32767, so it fits only as an unsigned
    // 16-bit number.
    in.SetDelay(52473);
    in.SetExtra1(1);  // device byte 70 is not part of the level frame
    CAudio_OutData& out = *image.GetOutData(7);
    out.SetDelay(300);
    out.SetRoute(0x0F);
    EXPECT_EQ(Hex(image.MakeInLevelPacket(3)), Framed("b1 a1 09 00 01 03 08 00 08 00 01 4c 04 f9 cc 00 00"));
    EXPECT_EQ(Hex(image.MakeOutLevelPacket(7)), Framed("b1 a1 09 00 02 07 06 00 08 01 00 4c 04 2c 01 0f 00"));
}

TEST(ImageFrames, BandFrames)
{
    struct Case {
        int model, gainIndex, bandwidthIndex;
        std::string payload;
        bool bypassed = false;
    };
    // Gain is sent as the index plus 300, so 300 becomes 600 (58 02) and 450 becomes 750 (ee 02).
    // Bandwidth goes out unchanged on the K480 but times 5 on the K360 and K240: index 59 gives
    // 295, 27 01, the same bytes as index 295 on the K480. Bypass changes the gain sent and leaves
    // the bandwidth alone.
    const Case cases[] = {
        {kModelK360, 300, 10, "e8 03 58 02 32 00 00 00"},  // 0 dB, bandwidth x 5
        {kModelK360, 400, 10, "e8 03 58 02 32 00 00 00", true},  // bypassed: flat whatever its gain
        {kModelK480, 0, 10, "e8 03 58 02 0a 00 00 00", true},
        {kModelK480, 300, 10, "e8 03 58 02 0a 00 00 00"},
        {kModelK480, 301, 295, "e8 03 59 02 27 01 00 00"},
        {kModelK240, 0, 59, "e8 03 2c 01 27 01 00 00"},
        {kModelK480, 450, 0, "e8 03 ee 02 00 00 00 00"},
    };
    for (const Case& c : cases) {
        CAudio_Data image;
        Image(image, c.model, 1);
        CFilter& band = *image.GetInData(1)->GetFilter(5);
        band.SetFreq(1000);
        band.SetGainIndex(c.gainIndex);
        band.SetBandwidthIndex(c.bandwidthIndex);
        if (c.bypassed)
            band.SetBypass(1);
        EXPECT_EQ(PayloadHex(image.MakeInBandPacket(1, 5)), c.payload) << c.model << " " << c.gainIndex;
        // Each byte takes two digits and a space, so the 9 header bytes are 9 x 3 - 1 = 26
        // characters. The band number travels in the group byte.
        EXPECT_EQ(Hex(image.MakeInBandPacket(1, 5)).substr(0, 26), "b1 a1 01 00 01 01 05 00 08");
    }
}

TEST(ImageFrames, BandFrameCarriesSlopeTypeAndTheOutputBandNumber)
{
    CAudio_Data image;
    Image(image, kModelK480, 2);
    CFilter& band = *image.GetOutData(4)->GetFilter(5);
    band.SetType(2);
    band.SetSlope(1);
    band.SetFreq(12000);
    band.SetGainIndex(250);
    // Slope comes before type at the end of the payload, so slope 1 and type 2 read 01 02. The
    // gain is 250 + 300 = 550, sent as 26 02, and 12000 Hz is e0 2e.
    EXPECT_EQ(Hex(image.MakeOutBandPacket(4, 5)), Framed("b1 a1 02 00 02 04 05 00 08 e0 2e 26 02 00 00 01 02"));
}

TEST(ImageFrames, CrossoverGroupCarriesTheSentFrequencies)
{
    CAudio_Data image;
    Image(image, kModelK480, 1);
    CAudio_OutData& out = *image.GetOutData(0);
    // A group frame carries the sent frequency, which trails the target set here, so the frame
    // below still has 0a 00 for 10 Hz. Family and slope have no such delay and show at once.
    out.GetHighPass()->SetFreq(100);  // sent frequency still 10
    out.GetHighPass()->SetFamily(0);
    out.GetHighPass()->SetSlope(3);
    out.GetLowPass()->SetSlope(1);
    EXPECT_EQ(Hex(image.MakeOutXoverPacket(0)), Framed("b1 a1 01 00 02 00 07 00 08 0a 00 00 03 30 75 02 01"));
    CAudio_InData& in = *image.GetInData(2);
    in.GetLowPass()->SetFreq(20000);
    // Without this step the frame would still hold 30000 (30 75), just as the high-pass above
    // still holds 10.
    in.GetLowPass()->SetChanged(0);  // one step: 30000 -> 20000
    EXPECT_EQ(Hex(image.MakeInXoverPacket(2)), Framed("b1 a1 01 00 01 02 09 00 08 0a 00 02 00 20 4e 02 00"));
}

TEST(ImageFrames, GateGroupSendsTheThresholdEvenWhenOff)
{
    CAudio_Data image;
    Image(image, kModelK480, 1);
    CAudio_InData& in = *image.GetInData(1);
    in.SetGateThreshold(90);
    in.SetGateOff(1);
    EXPECT_EQ(Hex(image.MakeInGatePacket(1)), Framed("b1 a1 01 00 01 01 0a 00 08 5a 01 00 00 00 00 00 00"));
    // At three characters a byte, 80 x 3 is where the gate group starts, and 5 characters cover
    // threshold and off flag. The whole channel sends threshold 0 while the gate is off, unlike
    // the group frame. The stored 90 is kept and comes back as 5a when the gate is on.
    EXPECT_EQ(PayloadHex(image.MakeInChannelPacket(0, 1)).substr(80 * 3, 5), "00 01");
    in.SetGateOff(0);
    EXPECT_EQ(PayloadHex(image.MakeInChannelPacket(0, 1)).substr(80 * 3, 5), "5a 00");
}

TEST(ImageFrames, NameFramesCarryTheEightStoredBytes)
{
    CAudio_Data image;
    Image(image, kModelK480, 1);
    image.GetInData(0)->SetName("KICK");
    image.GetOutData(5)->SetName("SUBWOOFER");
    EXPECT_EQ(Hex(image.MakeInNamePacket(0)), Framed("b1 a1 01 00 01 00 0b 00 08 4b 49 43 4b 00 00 00 00"));
    // A name fills all 8 bytes with no closing zero: "SUBWOOFER" loses its R. Shorter names are
    // filled with zeros, not with the spaces used for program names.
    EXPECT_EQ(Hex(image.MakeOutNamePacket(5)), Framed("b1 a1 01 00 02 05 09 00 08 53 55 42 57 4f 4f 46 45"));
}

// In automatic mode the attack follows the high-pass (100 Hz: 14) and the
// release is 4, in both frames that carry them and in either mode; the stored
// codes stay.
TEST(ImageFrames, AutomaticAttackAndRelease)
{
    CAudio_Data image;
    Image(image, kModelK480, 1);
    CAudio_OutData& out = *image.GetOutData(1);
    out.SetAttack(60);
    out.SetRelease(1);
    out.SetThreshold(450);
    out.SetLevel2(30);
    out.SetRatio(7);
    out.SetCompMode(1);
    out.GetHighPass()->SetFreq(100);
    // The bytes are threshold (two, 450 = c2 01), attack 3c, release 01, second level 1e, ratio
    // 07, mode 01 and the automatic flag 00.
    EXPECT_EQ(PayloadHex(image.MakeOutCompPacket(1)), "c2 01 3c 01 1e 07 01 00");
    out.SetAuto(1);
    EXPECT_EQ(Hex(image.MakeOutCompPacket(1)), Framed("b1 a1 01 00 02 01 08 00 08 c2 01 0e 04 1e 07 01 01"));
    // From byte 64 on come the compressor group and then the name group, whose default for this
    // output is "2", hex 32.
    EXPECT_EQ(PayloadHex(image.MakeOutChannelPacket(0, 1)).substr(64 * 3), "c2 01 0e 04 1e 07 01 01 32 00 00 00 00 00 00 00");
    EXPECT_EQ(out.GetAttack(), 60);
    out.SetCompMode(0);  // the limiter follows the same rule
    EXPECT_EQ(PayloadHex(image.MakeOutCompPacket(1)), "c2 01 0e 04 1e 07 00 01");
}

TEST(ImageFrames, WholeInputChannel)
{
    CAudio_Data image;
    Image(image, kModelK360, 3);
    CAudio_InData& in = *image.GetInData(3);
    for (int j = 0; j < 8; ++j)
        in.GetFilter(j)->SetFreq(100 * (j + 1));
    in.GetFilter(7)->SetGainIndex(320);
    in.GetFilter(7)->SetBandwidthIndex(3);
    in.SetMute(0);
    in.SetGain(380);
    in.SetDelay(476);
    in.SetExtra1(1);
    in.SetExtra2(7);
    in.GetHighPass()->SetFreq(80);  // the whole channel carries the target, not the sent step
    in.GetLowPass()->SetFamily(1);
    in.SetGateThreshold(40);
    in.SetName("VOX");
    // Eight bands of 8 bytes are followed by level, crossover, gate and name groups of 8 each, 96
    // bytes or hex 60 in all. Band 7 has gain 320 + 300 = 620 (6c 02) and bandwidth 3 x 5 = 15
    // (0f). The level gain is 380 + 740 = 1120 (60 04). The two extra values, set to 1 and 7
    // above, go out as 00 00 after the delay.
    const std::string expected = "b1 a1 03 04 01 03 00 00 60 "
        "64 00 58 02 00 00 00 00 c8 00 58 02 00 00 00 00 2c 01 58 02 00 00 00 00 90 01 58 02 00 00 00 00 "
        "f4 01 58 02 00 00 00 00 58 02 58 02 00 00 00 00 bc 02 58 02 00 00 00 00 20 03 6c 02 0f 00 00 00 "
        "00 00 60 04 dc 01 00 00 50 00 02 00 30 75 01 00 28 00 00 00 00 00 00 00 56 4f 58 00 00 00 00 00";
    EXPECT_EQ(Hex(image.MakeInChannelPacket(4, 3)), Framed(expected));
}

TEST(ImageFrames, WholeOutputChannel)
{
    CAudio_Data image;
    Image(image, kModelK480, 1);
    CAudio_OutData& out = *image.GetOutData(6);
    out.GetFilter(0)->SetFreq(63);
    out.GetFilter(0)->SetGainIndex(150);
    out.GetFilter(0)->SetBandwidthIndex(100);
    out.SetPolarity(1);
    out.SetDelay(9616);
    out.SetRoute(0x05);
    out.GetHighPass()->SetFreq(2000);
    out.GetHighPass()->SetSlope(2);
    out.GetLowPass()->SetFreq(16000);
    out.SetThreshold(80);
    out.SetAttack(6);
    out.SetRelease(5);
    out.SetName("TOP L");
    // An output has six bands, then level, crossover, compressor and name groups: 48 + 32 = 80
    // bytes, hex 50. Slot 30 is 1e in the header. Delay 9616 is 90 25 with the routing byte 05
    // after it, and bands left alone go out with frequency 10 and gain 600.
    const std::string expected = "b1 a1 01 1e 02 06 00 00 50 "
        "3f 00 c2 01 64 00 00 00 0a 00 58 02 00 00 00 00 0a 00 58 02 00 00 00 00 0a 00 58 02 00 00 00 00 "
        "0a 00 58 02 00 00 00 00 0a 00 58 02 00 00 00 00 "
        "01 01 4c 04 90 25 05 00 d0 07 02 02 80 3e 02 00 50 00 06 05 14 00 00 00 54 4f 50 20 4c 00 00 00";
    EXPECT_EQ(Hex(image.MakeOutChannelPacket(30, 6)), Framed(expected));
}

TEST(ImageFrames, TextLinesAreCentredAndPadded)
{
    struct Case {
        int model;
        std::string line, field;
        bool lines5to8;
    };
    const Case cases[] = {
        {kModelK480, "ABC", Spaces(8) + "ABC" + Spaces(9), false},
        {kModelK360, "ABC", Spaces(8) + "ABC" + Spaces(9), false},
        {kModelK480, "ABC", Spaces(8) + "ABC" + Spaces(9), true},
        {kModelK360, "ABC", Spaces(6) + "ABC" + Spaces(11), true},
        {kModelK240, "ABC", Spaces(6) + "ABC" + Spaces(11), true},
        {kModelK360, "ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQR  ", true},
        {kModelK480, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST", false},
        {kModelK480, "", Spaces(20), true},
        {kModelK480, "ABCD", Spaces(8) + "ABCD" + Spaces(8), false},
    };
    for (const Case& c : cases) {
        CAudio_Data image;
        Image(image, c.model, 1);
        image.SetText2(c.line);
        image.SetText6(c.line);
        const auto f = c.lines5to8 ? image.MakeText2Packet() : image.MakeText1Packet();
        ASSERT_EQ(f->GetLength(), 91);
        const std::string payload(reinterpret_cast<const char*>(f->GetData()) + 9, 80);
        EXPECT_EQ(payload.substr(20, 20), c.field) << "model " << c.model << " '" << c.line << "'";
        EXPECT_EQ(payload.substr(0, 20), Spaces(20));
        EXPECT_EQ(f->GetData()[5], c.lines5to8 ? 0x10 : 0x11);
    }
}

// Lines 1 to 4 (0x11) and 5 to 8 (0x10) each take their own 20 bytes, in order.
TEST(ImageFrames, TextLinesInOrder)
{
    CAudio_Data image;
    Image(image, kModelK360, 1);
    image.SetText1("L1");
    image.SetText2("L2");
    image.SetText3("L3");
    image.SetText4("L4");
    image.SetText5("L5");
    image.SetText6("L6");
    image.SetText7("L7");
    image.SetText8("L8");
    std::string lines1to4, lines5to8;
    for (const char* t : {"L1", "L2", "L3", "L4"})
        lines1to4 += Spaces(9) + t + Spaces(9);
    // Two characters centred in 16 columns leave 7 spaces on the left; the other 11 fill the field
    // up to 20.
    for (const char* t : {"L5", "L6", "L7", "L8"})
        lines5to8 += Spaces(7) + t + Spaces(11);
    const auto text1 = image.MakeText1Packet();
    const auto text2 = image.MakeText2Packet();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text1->GetData()) + 9, 80), lines1to4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text2->GetData()) + 9, 80), lines5to8);
}

TEST(ImageFrames, FixedWidthTextFields)
{
    struct Case {
        std::string name, nameField, line9, line9Field;
    };
    const Case cases[] = {
        {"FIFTEEN_CHARS15", "FIFTEEN_CHARS15", "SEVEN77", "SEVEN77"},
        {"BASS", "BASS" + Spaces(11), "V1", "V1" + Spaces(5)},
        {"A NAME MUCH TOO LONG", "A NAME MUCH TOO", "12345678", "1234567"},
    };
    for (const Case& c : cases) {
        CAudio_Data image;
        Image(image, kModelK480, 1);
        image.SetName(c.name);
        image.SetText9(c.line9);
        const auto name = image.MakeProgramNamePacket(12);
        const auto line = image.MakeText3Packet();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(name->GetData()) + 9, 15), c.nameField);
        EXPECT_EQ(name->GetData()[3], 12);  // the slot
        EXPECT_EQ(line->GetLength(), 18);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(line->GetData()) + 9, 7), c.line9Field);
    }
}

TEST(ImageFrames, SystemFrames)
{
    CAudio_Data image;
    Image(image, kModelK360, 7);
    image.SetInputSource(1);
    image.SetFrequency(20000);
    image.SetTemperature(45);
    struct Case {
        const char* what;
        std::unique_ptr<CSendData> frame;
        std::string head;
    };
    // The last argument of MakeDeviceIdPacket selects the frame. With 0 it is a write to the
    // image's own ID 7 that carries the new ID; with 1 it is a read addressed to the probed ID
    // itself, here 250 = fa. Both end with the model number, 2 for the K360. A fill repeats its
    // value through all 8 payload bytes.
    Case cases[] = {
        {"source", image.MakeSourcePacket(), "b1 a1 07 00 03 01 00 00 08 01 20 4e 00 00 00 00 00"},
        {"fill", image.MakeFillPacket(0x01, 1, 0), "b1 a1 07 00 03 01 00 00 08 01 01 01 01 01 01 01 01"},
        {"fill slot", image.MakeFillPacket(0x30, 0xAB, 9), "b1 a1 07 09 03 30 00 00 08 ab ab ab ab ab ab ab ab"},
        {"temperature", image.MakeTemperaturePacket(), "b1 a1 07 00 03 16 00 00 01 2d"},
        {"new id", image.MakeDeviceIdPacket(12, 0), "b1 a1 07 00 03 15 00 00 02 0c 02"},
        {"probe", image.MakeDeviceIdPacket(250, 1), "b1 a2 fa 00 03 15 00 00 02 fa 02"},
        {"read names", image.MakeReadPacket(0x00, 30), "b1 a2 07 1e 03 00 00 00 08 00 00 00 00 00 00 00 00"},
        {"read texts", image.MakeReadPacket(0x10, 0), "b1 a2 07 00 03 10 00 00 08 00 00 00 00 00 00 00 00"},
        {"read program image", image.MakeChannelReadPacket(17, 2, 7, 0x77),
         "b1 a2 07 11 02 07 77 00 08 00 00 00 00 00 00 00 00"},
        {"read live input", image.MakeChannelReadPacket(0, 1, 3, 0), "b1 a2 07 00 01 03 00 00 08 00 00 00 00 00 00 00 00"},
    };
    // A frame that was not built turns into "(no frame)", so it fails the comparison instead of
    // crashing. The loop takes references because a unique_ptr can't be copied.
    for (const Case& c : cases)
        EXPECT_EQ(Hex(c.frame), Framed(c.head)) << c.what;
}

TEST(ImageFrames, EveryFrameIsNewAndPendingWithNoMarks)
{
    CAudio_Data image;
    Image(image, kModelK480, 1);
    // Both frames are kept alive while their addresses are compared. If the first were freed, the
    // second could be given the same address.
    const auto a = image.MakePollPacket();
    const auto b = image.MakePollPacket();
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->GetPending(), 1);
    EXPECT_EQ(a->GetTicks(), 0);
    // The marks are joined with a bitwise OR, so the result is 0 only if none of them is set.
    EXPECT_EQ(a->GetBulk() | a->GetLastOfUpload() | a->GetLastOfDownload() | a->GetProbeId() | a->GetTypeQuery(), 0);
}

TEST(ImageFrames, ChannelOutsideTheRouteGivesNoFrame)
{
    CAudio_Data image;
    // Inputs are numbered 0 to 3 and outputs 0 to 7; an input has bands 0 to 7 and an output 0 to
    // 5. Anything outside gives a null pointer, so a caller that passes on such numbers must check
    // the result before using it.
    EXPECT_EQ(image.MakeInLevelPacket(4), nullptr);
    EXPECT_EQ(image.MakeOutChannelPacket(0, 8), nullptr);
    EXPECT_EQ(image.MakeInBandPacket(0, 8), nullptr);   // 8 is the high-pass, not a band
    EXPECT_EQ(image.MakeOutBandPacket(0, 6), nullptr);
    EXPECT_EQ(image.MakeOutNamePacket(-1), nullptr);
}
