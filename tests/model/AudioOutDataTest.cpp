/*
 * Checks the output channel model and the eight-channel route that owns a set of them, using only
 * their public calls. Setters store raw codes and raise one of three change flags (name, level,
 * compressor), and the text getters turn the codes into what the user reads. The channel also
 * carries eight filters, six bands followed by high-pass and low-pass, whose curves and the
 * channel gain make up its drawn curve. Most tests build a fresh channel, change it and read it
 * back. Where flags matter they are lowered first, because a channel can start with some raised.
 */
#include "model/AudioOutData.h"

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/ProgramRecord.h"
#include "model/ModelValues.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Lowers the three channel flags so that a later raised flag can come only from the call under
// test. The filters keep flags of their own, which this leaves alone.
void ClearFlags(CAudio_OutData& out)
{
    out.SetNameChanged(0);
    out.SetLevelChanged(0);
    out.SetCompChanged(0);
}

}  // namespace

TEST(AudioOutData, RouteCreatesOutputsOneToEightWithTheirNamesColoursAndCodes)
{
    CAudio_OutRoute route;
    // Stops the test on a wrong count, since the loop below dereferences GetAt(i) without a null
    // check.
    ASSERT_EQ(route.GetCount(), 8);
    const RgbColor colors[] = {{6, 100, 221}, {255, 0, 255}, {255, 255, 196}, {255, 128, 128},
                               {128, 255, 255}, {128, 128, 255}, {255, 128, 192}, {255, 128, 64}};
    for (int i = 0; i < 8; ++i) {
        const CAudio_OutData& out = *route.GetAt(i);
        // Names are the one-based digits, so index 0 is "1" and index 7 is "8", while the channel
        // code stays zero-based.
        EXPECT_EQ(out.GetName(), std::string(1, char('1' + i)));
        EXPECT_EQ(out.GetColor(), colors[i]);
        EXPECT_EQ(out.GetChannelCode(), i);
        // A new route has its names marked as changed but not its level or compressor values.
        EXPECT_TRUE(out.IsNameChanged());
        EXPECT_FALSE(out.IsLevelChanged());
        EXPECT_FALSE(out.IsCompChanged());
    }
    // One past the end gives null rather than a stray pointer, so callers may probe an index.
    EXPECT_EQ(route.GetAt(8), nullptr);
}

TEST(AudioOutData, StartsAtTheDeviceDefaults)
{
    CAudio_OutData out;
    // The defaults are raw codes. Judged by the text tests below, mute 1 reads "On", gain 400 is 0
    // dB on this model, route 1 is A alone, threshold 400 reads "10.0" and level 2 code 20 reads
    // "4.0".
    EXPECT_EQ(out.GetMute(), 1);
    EXPECT_EQ(out.GetGain(), 400);
    EXPECT_EQ(out.GetPolarity(), 0);
    EXPECT_EQ(out.GetRoute(), 1);
    EXPECT_EQ(out.GetDelay(), 0u);
    EXPECT_EQ(out.GetThreshold(), 400);
    EXPECT_EQ(out.GetAttack(), 0);
    EXPECT_EQ(out.GetRelease(), 0);
    EXPECT_EQ(out.GetLevel2(), 20);
    EXPECT_EQ(out.GetRatio(), 0);
    EXPECT_EQ(out.GetCompMode(), 0);
    EXPECT_EQ(out.GetAuto(), 0);
    EXPECT_TRUE(out.IsEnabled());
    EXPECT_EQ(out.GetModel(), kModelK480);
    EXPECT_EQ(out.GetNameGroupCode(), 9);
    EXPECT_EQ(out.GetLevelGroupCode(), 6);
    EXPECT_EQ(out.GetCompGroupCode(), 8);
    EXPECT_EQ(out.GetXoverGroupCode(), 7);

    // The count guards the filter pointers used below. Bands take indexes 0 to 5, so the
    // crossovers sit at 6 and 7, right after them.
    ASSERT_EQ(out.GetFilterCount(), 8);
    EXPECT_EQ(out.GetHighPassIndex(), 6);
    EXPECT_EQ(out.GetLowPassIndex(), 7);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out.GetFilter(i)->GetBandNumberByte(), i);
    EXPECT_EQ(out.GetHighPass()->GetType(), 3);
    EXPECT_EQ(out.GetLowPass()->GetType(), 4);
}

