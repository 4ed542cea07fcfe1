/*
 * Exercises one input channel, CAudio_InData, and the CAudio_InRoute that creates the four of
 * them. Setters store a value and raise the flag of its group, the text getters turn raw indexes
 * into display strings by the model's scale, and the curve follows gain and bands. CopyFrom and
 * LoadRecord replace many settings at once without raising the channel's own flags. SetModel
 * resets the gain, so tests choose the model before setting one.
 */
#include "model/AudioInData.h"

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/ProgramRecord.h"
#include "model/ModelValues.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

// Lowers the channel's three group flags only. The filters carry their own, which a test has to
// clear separately. A new input has its name flag up, so tests of what raises a flag start here.
void ClearFlags(CAudio_InData& in)
{
    in.SetLevelChanged(0);
    in.SetNameChanged(0);
    in.SetGateChanged(0);
}

// Switches the C library's numbers to a locale whose decimal point is a comma,
// as the GUI does on a German desktop; builds one for this process when none
// is installed. False when the system cannot provide one.
bool UseCommaLocale()
{
    // Locale names differ between systems in how they spell the encoding. The first one that loads
    // wins, and only number formatting is switched.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr)
            return true;
    // The process id keeps test runs going on side by side out of each other's directory.
    const std::string dir = testing::TempDir() + "tonvel-locale-" + std::to_string(getpid());
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    (void)std::system(("localedef -i de_DE -f UTF-8 " + dir + "/de_DE.UTF-8 >/dev/null 2>&1").c_str());
    // The C library searches LOCPATH when it loads a locale, so it must be set before setlocale
    // and is removed right after, to leave later lookups alone.
    setenv("LOCPATH", dir.c_str(), 1);
    // This result decides, not that of localedef: if the tool is missing or fails, the locale
    // cannot be loaded and the caller skips its test.
    const bool ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    std::filesystem::remove_all(dir, error);  // the locale stays loaded
    return ok;
}

}  // namespace

TEST(AudioInData, TextsKeepTheirPointUnderACommaLocale)
{
    if (!UseCommaLocale())
        GTEST_SKIP() << "no locale with a decimal comma on this system";
    // Copied into a string because the buffer behind localeconv may change with the next
    // setlocale.
    const std::string point = std::localeconv()->decimal_point;
    CAudio_InData in;
    in.SetGain(405);
    in.SetDelay(1);
    in.SetGateThreshold(90);
    // The texts are collected while the comma locale is active and checked after the return to
    // "C". A failing check therefore cannot leave the comma behind for other tests.
    const std::string texts[] = {in.GetGainText(), in.GetDelayText(), in.GetGateText(),
                                 in.GetFilter(0)->GetQText(), in.GetFilter(0)->GetBandwidthText()};
    std::setlocale(LC_NUMERIC, "C");
    // Proves that the locale really had a comma; otherwise the checks below would show nothing.
    ASSERT_EQ(point, ",");
    EXPECT_EQ(texts[0], "0.5");
    EXPECT_EQ(texts[1], "0.0104ms");
    EXPECT_EQ(texts[2], "-30.0");
    // Q of a band 0.05 octave wide: sqrt(2^0.05) / (2^0.05 - 1) = 1.01748 / 0.035265, about
    // 28.852.
    EXPECT_EQ(texts[3], "28.852");
    EXPECT_EQ(texts[4], "0.05");
}

TEST(AudioInData, RouteCreatesInputsAToDWithTheirNamesColoursAndCodes)
{
    CAudio_InRoute route;
    // Stops the test here on a wrong count, before the loop dereferences what GetAt returns.
    ASSERT_EQ(route.GetCount(), 4);
    const char* names[] = {"A", "B", "C", "D"};
    const RgbColor colors[] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {34, 188, 211}};
    for (int i = 0; i < 4; ++i) {
        const CAudio_InData& in = *route.GetAt(i);
        EXPECT_EQ(in.GetName(), names[i]);
        EXPECT_EQ(in.GetColor(), colors[i]);
        EXPECT_EQ(in.GetChannelCode(), i);
        EXPECT_TRUE(in.IsNameChanged()) << "naming a new input leaves its name due";
        EXPECT_FALSE(in.IsLevelChanged());
        EXPECT_FALSE(in.IsGateChanged());
    }
    // Indexes just outside either end give null.
    EXPECT_EQ(route.GetAt(-1), nullptr);
    EXPECT_EQ(route.GetAt(4), nullptr);
}

