/*
 * Checks a filter's values, display texts, change flag, sent frequency, stored record and copying.
 * Setters such as SetFreq and SetGainIndex raise the change flag, and SetChanged(0) stands for a
 * finished send: an EQ band drops the flag at once, while a crossover first walks its sent
 * frequency toward the set one. Records pass through CArchive in both directions, and damaged ones
 * are built from FilterFields. Gain and bandwidth are held as doubles but set and read as indexes,
 * so several tests follow that conversion both ways.
 */
#include "model/Filter.h"

#include "model/Archive.h"
#include "FilterFields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// SetEQBand(0) marks the filter as a crossover, a mark kept apart from the type. The change flag
// is not cleared here, so a test that needs it down clears it itself.
CFilter Crossover(int type, int freq)
{
    CFilter f;
    f.SetEQBand(0);
    f.SetType(type);
    f.SetFreq(freq);
    return f;
}

// Runs the send service's clearing until the flag falls; returns each sent
// frequency released on the way.
std::vector<int> Slew(CFilter& f)
{
    std::vector<int> steps;
    // The bound only ends the loop if the flag never falls; the longest walk tested here takes 12
    // steps.
    for (int guard = 0; guard < 100; ++guard) {
        f.SetChanged(0);
        // The flag outlasts the step that reaches the set frequency and falls on the clearing
        // after it, so the last entry is the set frequency itself.
        if (!f.IsChanged())
            break;
        steps.push_back(f.GetSentFreq());
    }
    return steps;
}

} // namespace

TEST(Filter, FreshFilterIsABypassedPeakingBand)
{
    CFilter f;
    EXPECT_EQ(f.GetType(), FILTER_PEQ);
    EXPECT_EQ(f.GetFreq(), 10);
    EXPECT_EQ(f.GetSentFreq(), 10);
    EXPECT_EQ(f.GetBypass(), 1);
    EXPECT_EQ(f.GetFamily(), FAMILY_BUTTERWORTH);
    EXPECT_EQ(f.GetGainIndex(), 300);
    EXPECT_EQ(f.GetBandwidthIndex(), 0);
    EXPECT_EQ(f.IsChanged(), 0);
    // Index 0 is 0.05 octave in the fine table and in the coarse one, so the Q text is the same
    // after the mode switch below.
    EXPECT_EQ(f.GetQText(), "28.852");
    EXPECT_EQ(f.GetBandwidthText(), "0.05");
    EXPECT_EQ(f.GetGainText(), "0.0");
    f.SetQMode(2);
    EXPECT_EQ(f.GetQText(), "28.852");
}

TEST(Filter, GainIndexSetsBypassExactlyAtZeroDecibels)
{
    CFilter f;
    f.SetGainIndex(301);
    EXPECT_EQ(f.GetBypass(), 0);
    EXPECT_EQ(f.GetGainText(), "0.1");
    EXPECT_EQ(f.IsChanged(), 1);
    // Index 300 is exactly 0 dB (300 * 0.1 - 30), and landing on it switches bypass on, as leaving
    // it for 301 switched it off.
    f.SetGainIndex(300);
    EXPECT_EQ(f.GetBypass(), 1);
    EXPECT_EQ(f.GetGain(), 0.0);
    EXPECT_EQ(f.GetGainText(), "0.0");
    f.SetGainIndex(0);
    EXPECT_EQ(f.GetGainText(), "-30.0");
    f.SetGainIndex(450);
    EXPECT_EQ(f.GetGainText(), "15.0");
    // A bypassed band shows 0.0 whatever its gain.
    f.SetBypass(1);
    EXPECT_EQ(f.GetGainText(), "0.0");
}

TEST(Filter, GainIndexRoundsHalfUp)
{
    // The index of a gain read back from a file.
    const struct { double gain; int index; } cases[] = {
        {-30.0, 0}, {15.0, 450}, {-0.04, 300}, {-0.06, 299}, {0.05, 301}, {14.6, 446},
    };
    for (const auto& c : cases) {
        // The index is (gain + 30) * 10 rounded half up: -0.04 gives 299.6 and so 300, -0.06 gives
        // 299.4 and so 299, 0.05 gives 300.5 and so 301.
        EXPECT_EQ(Loaded({.gain = c.gain}).GetGainIndex(), c.index) << c.gain;
    }
    // A gain of i * 0.1 - 30 can land a hair under the exact tenth, where plain truncation would
    // lose a step.
    for (int i = 0; i <= 450; ++i) {
        CFilter f;
        f.SetGainIndex(i);
        ASSERT_EQ(f.GetGainIndex(), i);
    }
}

