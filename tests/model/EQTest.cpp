/*
 * Checks the filter set of one channel: a row of bands followed by a high-pass and a low-pass, and
 * the screen curve made from them. Init builds the set, SetRect gives the plot its size and x
 * positions, and one of the two calculations then fills in the y positions. The set can also take
 * over another set's values or pass through an archive. Tests that hold for both channel layouts
 * run once for each.
 */
#include "model/EQ.h"

#include "model/Archive.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A 300 px plot over 60 dB gives 5 px per dB, with 0 dB at 100 px before the offset.
constexpr int W = 600, H = 300;

// One channel layout: n counts the bands and the two crossovers together, and xoverGroup is the
// band number both crossovers carry.
struct Layout { bool input; int n; int xoverGroup; };

// Found by GoogleTest through argument-dependent lookup, so it must stay in the same namespace as
// Layout. Without it a failed case would print the parameter as raw bytes.
void PrintTo(const Layout& l, std::ostream* os)
{
    *os << (l.input ? "input" : "output") << ", " << l.n << " filters, crossover group " << l.xoverGroup;
}

class EQSet : public testing::TestWithParam<Layout> {};

} // namespace

TEST_P(EQSet, FreshSetHoldsBypassedBandsThenBothCrossoversOff)
{
    const Layout l = GetParam();
    CEQ eq;
    eq.Init(l.input, l.n);
    ASSERT_EQ(eq.GetSize(), l.n);
    // The last two places are the crossovers, so an input set of 10 has 8 bands and an output set
    // of 8 has 6.
    for (int i = 0; i < l.n - 2; ++i) {
        const CFilter* f = eq.GetAt(i);
        EXPECT_EQ(f->GetType(), FILTER_PEQ);
        EXPECT_EQ(f->GetBypass(), 1);
        EXPECT_EQ(f->GetFreq(), 10);
        EXPECT_EQ(f->GetBandwidthText(), "0.05");
        EXPECT_EQ(f->GetBandNumber(), i);
        EXPECT_EQ(f->IsEQBand(), 1);
        EXPECT_EQ(f->IsChanged(), 0);
    }
    const CFilter* hp = eq.GetAt(l.n - 2);
    // The crossovers are off at the ends of the grid, the high-pass at 10 Hz and the low-pass at
    // 30000 Hz.
    const CFilter* lp = eq.GetAt(l.n - 1);
    EXPECT_EQ(hp->GetType(), FILTER_HIGH_PASS);
    EXPECT_EQ(hp->GetFreq(), 10);
    EXPECT_EQ(lp->GetType(), FILTER_LOW_PASS);
    EXPECT_EQ(lp->GetFreq(), 30000);
    EXPECT_EQ(lp->GetSentFreq(), 30000);
    for (const CFilter* x : {hp, lp}) {
        EXPECT_EQ(x->IsEQBand(), 0);
        EXPECT_EQ(x->GetBandNumber(), l.xoverGroup);
        EXPECT_EQ(x->IsChanged(), 1);  // cleared by the device image at connect
    }
}

TEST_P(EQSet, FlatSetLiesOnTheZeroLine)
{
    CEQ eq;
    eq.Init(GetParam().input, GetParam().n);
    // SetRect alone leaves the y values at mid height, 150, which is not the 0 dB line at 100 + 10
    // = 110. A curve has to be calculated before it is drawn.
    eq.SetRect(CRect(0, 0, W, H));
    for (const CPoint& p : eq.GetCurve())
        EXPECT_EQ(p.y, H / 2);  // until the first calculation
    eq.CalcTotalCurve();
    for (const CPoint& p : eq.GetCurve())
        EXPECT_EQ(p.y, GainToY(0, H) + 10);
    eq.CalcBandCurve();
    for (const CPoint& p : eq.GetCurve())
        EXPECT_EQ(p.y, GainToY(0, H) + 10);
}

INSTANTIATE_TEST_SUITE_P(Channels, EQSet,
                         testing::Values(Layout{true, 10, 9}, Layout{false, 8, 7}));

TEST(EQ, CurveXFollowsTheGridForEveryWidth)
{
    CEQ eq;
    eq.Init(false, 8);
    // Widths below 241 put several grid points on the same pixel column, so neighbouring x values
    // may repeat.
    for (int w : {1, 61, 121, 231, 600, 903}) {
        eq.SetRect(CRect(11, 22, 11 + w, 22 + 273));
        EXPECT_EQ(eq.GetPlotWidth(), w);
        EXPECT_EQ(eq.GetPlotHeight(), 273);
        // The curve starts at 35 although the rectangle's left edge is 11: the offset is a
        // constant, not the rectangle's position.
        EXPECT_EQ(eq.GetCurve()[0].x, 35) << w;
        EXPECT_EQ(eq.GetCurve()[FREQ_POINTS - 1].x, w + 35) << w;
        for (int k = 0; k < FREQ_POINTS; ++k)
            ASSERT_EQ(eq.GetCurve()[k].x, FreqToX(g_FreqTable[k + 1], w) + 35);
    }
}