TEST(AudioInData, StartsAtTheDeviceDefaults)
{
    CAudio_InData in;
    // The value reads the other way round from its name: 1 lets the channel sound ("On") and 0
    // mutes it.
    EXPECT_EQ(in.GetMute(), 1);
    EXPECT_EQ(in.GetPolarity(), 0);
    EXPECT_EQ(in.GetDelay(), 0u);
    // 400 is 0 dB on the K480, the model a new input starts with.
    EXPECT_EQ(in.GetGain(), 400);
    EXPECT_EQ(in.GetExtra1(), 0);
    EXPECT_EQ(in.GetExtra2(), 0);
    EXPECT_EQ(in.GetGateThreshold(), 0);
    EXPECT_EQ(in.GetGateOff(), 0);
    EXPECT_TRUE(in.IsEnabled());
    EXPECT_EQ(in.GetModel(), kModelK480);
    EXPECT_EQ(in.GetNameGroupCode(), 11);
    EXPECT_EQ(in.GetLevelGroupCode(), 8);
    EXPECT_EQ(in.GetGateGroupCode(), 10);
    EXPECT_EQ(in.GetXoverGroupCode(), 9);

    ASSERT_EQ(in.GetFilterCount(), 10);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(in.GetFilter(i)->GetType(), 0);
        EXPECT_EQ(in.GetFilter(i)->GetBandNumberByte(), i);
    }
    // Pointers are compared, so the crossovers are the list's own entries 8 and 9 and not copies.
    // An edit through either path reaches the same filter.
    EXPECT_EQ(in.GetHighPass(), in.GetFilter(8));
    EXPECT_EQ(in.GetLowPass(), in.GetFilter(9));
    EXPECT_EQ(in.GetHighPass()->GetType(), 3);
    EXPECT_EQ(in.GetLowPass()->GetType(), 4);
    EXPECT_EQ(in.GetFilter(10), nullptr);
}

// Each case starts from a fresh input and checks all three flags, so a setter that raises a second
// group's flag fails as well. Cases marked None must leave all three down, including the model
// change, although it resets the gain.
TEST(AudioInData, EachSetterRaisesItsGroupsFlag)
{
    enum Flag { Level, Name, Gate, None };
    struct Case {
        const char* what;
        std::function<void(CAudio_InData&)> set;
        Flag flag;
    };
    const Case cases[] = {
        {"name", [](CAudio_InData& c) { c.SetName("Kick"); }, Name},
        {"mute", [](CAudio_InData& c) { c.SetMute(0); }, Level},
        {"polarity", [](CAudio_InData& c) { c.SetPolarity(1); }, Level},
        {"delay", [](CAudio_InData& c) { c.SetDelay(10); }, Level},
        {"gain", [](CAudio_InData& c) { c.SetGain(300); }, Level},
        {"device byte 70", [](CAudio_InData& c) { c.SetExtra1(1); }, Level},
        {"device byte 71", [](CAudio_InData& c) { c.SetExtra2(7); }, None},
        {"gate threshold", [](CAudio_InData& c) { c.SetGateThreshold(60); }, Gate},
        {"gate off", [](CAudio_InData& c) { c.SetGateOff(1); }, Gate},
        {"channel code", [](CAudio_InData& c) { c.SetChannelCode(2); }, None},
        {"colour", [](CAudio_InData& c) { c.SetColor({1, 2, 3}); }, None},
        {"enabled", [](CAudio_InData& c) { c.SetEnabled(0); }, None},
        {"model", [](CAudio_InData& c) { c.SetModel(kModelK360); }, None},
    };
    for (const Case& c : cases) {
        CAudio_InData in;
        // Without this the name flag of a new input would be up in each case.
        ClearFlags(in);
        c.set(in);
        EXPECT_EQ(in.IsLevelChanged(), c.flag == Level) << c.what;
        EXPECT_EQ(in.IsNameChanged(), c.flag == Name) << c.what;
        EXPECT_EQ(in.IsGateChanged(), c.flag == Gate) << c.what;
    }
}

TEST(AudioInData, SetModelResetsTheGainToThatModelsZeroDb)
{
    CAudio_InData in;
    in.SetModel(kModelK360);
    EXPECT_EQ(in.GetGain(), 360);
    // K360 and K240 share 360 as 0 dB, so the gain is moved away first; otherwise the next check
    // could not tell a reset from a value left standing.
    in.SetGain(100);
    in.SetModel(kModelK240);
    EXPECT_EQ(in.GetGain(), 360);
    in.SetModel(kModelK480);
    EXPECT_EQ(in.GetGain(), 400);
}