TEST(Filter, EveryBandwidthIndexSurvivesItsDouble)
{
    // Mode 1 counts in steps of 0.01 octave and modes 2 and 3 in steps of 0.05, so the table sizes
    // differ.
    for (int qMode : {1, 2, 3}) {
        const int size = qMode == 1 ? QTABLE_FINE_SIZE : QTABLE_COARSE_SIZE;
        CFilter f;
        f.SetQMode(qMode);
        for (int i = 0; i < size; ++i) {
            f.SetBandwidthIndex(i);
            ASSERT_EQ(f.GetBandwidthIndex(), i) << "Q mode " << qMode;
        }
    }
    CFilter f;
    f.SetBandwidthIndex(24);
    EXPECT_EQ(f.GetBandwidthText(), "0.29");
    f.SetBandwidthIndex(196);
    EXPECT_EQ(f.GetBandwidthText(), "2.01");
    EXPECT_EQ(f.GetQText(), "0.663");
    // A fine bandwidth between coarse steps takes the coarse step below it.
    f.SetQMode(2);
    // (2.01 - 0.05) / 0.05 = 39.2, so index 39, which stands for 2.00 octaves.
    EXPECT_EQ(f.GetBandwidthIndex(), 39);
    EXPECT_EQ(f.GetQText(), "0.667");
    f.SetBandwidthIndex(43);
    EXPECT_EQ(f.GetBandwidthText(), "2.20");
}

TEST(Filter, BandwidthIndexStaysInsideTheQTable)
{
    // Out-of-range indexes from a record, and bandwidths from a damaged file.
    CFilter f;
    f.SetBandwidthIndex(-3);
    EXPECT_EQ(f.GetBandwidthIndex(), 0);
    f.SetBandwidthIndex(1000);
    EXPECT_EQ(f.GetBandwidthIndex(), 295);
    EXPECT_EQ(f.GetBandwidthText(), "3.00");
    // NaN fails every ordered comparison, so a plain pair of range checks would let it through to
    // the index.
    const double damaged[] = {-1.0, 0.0, 50.0, std::numeric_limits<double>::quiet_NaN(), INFINITY, -INFINITY};
    for (double bw : damaged) {
        for (int qMode : {1, 2}) {
            CFilter g;
            g.SetQMode(qMode);
            // The Q mode is not in the record and keeps the value set above. With +6 dB and bypass
            // off, the curve depends on the damaged bandwidth.
            LoadFields(g, {.gain = 6.0, .bandwidth = bw});
            const int i = g.GetBandwidthIndex();
            EXPECT_GE(i, 0) << bw;
            EXPECT_LT(i, qMode == 1 ? QTABLE_FINE_SIZE : QTABLE_COARSE_SIZE) << bw;
            EXPECT_FALSE(g.GetQText().empty());
            for (double v : g.GetCurve())
                ASSERT_TRUE(std::isfinite(v)) << bw;
        }
    }
}

TEST(Filter, TextsOfEveryCode)
{
    // Slope codes read differently by use: code 0 is 12dB as a crossover slope but 6dB as a shelf
    // slope, and a shelf's type text includes its slope. Codes outside a list, and the crossover
    // types 3 and 4, give an empty text.
    const struct { int type; int slope; int family; const char* typeText; const char* slopeText; const char* shelfText; const char* familyText; } cases[] = {
        {0, 0, 0, "PEQ", "12dB", "6dB", "L_R"},
        {1, 0, 1, "Lo_Shf 6dB", "12dB", "6dB", "Bessel"},
        {1, 1, 2, "Lo_Shf 12dB", "18dB", "12dB", "BTWorth"},
        {2, 1, 2, "Hi_Shf 12dB", "18dB", "12dB", "BTWorth"},
        {3, 2, 3, "", "24dB", "", ""},
        {4, 3, -1, "", "48dB", "", ""},
        {7, 4, 2, "", "", "", "BTWorth"},
    };
    for (const auto& c : cases) {
        CFilter f;
        f.SetType(c.type);
        f.SetSlope(c.slope);
        f.SetFamily(c.family);
        EXPECT_EQ(f.GetTypeText(), c.typeText) << c.type;
        EXPECT_EQ(f.GetSlopeText(), c.slopeText) << c.slope;
        EXPECT_EQ(f.GetShelfSlopeText(), c.shelfText) << c.slope;
        EXPECT_EQ(f.GetFamilyText(), c.familyText) << c.family;
    }
    CFilter f;
    f.SetFreq(1234);
    EXPECT_EQ(f.GetFreqText(), "1234");
    f.SetQMode(4);
    EXPECT_EQ(f.GetQText(), "");
}

TEST(Filter, ByteFormsAreTheLowBytes)
{
    CFilter f;
    // 0x102 needs two bytes; the byte form keeps 0x02.
    f.SetType(0x102);
    f.SetSlope(3);
    f.SetFamily(1);
    f.SetBandNumber(9);
    EXPECT_EQ(f.GetTypeByte(), 2);
    EXPECT_EQ(f.GetSlopeByte(), 3);
    EXPECT_EQ(f.GetFamilyByte(), 1);
    EXPECT_EQ(f.GetBandNumberByte(), 9);
}