TEST(AudioOutData, EachSetterRaisesItsGroupsFlag)
{
    // None marks setters that must leave all three flags down.
    enum Flag { Level, Name, Comp, None };
    struct Case {
        const char* what;
        std::function<void(CAudio_OutData&)> set;
        Flag flag;
    };
    // Where a start value is checked above, the value set here differs from it, so each row is a
    // real change. The table does not cover writing the same value again.
    const Case cases[] = {
        {"name", [](CAudio_OutData& c) { c.SetName("Sub"); }, Name},
        {"mute", [](CAudio_OutData& c) { c.SetMute(0); }, Level},
        {"polarity", [](CAudio_OutData& c) { c.SetPolarity(1); }, Level},
        {"routing", [](CAudio_OutData& c) { c.SetRoute(3); }, Level},
        {"delay", [](CAudio_OutData& c) { c.SetDelay(5); }, Level},
        {"gain", [](CAudio_OutData& c) { c.SetGain(500); }, Level},
        {"threshold", [](CAudio_OutData& c) { c.SetThreshold(100); }, Comp},
        {"attack", [](CAudio_OutData& c) { c.SetAttack(9); }, Comp},
        {"release", [](CAudio_OutData& c) { c.SetRelease(2); }, Comp},
        {"level 2", [](CAudio_OutData& c) { c.SetLevel2(30); }, Comp},
        {"ratio", [](CAudio_OutData& c) { c.SetRatio(3); }, Comp},
        {"mode", [](CAudio_OutData& c) { c.SetCompMode(1); }, Comp},
        {"auto", [](CAudio_OutData& c) { c.SetAuto(1); }, Comp},
        {"channel code", [](CAudio_OutData& c) { c.SetChannelCode(5); }, None},
        {"colour", [](CAudio_OutData& c) { c.SetColor({9, 9, 9}); }, None},
        {"enabled", [](CAudio_OutData& c) { c.SetEnabled(0); }, None},
        {"model", [](CAudio_OutData& c) { c.SetModel(kModelK240); }, None},
    };
    for (const Case& c : cases) {
        // A new channel for each row keeps one setter's flag from leaking into the next row.
        CAudio_OutData out;
        ClearFlags(out);
        c.set(out);
        // All three flags are compared for each row, so a setter that raises a second group's flag
        // fails as well as one that raises none. SetModel is a None row even though it also
        // rewrites the gain.
        EXPECT_EQ(out.IsLevelChanged(), c.flag == Level) << c.what;
        EXPECT_EQ(out.IsNameChanged(), c.flag == Name) << c.what;
        EXPECT_EQ(out.IsCompChanged(), c.flag == Comp) << c.what;
    }
}

TEST(AudioOutData, SetModelResetsTheGainAndTheTextsFollowTheModel)
{
    CAudio_OutData out;
    // Gain codes step by 0.1 dB from a zero point that depends on the model: (550 - 400) / 10 =
    // 15.0 here. On kModelK360 the zero point is 360, so code 560 reads (560 - 360) / 10 = 20.0.
    out.SetGain(550);
    EXPECT_EQ(out.GetGainText(), "15.0");
    // Changing the model discards the 550 and puts the gain at the new model's zero point. A gain
    // meant to survive has to be set after the model.
    out.SetModel(kModelK360);
    EXPECT_EQ(out.GetGain(), 360);
    EXPECT_EQ(out.GetGainText(), "0.0");
    out.SetGain(560);
    EXPECT_EQ(out.GetGainText(), "20.0");
    // Delay is held in steps of about 0.021 ms, so 476 steps read as 10.0 ms.
    out.SetDelay(476);
    EXPECT_EQ(out.GetDelayText(), "10.0ms");
    EXPECT_EQ(out.GetMuteText(), "On");
    EXPECT_EQ(out.GetPolarityText(), "+Normal");
}

TEST(AudioOutData, RoutingTexts)
{
    CAudio_OutData out;
    // The route is a bit mask with A in the lowest bit: 0x05 is 0101, which turns on A and C. 0x0A
    // below is the complement, B and D.
    out.SetRoute(0x05);
    EXPECT_EQ(out.GetRouteAText(), "On");
    EXPECT_EQ(out.GetRouteBText(), "Off");
    EXPECT_EQ(out.GetRouteCText(), "On");
    EXPECT_EQ(out.GetRouteDText(), "Off");
    out.SetRoute(0x0A);
    EXPECT_EQ(out.GetRouteAText(), "Off");
    EXPECT_EQ(out.GetRouteDText(), "On");
}