TEST(AudioInData, SetExtra2KeepsTheLowByte)
{
    CAudio_InData in;
    in.SetExtra2(0x1234);
    // 0x1234 loses its high byte 0x12 and is neither refused nor held to 255.
    EXPECT_EQ(in.GetExtra2(), 0x34);
}

TEST(AudioInData, NameKeepsAtMostEightBytesTakenLiterally)
{
    CAudio_InData in;
    in.SetName("Overheads");  // 9 characters
    EXPECT_EQ(in.GetName(), "Overhead");
    // A name of eight bytes fills the field with no closing zero, so the string has to be built
    // with an explicit length.
    EXPECT_EQ(std::string(in.GetNameBytes().data(), 8), "Overhead");

    // A percent sign must come through as text and not be taken for a format. The shorter name
    // also has to wipe the rest of "Overhead", leaving five zero bytes.
    in.SetName("50%");
    EXPECT_EQ(in.GetName(), "50%");
    EXPECT_EQ(in.GetNameText(), "50%");
    EXPECT_EQ(std::string(in.GetNameBytes().data(), 8), std::string("50%\0\0\0\0\0", 8));
}

// The text is the distance from the model's 0 dB index in tenths: 460 - 400 = 60 gives 6.0 on the
// K480, 560 - 360 = 200 gives 20.0 on the K360. For 399 the whole part is zero, yet the minus sign
// must stay.
TEST(AudioInData, GainTextFollowsTheModelsScale)
{
    struct Case { int model; int gain; const char* text; };
    const Case cases[] = {
        {kModelK480, 400, "0.0"}, {kModelK480, 0, "-40.0"}, {kModelK480, 460, "6.0"}, {kModelK480, 399, "-0.1"}, {kModelK480, 401, "0.1"},
        {kModelK360, 360, "0.0"}, {kModelK360, 560, "20.0"}, {kModelK360, 0, "-36.0"}, {kModelK240, 360, "0.0"}, {kModelK240, 365, "0.5"},
    };
    for (const Case& c : cases) {
        CAudio_InData in;
        // Has to come before SetGain, as it would reset the gain just set.
        in.SetModel(c.model);
        in.SetGain(c.gain);
        EXPECT_EQ(in.GetGainText(), c.text) << c.model << " " << c.gain;
    }
}

TEST(AudioInData, DelayTextFollowsTheModelsSteps)
{
    struct Case { int model; unsigned delay; const char* text; };
    const Case cases[] = {
        {kModelK480, 0, "0.0000ms"}, {kModelK480, 1, "0.0104ms"}, {kModelK480, 9616, "100.0064ms"}, {kModelK480, 9617, "100.0274ms"},
        {kModelK480, 52472, "999.9824ms"}, {kModelK480, 52473, "1000ms"},
        {kModelK360, 0, "0.000ms"}, {kModelK360, 1, "0.021ms"}, {kModelK360, 475, "9.975ms"}, {kModelK360, 476, "10.0ms"}, {kModelK360, 1465, "999.0ms"},
        {kModelK240, 475, "9.975ms"}, {kModelK240, 477, "11.0ms"}, {kModelK240, 1465, "999.0ms"},
        {0, 100, ""}, {4, 100, ""},
    };
    for (const Case& c : cases) {
        CAudio_InData in;
        in.SetModel(c.model);
        in.SetDelay(c.delay);
        EXPECT_EQ(in.GetDelayText(), c.text) << c.model << " " << c.delay;
    }
}

TEST(AudioInData, GatePolarityAndMuteTexts)
{
    CAudio_InData in;
    // The threshold counts in whole dB from -120: 120 reads 0.0, and 200 runs on to 80.0 with no
    // upper limit applied.
    EXPECT_EQ(in.GetGateText(), "-120.0");
    in.SetGateThreshold(120);
    EXPECT_EQ(in.GetGateText(), "0.0");
    in.SetGateThreshold(200);
    EXPECT_EQ(in.GetGateText(), "80.0");
    in.SetGateOff(1);
    // With the gate off, the word replaces the number whatever threshold is stored.
    EXPECT_EQ(in.GetGateText(), "Disable");

    EXPECT_EQ(in.GetPolarityText(), "+Normal");
    in.SetPolarity(1);
    EXPECT_EQ(in.GetPolarityText(), "-Invert");
    // Polarity and mute are tested against zero, so odd values such as 7 or 5 read like 1.
    in.SetPolarity(7);
    EXPECT_EQ(in.GetPolarityText(), "-Invert");

    EXPECT_EQ(in.GetMuteText(), "On");
    in.SetMute(0);
    EXPECT_EQ(in.GetMuteText(), "Mute");
    in.SetMute(5);
    EXPECT_EQ(in.GetMuteText(), "On");
}