TEST(Filter, PlainSettersLeaveTheFlagAlone)
{
    CFilter f;
    f.SetEQBand(0);
    f.SetBandNumber(7);
    f.SetQMode(2);
    f.SetGraphRect(CRect(0, 0, 600, 300));
    EXPECT_EQ(f.IsChanged(), 0);
    f.SetFamily(0);
    EXPECT_EQ(f.IsChanged(), 1);
}

TEST(Filter, EQBandClearsItsFlagAtOnce)
{
    CFilter f;
    f.SetFreq(1000);
    EXPECT_EQ(f.IsChanged(), 1);
    f.SetChanged(0);
    EXPECT_EQ(f.IsChanged(), 0);
    EXPECT_EQ(f.GetSentFreq(), 10);  // only crossovers slew
}

TEST(Filter, CrossoverSlewsOneOctavePerFrame)
{
    CFilter lowPass = Crossover(FILTER_LOW_PASS, 30000);
    EXPECT_EQ(lowPass.GetSentFreq(), 30000);
    lowPass.SetFreq(1000);
    // Each step halves the sent frequency unless that would pass the target: half of 1875 is below
    // 1000, so the last step lands on 1000.
    EXPECT_EQ(Slew(lowPass), (std::vector<int>{15000, 7500, 3750, 1875, 1000}));
    EXPECT_EQ(lowPass.IsChanged(), 0);

    CFilter highPass = Crossover(FILTER_HIGH_PASS, 10);
    highPass.SetChanged(0);
    highPass.SetFreq(30000);
    // Upward steps double in the same way; twice 20480 would pass 30000, so the walk ends there.
    EXPECT_EQ(Slew(highPass),
              (std::vector<int>{20, 40, 80, 160, 320, 640, 1280, 2560, 5120, 10240, 20480, 30000}));

    // Raising the flag on a crossover still short of its frequency also steps.
    highPass.SetFreq(100);
    highPass.SetChanged(1);
    // Exactly one halving from 30000, so SetFreq alone had not moved the sent frequency.
    EXPECT_EQ(highPass.GetSentFreq(), 15000);
    EXPECT_EQ(highPass.IsChanged(), 1);
}

TEST(Filter, DamagedSentFrequencyTakesTheFrequency)
{
    for (int sent : {0, -40}) {
        CFilter f;
        f.SetEQBand(0);
        LoadFields(f, {.type = FILTER_HIGH_PASS, .freq = 500, .sent = sent, .bandwidth = 0.05, .band = 9});
        // Doubling 0 stays at 0 and doubling -40 runs away from 500, so no walk could arrive and
        // the sent frequency jumps instead. The flag stays up after the jump, and the second
        // clearing drops it.
        f.SetChanged(0);
        EXPECT_EQ(f.GetSentFreq(), 500) << sent;
        EXPECT_EQ(f.IsChanged(), 1) << sent;
        f.SetChanged(0);
        EXPECT_EQ(f.IsChanged(), 0) << sent;
    }
}

TEST(Filter, SerializeWritesTheFileRecord)
{
    CFilter f;
    CArchive out;
    f.Serialize(out);
    // Nine fields in the order LoadFields writes them, seven of 4 bytes and two doubles: 7 * 4 + 2
    // * 8 = 44 bytes.
    const std::vector<std::uint8_t> expected = {
        0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
        0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xA9, 0x3F, 0x02, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    };
    EXPECT_EQ(out.Data(), expected);
}

TEST(Filter, SerializeRoundTripsEveryStoredField)
{
    CFilter f = Crossover(FILTER_LOW_PASS, 30000);
    f.SetFreq(2500);
    f.SetChanged(0);  // sent frequency 15000
    // Setting family and slope after the clearing leaves the sent frequency at 15000, in the
    // middle of its walk.
    f.SetFamily(1);
    f.SetSlope(3);
    f.SetBandNumber(7);
    CArchive out;
    f.Serialize(out);
    ASSERT_EQ(out.Data().size(), 44u);

    CFilter g;
    // The crossover mark and the graph rectangle are not in the record, so they are set here to
    // match f before curves and handles are compared.
    g.SetEQBand(0);
    g.SetGraphRect(CRect(0, 0, 600, 300));
    f.SetGraphRect(CRect(0, 0, 600, 300));
    CArchive in(out.Data());
    g.Serialize(in);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(g.GetType(), FILTER_LOW_PASS);
    EXPECT_EQ(g.GetFreq(), 2500);
    EXPECT_EQ(g.GetSentFreq(), 15000);
    EXPECT_EQ(g.GetBypass(), f.GetBypass());
    EXPECT_EQ(g.GetBandwidth(), f.GetBandwidth());
    EXPECT_EQ(g.GetFamily(), 1);
    EXPECT_EQ(g.GetSlope(), 3);
    EXPECT_EQ(g.GetBandNumber(), 7);
    // Loading does not count as an edit: the flag stays down even though the sent frequency is
    // still away from 2500.
    EXPECT_EQ(g.IsChanged(), 0);
    // The curve and the handle follow what was read.
    EXPECT_EQ(g.GetCurve(), f.GetCurve());
    EXPECT_EQ(g.GetBandRect(), f.GetBandRect());

    CArchive again;
    g.Serialize(again);
    EXPECT_EQ(again.Data(), out.Data());
}