TEST(AudioOutData, ThresholdAndModeTexts)
{
    struct Case { int threshold; const char* text; };
    // The text is (code - 300) / 10: 400 gives 10.0, 0 gives -30.0. Code 299 gives -0.1, which
    // checks that the sign survives just below zero.
    for (const Case& c : {Case{400, "10.0"}, Case{0, "-30.0"}, Case{500, "20.0"}, Case{299, "-0.1"}}) {
        CAudio_OutData out;
        out.SetThreshold(c.threshold);
        EXPECT_EQ(out.GetThresholdText(), c.text) << c.threshold;
    }
    CAudio_OutData out;
    // With model 0 the threshold has no text at all, while the mode text below still works.
    out.SetModel(0);
    EXPECT_EQ(out.GetThresholdText(), "");

    EXPECT_EQ(out.GetModeText(), "Limit");
    out.SetCompMode(1);
    EXPECT_EQ(out.GetModeText(), "Compressor");
}

TEST(AudioOutData, CompressorTextsDependOnModeAndAuto)
{
    // mode, auto, code -> attack, release (code clamped to its table), level 2, ratio, auto texts.
    struct Case {
        int mode, autoTimes, code;
        const char *attack, *release, *level2, *ratio, *autoText;
    };
    // One code feeds all four settings, so a row shows where each table ends. Release has codes 0
    // to 5 and ratio 0 to 7, and codes beyond them give an empty text. In limiter mode level 2,
    // ratio and auto stay blank. In compressor mode auto blanks the attack and release texts but
    // not the ratio.
    const Case cases[] = {
        {0, 0, 0, "0.3", "2X", "", "", ""},
        {0, 0, 6, "0.9", "", "", "", ""},
        {0, 1, 5, "0.8", "32X", "", "", ""},  // limiter shows its times even in auto
        {1, 0, 0, "0.3", "2X", "2.0", "1:1", "Manual"},
        {1, 0, 5, "0.8", "32X", "2.5", "1:32", "Manual"},
        {1, 0, 7, "1", "", "2.7", "1:maximum", "Manual"},
        {1, 0, 8, "2", "", "2.8", "", "Manual"},
        {1, 1, 3, "", "", "2.3", "1:8", "Auto"},
    };
    for (const Case& c : cases) {
        CAudio_OutData out;
        out.SetCompMode(c.mode);
        out.SetAuto(c.autoTimes);
        out.SetAttack(static_cast<std::uint8_t>(c.code));
        out.SetRelease(static_cast<std::uint8_t>(c.code));
        out.SetLevel2(c.code);
        out.SetRatio(c.code);
        EXPECT_EQ(out.GetAttackText(), c.attack) << c.mode << c.autoTimes << " " << c.code;
        EXPECT_EQ(out.GetReleaseText(), c.release) << c.mode << c.autoTimes << " " << c.code;
        EXPECT_EQ(out.GetLevel2Text(), c.level2) << c.mode << c.autoTimes << " " << c.code;
        EXPECT_EQ(out.GetRatioText(), c.ratio) << c.mode << c.autoTimes << " " << c.code;
        EXPECT_EQ(out.GetAutoText(), c.autoText) << c.mode << c.autoTimes << " " << c.code;
    }

    CAudio_OutData out;
    // Attack is not linear: codes 0 to 6 run from 0.3 to 0.9 in tenths, and from code 7 the text
    // is code - 6, so 7 reads "1" and 106 reads "100".
    out.SetAttack(106);
    EXPECT_EQ(out.GetAttackText(), "100");
    out.SetCompMode(1);
    // Level 2 reads 2.0 + code / 10, so code 20 gives 4.0.
    out.SetLevel2(20);
    EXPECT_EQ(out.GetLevel2Text(), "4.0");
    const char* ratios[] = {"1:1", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:maximum"};
    for (int r = 0; r < 8; ++r) {
        out.SetRatio(r);
        EXPECT_EQ(out.GetRatioText(), ratios[r]);
    }
    // A negative ratio must give an empty text, not index in front of the table.
    out.SetRatio(-1);
    EXPECT_EQ(out.GetRatioText(), "");
    const char* releases[] = {"2X", "4X", "6X", "8X", "16X", "32X"};
    for (int r = 0; r < 6; ++r) {
        out.SetRelease(static_cast<std::uint8_t>(r));
        EXPECT_EQ(out.GetReleaseText(), releases[r]);
    }
}

TEST(AudioOutData, AutoAttackFollowsTheHighPassFrequency)
{
    struct Case { int hz; int attack; };
    // The pairs sit on both sides of each limit. A limit belongs to the range above it: 124 Hz
    // still gives 14, 125 Hz gives 8. The results are attack codes, not times: 8 is the code that
    // reads "2" and 0 the one that reads "0.3".
    const Case cases[] = {
        {10, 51}, {30, 51}, {31, 22}, {62, 22}, {63, 14}, {124, 14}, {125, 8}, {499, 8},
        {500, 7}, {999, 7}, {1000, 2}, {1999, 2}, {2000, 0}, {30000, 0},
    };
    for (const Case& c : cases) {
        CAudio_OutData out;
        out.GetHighPass()->SetFreq(c.hz);
        EXPECT_EQ(out.GetAutoAttack(), c.attack) << c.hz;
    }
}

TEST(AudioOutData, CurveIncludesTheCrossovers)
{
    const int h = 300;
    CAudio_OutData out;
    out.SetGraphRect(CRect(35, 10, 635, 10 + h));
    // With h = 300 the zero line is 100 px below the plot's top, and the fixed offset of 10 makes
    // it 110. No UpdateCurve call comes before the loop, so setting the rectangle has to calculate
    // the curve.
    const int zero = GainToY(0, h) + 10;
    for (int k = 0; k < 241; ++k)
        EXPECT_EQ(out.GetCurve()[k].y, zero) << k;

    // The filter is changed through its own pointer, which is why the channel is told to redraw
    // with UpdateCurve. Point 0 is 10 Hz, far below the cut-off, and point 200 is about 7.7 kHz.
    // Larger y means lower on screen.
    out.GetLowPass()->SetFreq(1000);
    out.UpdateCurve();
    EXPECT_EQ(out.GetCurve()[0].y, zero);
    EXPECT_GT(out.GetCurve()[200].y, zero) << "attenuated above the cut-off";

    out.SetModel(kModelK360);
    out.SetGain(360 - 60);  // -6 dB moves everything down
    // At 300 px for 60 dB each dB is 5 px, so -6 dB moves the line down by 30, from 110 to 140. No
    // UpdateCurve follows SetGain, so the gain change must redraw the curve itself.
    const int down = GainToY(-6.0, h) - GainToY(0, h);
    EXPECT_EQ(out.GetCurve()[0].y, zero + down);
}

TEST(AudioOutData, CopyFromKeepsTheTargetsCodesAndColour)
{
    CAudio_OutRoute route;
    CAudio_OutData& src = *route.GetAt(0);
    CAudio_OutData& dst = *route.GetAt(1);
    // The values differ from the channel defaults, so a field that CopyFrom skips shows up as the
    // default still standing in the target.
    src.SetName("Mid L");
    src.SetMute(0);
    src.SetPolarity(1);
    src.SetDelay(77);
    src.SetGain(123);
    src.SetRoute(0x0C);
    src.SetThreshold(250);
    src.SetAttack(40);
    src.SetRelease(3);
    src.SetLevel2(55);
    src.SetRatio(6);
    src.SetCompMode(1);
    src.SetAuto(1);
    src.GetFilter(5)->SetFreq(8000);
    src.GetLowPass()->SetFreq(5000);
    // The setters above raised flags on the source. Lowering the target's shows below that they
    // are not copied with the values and that copying raises none.
    ClearFlags(dst);

    dst.CopyFrom(src);
    EXPECT_EQ(dst.GetName(), "Mid L");
    EXPECT_EQ(dst.GetMute(), 0);
    EXPECT_EQ(dst.GetPolarity(), 1);
    EXPECT_EQ(dst.GetDelay(), 77u);
    EXPECT_EQ(dst.GetGain(), 123);
    EXPECT_EQ(dst.GetRoute(), 0x0C);
    EXPECT_EQ(dst.GetThreshold(), 250);
    EXPECT_EQ(dst.GetAttack(), 40);
    EXPECT_EQ(dst.GetRelease(), 3);
    EXPECT_EQ(dst.GetLevel2(), 55);
    EXPECT_EQ(dst.GetRatio(), 6);
    EXPECT_EQ(dst.GetCompMode(), 1);
    EXPECT_EQ(dst.GetAuto(), 1);
    EXPECT_EQ(dst.GetFilter(5)->GetFrequency(), 8000);
    EXPECT_EQ(dst.GetLowPass()->GetFrequency(), 5000);
    // The copy moves the low-pass's sent frequency along with its frequency, so the two agree
    // afterwards.
    EXPECT_EQ(dst.GetLowPass()->GetSentFreq(), 5000);

    EXPECT_EQ(dst.GetNameGroupCode(), 9);
    // The identity stays that of the second output: code 1 and its own colour, although its name
    // is now the source's.
    EXPECT_EQ(dst.GetChannelCode(), 1);
    EXPECT_EQ(dst.GetColor(), RgbColor(255, 0, 255));
    EXPECT_FALSE(dst.IsNameChanged());
    EXPECT_FALSE(dst.IsLevelChanged());
    EXPECT_FALSE(dst.IsCompChanged());
}

TEST(AudioOutData, LoadRecordLandsEveryFieldWithoutChannelFlags)
{
    OutChannelRecord rec;
    // Frequency, gain and bandwidth differ from band to band, so a swapped or repeated band is
    // caught: band 0 gets 200 Hz and gain index 310, band 5 gets 1200 Hz and 315.
    for (int i = 0; i < 6; ++i)
        rec.bands[i] = {static_cast<std::int16_t>(200 * (i + 1)), static_cast<std::uint16_t>(310 + i),
                        static_cast<std::uint16_t>(i), 0, 1};
    rec.mute = 0;
    rec.polarity = 1;
    rec.delay = 999;
    rec.gain = 420;
    rec.route = 0x06;
    // No check below reads this value back; it only makes the record's unused field non-zero.
    rec.spare = 0xEE;
    rec.highPass.frequency = 120;
    rec.highPass.family = 1;
    rec.highPass.slope = 1;
    rec.lowPass.frequency = 9000;
    rec.lowPass.family = 0;
    rec.lowPass.slope = 2;
    rec.threshold = 321;
    rec.attack = 17;
    rec.release = 4;
    rec.level2 = 66;
    rec.ratio = 5;
    rec.mode = 1;
    rec.autoTimes = 1;
    rec.name = "Top Right";

    CAudio_OutData out;
    ClearFlags(out);
    // The filters' own flags are lowered too, because the bands are expected to come out raised
    // and the crossovers lowered.
    for (int i = 0; i < out.GetFilterCount(); ++i)
        out.GetFilter(i)->SetChanged(0);
    out.LoadRecord(rec);

    // Names are cut to eight characters on loading, so the nine of "Top Right" lose the last one.
    EXPECT_EQ(out.GetName(), "Top Righ");
    EXPECT_EQ(out.GetMute(), 0);
    EXPECT_EQ(out.GetPolarity(), 1);
    EXPECT_EQ(out.GetDelay(), 999u);
    EXPECT_EQ(out.GetGain(), 420);
    EXPECT_EQ(out.GetRoute(), 0x06);
    EXPECT_EQ(out.GetThreshold(), 321);
    EXPECT_EQ(out.GetAttack(), 17);
    EXPECT_EQ(out.GetRelease(), 4);
    EXPECT_EQ(out.GetLevel2(), 66);
    EXPECT_EQ(out.GetRatio(), 5);
    EXPECT_EQ(out.GetCompMode(), 1);
    EXPECT_EQ(out.GetAuto(), 1);
    EXPECT_FALSE(out.IsNameChanged());
    EXPECT_FALSE(out.IsLevelChanged());
    EXPECT_FALSE(out.IsCompChanged());
    for (int i = 0; i < 6; ++i) {
        const CFilter& f = *out.GetFilter(i);
        EXPECT_EQ(f.GetFrequency(), 200 * (i + 1)) << i;
        EXPECT_EQ(f.GetGainIndex(), 310 + i) << i;
        EXPECT_EQ(f.GetBandwidthIndex(), i) << i;
        EXPECT_EQ(f.GetType(), 1) << i;
        // Loading marks the six bands as changed, while the channel flags above and the two
        // crossovers below stay down. Code that sends changes by flag will therefore treat bands
        // and crossovers differently after a load.
        EXPECT_TRUE(f.IsChanged()) << i;
    }
    EXPECT_EQ(out.GetHighPass()->GetFrequency(), 120);
    EXPECT_EQ(out.GetHighPass()->GetFamily(), 1);
    EXPECT_EQ(out.GetHighPass()->GetSlope(), 1);
    EXPECT_EQ(out.GetLowPass()->GetFrequency(), 9000);
    EXPECT_EQ(out.GetLowPass()->GetFamily(), 0);
    EXPECT_EQ(out.GetLowPass()->GetSlope(), 2);
    EXPECT_FALSE(out.GetHighPass()->IsChanged());
    EXPECT_FALSE(out.GetLowPass()->IsChanged());
}