TEST(AudioInData, CurveLiesOnTheGainLine)
{
    const int h = 300, w = 600;
    CAudio_InData in;
    // The rectangle starts at 35 across and 10 down, the offsets added to the expected points
    // below.
    in.SetGraphRect(CRect(35, 10, 35 + w, 10 + h));
    const int zero = GainToY(0, h) + 10;
    for (int k = 0; k < 241; ++k) {
        EXPECT_EQ(in.GetCurve()[k].y, zero) << k;
        // Curve point k belongs to table entry k + 1; entry 0 has no point of its own.
        EXPECT_EQ(in.GetCurve()[k].x, FreqToX(g_FreqTable[k + 1], w) + 35) << k;
    }
    // The first and last of the 241 points lie exactly on the rectangle's left and right edges.
    EXPECT_EQ(in.GetCurve()[0].x, 35);
    EXPECT_EQ(in.GetCurve()[240].x, w + 35);
    EXPECT_EQ(in.GetGainOffset(), zero);

    // +6 dB moves every point up by the gain's pixel distance.
    in.SetGain(460);
    // On the K480, 460 is +6 dB. Screen y grows downwards, so a higher gain means a smaller y.
    // SetGain redraws the curve by itself, with no call to UpdateCurve.
    const int up = GainToY(0, h) - GainToY(6.0, h);
    for (int k = 0; k < 241; ++k)
        EXPECT_EQ(in.GetCurve()[k].y, zero - up) << k;
}

TEST(AudioInData, CurveLeavesOutTheCrossovers)
{
    const int h = 300;
    CAudio_InData in;
    in.SetGraphRect(CRect(35, 10, 635, 10 + h));
    // A low pass at 1000 would pull the right part of the curve down if it were included; the line
    // has to stay flat.
    in.GetLowPass()->SetFreq(1000);
    in.UpdateCurve();
    for (int k = 0; k < 241; ++k)
        EXPECT_EQ(in.GetCurve()[k].y, GainToY(0, h) + 10) << k;

    in.GetFilter(0)->SetFreq(1000);
    in.GetFilter(0)->SetGainIndex(420);  // +12 dB
    // Edits made directly on a filter are followed by this call before the curve is read.
    in.UpdateCurve();
    // Gain index 420 lies 120 tenths above the flat 300. The test asks only that this point rises,
    // not by how much.
    EXPECT_LT(in.GetCurve()[139].y, GainToY(0, h) + 10);
}

TEST(AudioInData, CopyFromTakesSettingsAndFiltersButKeepsTheTargetsIdentity)
{
    // Route members are used because they differ in code and colour, so a copied identity would
    // show.
    CAudio_InRoute route;
    CAudio_InData& src = *route.GetAt(0);
    CAudio_InData& dst = *route.GetAt(1);
    src.SetName("Vocal");
    src.SetMute(0);
    src.SetPolarity(1);
    src.SetDelay(1234);
    src.SetGain(321);
    src.SetExtra1(1);
    src.SetExtra2(9);
    src.SetGateThreshold(77);
    src.SetGateOff(1);
    src.GetFilter(3)->SetFreq(2500);
    src.GetFilter(3)->SetGainIndex(350);
    src.GetHighPass()->SetFreq(80);
    // Disabled, unlike the source, to show that copying leaves this state alone.
    dst.SetEnabled(0);
    // The source's setters have raised its flags, while the target's are cleared here. Any flag
    // found up after the copy was either carried over or raised by it.
    ClearFlags(dst);
    dst.GetFilter(3)->SetChanged(0);

    dst.CopyFrom(src);
    EXPECT_EQ(dst.GetName(), "Vocal");
    EXPECT_EQ(dst.GetMute(), 0);
    EXPECT_EQ(dst.GetPolarity(), 1);
    EXPECT_EQ(dst.GetDelay(), 1234u);
    EXPECT_EQ(dst.GetGain(), 321);
    EXPECT_EQ(dst.GetExtra1(), 1);
    EXPECT_EQ(dst.GetExtra2(), 9);
    EXPECT_EQ(dst.GetGateThreshold(), 77);
    EXPECT_EQ(dst.GetGateOff(), 1);
    EXPECT_EQ(dst.GetFilter(3)->GetFrequency(), 2500);
    EXPECT_EQ(dst.GetFilter(3)->GetGainIndex(), 350);
    EXPECT_EQ(dst.GetHighPass()->GetFrequency(), 80);

    // Code, colour and enabled state still belong to input B.
    EXPECT_EQ(dst.GetChannelCode(), 1);
    EXPECT_EQ(dst.GetColor(), RgbColor(255, 255, 0));
    EXPECT_FALSE(dst.IsEnabled());
    EXPECT_FALSE(dst.IsLevelChanged());
    EXPECT_FALSE(dst.IsNameChanged());
    EXPECT_FALSE(dst.IsGateChanged());
    EXPECT_FALSE(dst.GetFilter(3)->IsChanged());
    EXPECT_EQ(dst.GetFilter(3)->GetBandNumberByte(), 3);
}