TEST(Filter, ShortRecordKeepsTheFieldsItCouldNotRead)
{
    CFilter f;
    f.SetSlope(1);
    f.SetBandNumber(4);
    CArchive out;
    // The record breaks off after the gain, so bypass and every field behind it keep what the
    // filter held before.
    out << std::int32_t(FILTER_LOW_SHELF) << std::int32_t(800) << std::int32_t(800) << 3.0;
    CArchive in(out.Data());
    f.Serialize(in);
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(f.GetType(), FILTER_LOW_SHELF);
    EXPECT_EQ(f.GetFreq(), 800);
    EXPECT_EQ(f.GetBypass(), 1);
    EXPECT_EQ(f.GetSlope(), 1);
    EXPECT_EQ(f.GetBandNumber(), 4);
}

TEST(Filter, CopyTakesValuesButKeepsIdentity)
{
    CFilter src = Crossover(FILTER_LOW_PASS, 30000);
    src.SetFreq(4000);
    src.SetFamily(0);
    src.SetSlope(2);
    src.SetBandNumber(7);
    src.SetQMode(2);

    CFilter dst = Crossover(FILTER_LOW_PASS, 30000);
    dst.SetBandNumber(9);
    dst.SetChanged(0);
    dst.SetGraphRect(CRect(0, 0, 600, 300));
    // Copy takes the sound values; the band number, Q mode, change flag and graph rectangle stay
    // dst's own.
    dst.Copy(src);
    EXPECT_EQ(dst.GetFreq(), 4000);
    EXPECT_EQ(dst.GetSentFreq(), 4000);  // the frequency, not src's sent 30000
    EXPECT_EQ(dst.GetFamily(), 0);
    EXPECT_EQ(dst.GetSlope(), 2);
    EXPECT_EQ(dst.GetBandNumber(), 9);
    EXPECT_EQ(dst.GetQMode(), 1);
    EXPECT_EQ(dst.IsChanged(), 0);
    EXPECT_EQ(dst.IsEQBand(), 0);
    src.SetGraphRect(CRect(0, 0, 600, 300));
    EXPECT_EQ(dst.GetCurve(), src.GetCurve());
    EXPECT_EQ(dst.GetBandRect().left, FreqToX(4000, 600) - 8 + 35);
}

TEST(Filter, LoadBandReadsTheDeviceRecord)
{
    // 1000 Hz, gain index 420 (+12 dB), bandwidth index 95, slope 1, low shelf.
    const std::uint8_t record[8] = {0xE8, 0x03, 0xA4, 0x01, 0x5F, 0x00, 0x01, 0x01};
    CFilter f;
    f.LoadBand(record);
    EXPECT_EQ(f.GetFreq(), 1000);
    EXPECT_EQ(f.GetGainIndex(), 420);
    EXPECT_EQ(f.GetBypass(), 0);
    EXPECT_EQ(f.GetBandwidthIndex(), 95);
    EXPECT_EQ(f.GetSlope(), 1);
    EXPECT_EQ(f.GetType(), FILTER_LOW_SHELF);
    EXPECT_EQ(f.IsChanged(), 1);
    // The curve is that of the whole record, slope included.
    CFilter g;
    g.SetType(FILTER_LOW_SHELF);
    g.SetSlope(1);
    g.SetFreq(1000);
    g.SetGainIndex(420);
    g.SetBandwidthIndex(95);
    // g is built through the setters, so the curves match only if LoadBand computes its curve with
    // every field in place.
    EXPECT_EQ(f.GetCurve(), g.GetCurve());

    const std::uint8_t bypassed[8] = {0x18, 0xFC, 0x2C, 0x01, 0x00, 0x00, 0x00, 0x00};
    f.LoadBand(bypassed);
    EXPECT_EQ(f.GetFreq(), -1000);  // signed 16-bit
    // Bypass has no field in the device record; it follows from the gain index.
    EXPECT_EQ(f.GetBypass(), 1);
}