TEST(EQ, BandCurveLeavesTheCrossoversOutAndTotalCurveSumsThem)
{
    CEQ eq;
    eq.Init(false, 8);
    eq.SetRect(CRect(0, 0, W, H));
    // Only filters 0 and 7 are engaged: a +6 dB band at 100 Hz (gain index 360, 0.1 dB steps from
    // 300) and a low-pass at 1 kHz. The others stay flat and add nothing.
    eq.GetAt(0)->SetFreq(100);
    eq.GetAt(0)->SetBandwidthIndex(95);
    eq.GetAt(0)->SetGainIndex(360);
    eq.GetAt(7)->SetFreq(1000);  // low-pass

    eq.CalcBandCurve();
    // Keeps the band curve's points for later, because CalcTotalCurve fills the same curve again.
    const auto bands = eq.GetCurve();
    for (int k = 0; k < FREQ_POINTS; ++k)
        ASSERT_EQ(bands[k].y, GainToY(eq.GetAt(0)->GetCurve()[k], H) + 10);

    eq.CalcTotalCurve();
    const auto total = eq.GetCurve();
    for (int k = 0; k < FREQ_POINTS; ++k) {
        // Contributions are added in dB before the conversion to pixels. Adding rounded pixels
        // instead would drift by a pixel here and there.
        const double sum = eq.GetAt(0)->GetCurve()[k] + eq.GetAt(7)->GetCurve()[k];
        ASSERT_EQ(total[k].y, GainToY(sum, H) + 10);
        // Above 1100 Hz the low-pass has lowered the level enough to move the pixel. Below 200 Hz
        // its effect is smaller than a pixel, and the range between is left unchecked.
        if (g_FreqTable[k + 1] > 1100) {
            EXPECT_GT(total[k].y, bands[k].y) << k;  // lower on screen
        }
        if (g_FreqTable[k + 1] < 200) {
            EXPECT_EQ(total[k].y, bands[k].y) << k;
        }
    }
}

TEST(EQ, CopyFromTakesValuesAndKeepsIdentity)
{
    CEQ src, dst;
    src.Init(true, 10);
    dst.Init(true, 10);
    dst.SetRect(CRect(0, 0, W, H));
    // Flags are lowered first so the loop after the copy shows that CopyFrom raises none, even for
    // filters whose values changed.
    for (int i = 0; i < 10; ++i)
        dst.GetAt(i)->SetChanged(0);
    // Band number and Q mode are made to differ between the sets, so a copy of either would be
    // noticed. Both must stay the target's.
    dst.GetAt(2)->SetQMode(2);
    src.GetAt(2)->SetFreq(2500);
    src.GetAt(2)->SetGainIndex(250);
    src.GetAt(2)->SetBandNumber(5);
    src.GetAt(8)->SetFreq(80);

    dst.CopyFrom(src);
    EXPECT_EQ(dst.GetAt(2)->GetFreq(), 2500);
    EXPECT_EQ(dst.GetAt(2)->GetGainIndex(), 250);
    EXPECT_EQ(dst.GetAt(2)->GetBandNumber(), 2);
    EXPECT_EQ(dst.GetAt(2)->GetQMode(), 2);
    EXPECT_EQ(dst.GetAt(8)->GetFreq(), 80);
    // For a crossover the sent frequency follows the copied one, unlike after reading an archive
    // below.
    EXPECT_EQ(dst.GetAt(8)->GetSentFreq(), 80);
    EXPECT_EQ(dst.GetAt(8)->GetBandNumber(), 9);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(dst.GetAt(i)->IsChanged(), 0) << i;

    // Sets of different sizes copy what both have.
    CEQ out;
    out.Init(false, 8);
    out.CopyFrom(src);
    EXPECT_EQ(out.GetAt(2)->GetFreq(), 2500);
    EXPECT_EQ(out.GetSize(), 8);
}

TEST(EQ, SerializeWritesEachFilterInOrderWithoutACount)
{
    CEQ eq;
    eq.Init(false, 8);
    eq.GetAt(3)->SetFreq(440);
    eq.GetAt(6)->SetFreq(120);
    // A fresh high-pass has its flag raised, so lowering it makes this filter's state differ from
    // the one in the set read back.
    eq.GetAt(6)->SetChanged(0);
    CArchive out;
    eq.Serialize(out);
    // Eight records of 44 bytes make 352. With no count in the data, the reader must be
    // initialised with the same number of filters before it reads.
    ASSERT_EQ(out.Data().size(), 8u * 44u);
    // Filter 3's frequency at its record's offset 4; the high-pass's band number.
    EXPECT_EQ(out.Data()[3 * 44 + 4], 440 & 0xFF);
    // The value 7 is the crossover group of an output set, found at offset 40 of the seventh
    // record.
    EXPECT_EQ(out.Data()[6 * 44 + 40], 7);

    CEQ back;
    back.Init(false, 8);
    CArchive in(out.Data());
    back.Serialize(in);
    EXPECT_FALSE(in.Failed());
    // Nothing may be left over, or data that follows the set in a larger archive would be read
    // from the wrong place.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(back.GetAt(3)->GetFreq(), 440);
    EXPECT_EQ(back.GetAt(6)->GetFreq(), 120);
    // The frequency is restored to 120 but the sent frequency is not set to match, so the two can
    // differ after a load.
    EXPECT_EQ(back.GetAt(6)->GetSentFreq(), 20);
    CArchive again;
    back.Serialize(again);
    EXPECT_EQ(again.Data(), out.Data());
}