// What counts is the model of the input that receives the values: the source is a K480 with its
// gate set, and the K240 target still ends with both gate fields at 0. Loading a record follows
// the same rule.
TEST(AudioInData, K240ClearsTheGateOnCopyAndLoad)
{
    CAudio_InData src;
    src.SetGateThreshold(90);
    src.SetGateOff(1);

    CAudio_InData dst;
    dst.SetModel(kModelK240);
    dst.CopyFrom(src);
    EXPECT_EQ(dst.GetGateThreshold(), 0);
    EXPECT_EQ(dst.GetGateOff(), 0);

    InChannelRecord rec;
    rec.gateThreshold = 90;
    rec.gateOff = 1;
    dst.LoadRecord(rec);
    EXPECT_EQ(dst.GetGateThreshold(), 0);
    EXPECT_EQ(dst.GetGateOff(), 0);

    // The counter-check: the same record keeps its gate values on a K360, so the clearing is tied
    // to the K240.
    CAudio_InData k360;
    k360.SetModel(kModelK360);
    k360.LoadRecord(rec);
    EXPECT_EQ(k360.GetGateThreshold(), 90);
    EXPECT_EQ(k360.GetGateOff(), 1);
}

namespace {

// Most values differ from a new input's defaults, so a field the load skips is noticed. The two
// crossovers differ in frequency, family and slope, which exposes a swap between them.
InChannelRecord SampleInRecord()
{
    InChannelRecord rec;
    // Band 3, for example, gets frequency 400, gain index 293, bandwidth index 13, slope 1 and
    // type 0.
    for (int i = 0; i < 8; ++i)
        rec.bands[i] = {static_cast<std::int16_t>(100 * (i + 1)), static_cast<std::uint16_t>(290 + i),
                        static_cast<std::uint16_t>(10 + i), static_cast<std::uint8_t>(i % 2),
                        static_cast<std::uint8_t>(i % 3)};
    rec.mute = 0;
    rec.polarity = 1;
    rec.delay = 4321;
    rec.gain = 380;
    rec.extra1 = 1;
    rec.extra2 = 0x5A;
    rec.name = "Guitar";
    rec.highPass.frequency = 60;
    rec.highPass.family = 0;
    rec.highPass.slope = 2;
    rec.lowPass.frequency = 16000;
    rec.lowPass.family = 1;
    rec.lowPass.slope = 3;
    rec.gateThreshold = 50;
    rec.gateOff = 1;
    return rec;
}

}  // namespace

TEST(AudioInData, LoadRecordLandsEveryFieldWithoutChannelFlags)
{
    CAudio_InData in;
    // The name flag of a new input and the filters' flags are lowered first, so that what is up
    // afterwards was raised by the load.
    ClearFlags(in);
    for (int i = 0; i < in.GetFilterCount(); ++i)
        in.GetFilter(i)->SetChanged(0);
    const InChannelRecord rec = SampleInRecord();
    in.LoadRecord(rec);

    EXPECT_EQ(in.GetName(), "Guitar");
    EXPECT_EQ(in.GetMute(), 0);
    EXPECT_EQ(in.GetPolarity(), 1);
    EXPECT_EQ(in.GetDelay(), 4321u);
    EXPECT_EQ(in.GetGain(), 380);
    EXPECT_EQ(in.GetExtra1(), 1);
    EXPECT_EQ(in.GetExtra2(), 0x5A);
    EXPECT_EQ(in.GetGateThreshold(), 50);
    EXPECT_EQ(in.GetGateOff(), 1);
    EXPECT_FALSE(in.IsLevelChanged());
    EXPECT_FALSE(in.IsNameChanged());
    EXPECT_FALSE(in.IsGateChanged());

    for (int i = 0; i < 8; ++i) {
        const CFilter& f = *in.GetFilter(i);
        EXPECT_EQ(f.GetFrequency(), 100 * (i + 1)) << i;
        EXPECT_EQ(f.GetGainIndex(), 290 + i) << i;
        EXPECT_EQ(f.GetBandwidthIndex(), 10 + i) << i;
        EXPECT_EQ(f.GetSlope(), i % 2) << i;
        EXPECT_EQ(f.GetType(), i % 3) << i;
        // Loaded bands are left due for sending, unlike the channel groups and the crossovers.
        EXPECT_TRUE(f.IsChanged()) << i;
        EXPECT_EQ(f.GetBandNumberByte(), i) << i;
    }
    EXPECT_EQ(in.GetFilter(0)->GetBypass(), 0);
    EXPECT_EQ(in.GetFilter(3)->GetGainIndex(), 293);

    const CFilter& hp = *in.GetHighPass();
    // The record gives a crossover no type; it stays 3 for the high pass and 4 for the low pass.
    EXPECT_EQ(hp.GetType(), 3);
    EXPECT_EQ(hp.GetFrequency(), 60);
    EXPECT_EQ(hp.GetFamily(), 0);
    EXPECT_EQ(hp.GetSlope(), 2);
    EXPECT_FALSE(hp.IsChanged());
    const CFilter& lp = *in.GetLowPass();
    EXPECT_EQ(lp.GetType(), 4);
    EXPECT_EQ(lp.GetFrequency(), 16000);
    EXPECT_EQ(lp.GetFamily(), 1);
    EXPECT_EQ(lp.GetSlope(), 3);
    EXPECT_FALSE(lp.IsChanged());
}

// Values from a record may lie outside the tables they later index, so the load holds each to its
// range instead of refusing the record. The fields are pushed past their limits here, some below
// and some above.
TEST(AudioInData, LoadRecordCutsALongNameAndClampsCodesThatIndexTables)
{
    InChannelRecord rec = SampleInRecord();
    rec.name = "ABCDEFGHIJK";
    // Expected results: frequency 10, gain index 450, bandwidth index 295, slope 1 and type 2.
    rec.bands[0] = {-5, 9999, 9999, 9, 9};
    rec.bands[1] = {32000, 0, 0, 0, 0};
    rec.highPass.frequency = 0;
    rec.highPass.family = 7;
    rec.highPass.slope = 9;
    rec.lowPass.frequency = 65535;
    rec.lowPass.family = 255;
    // 4 is the first slope past the end, which catches a limit set one too high. Crossover slopes
    // go up to 3, band slopes only to 1.
    rec.lowPass.slope = 4;

    CAudio_InData k480;
    k480.LoadRecord(rec);
    EXPECT_EQ(k480.GetName(), "ABCDEFGH");
    const CFilter& b0 = *k480.GetFilter(0);
    EXPECT_EQ(b0.GetFrequency(), 10);
    EXPECT_EQ(b0.GetGainIndex(), 450);
    EXPECT_EQ(b0.GetBandwidthIndex(), 295);
    EXPECT_EQ(b0.GetSlope(), 1);
    EXPECT_EQ(b0.GetType(), 2);
    EXPECT_EQ(k480.GetFilter(1)->GetFrequency(), 30000);
    EXPECT_EQ(k480.GetHighPass()->GetFrequency(), 10);
    EXPECT_EQ(k480.GetHighPass()->GetFamily(), 2);
    EXPECT_EQ(k480.GetHighPass()->GetSlope(), 3);
    EXPECT_EQ(k480.GetLowPass()->GetFrequency(), 30000);
    EXPECT_EQ(k480.GetLowPass()->GetFamily(), 2);
    EXPECT_EQ(k480.GetLowPass()->GetSlope(), 3);
    // The Q text depends on the bandwidth, so a usable text shows that the clamped index works.
    EXPECT_FALSE(b0.GetQText().empty());

    CAudio_InData k360;
    k360.SetModel(kModelK360);
    for (int i = 0; i < k360.GetFilterCount(); ++i)
        k360.GetFilter(i)->SetQMode(2);
    k360.LoadRecord(rec);
    // The last index depends on the model: 9999 ends at 59 here and at 295 on the K480. With steps
    // of 0.05 and 0.01 octave, both come to 3.00 octaves.
    EXPECT_EQ(k360.GetFilter(0)->GetBandwidthIndex(), 59);
}
