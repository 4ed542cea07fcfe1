/*
 * Checks the response in dB that a filter holds for each of the 241 grid frequencies. The tests
 * read it straight after the setters, with no separate calculation step, so a filter has to keep
 * its curve current by itself. Normal settings are compared with known levels near 1 kHz and at
 * the ends of the grid. The rest covers settings that must draw flat and stored values outside the
 * usual range, which must still give finite numbers.
 */
#include "model/Filter.h"

#include "FilterFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Grid points around 1 kHz and at the ends.
constexpr int k980 = 138, k1013 = 139, kLast = FREQ_POINTS - 1;

// Builds a band from raw codes. Gain index 300 is 0 dB in steps of 0.1 dB, so 420 is +12, 360 is
// +6 and 180 is -12. A bandwidth index selects an entry of the fine Q table: 95 is Q 1.414 and 0
// is Q 28.852. The slope matters for shelves.
CFilter Band(int type, int freq, int gainIndex, int bandwidthIndex, int slope = 0)
{
    CFilter f;
    f.SetType(type);
    f.SetSlope(slope);
    f.SetFreq(freq);
    f.SetGainIndex(gainIndex);
    f.SetBandwidthIndex(bandwidthIndex);
    return f;
}

// Builds a crossover, taking it out of the EQ bands first. By the levels tested below, family 0 is
// Linkwitz-Riley, 1 Bessel and 2 Butterworth, and slope 0 is 12 dB per octave.
CFilter Crossover(int type, int family, int slope, int freq)
{
    CFilter f;
    f.SetEQBand(0);
    f.SetType(type);
    f.SetFamily(family);
    f.SetSlope(slope);
    f.SetFreq(freq);
    return f;
}

// Compares with exactly 0.0, so it accepts a curve that was set to zero but not one that was
// calculated and came out nearly zero.
bool IsFlat(const CFilter& f)
{
    return std::all_of(f.GetCurve().begin(), f.GetCurve().end(), [](double v) { return v == 0.0; });
}

} // namespace

TEST(FilterCurve, PeakingBandPeaksOnTheGridNearItsFrequency)
{
    const CFilter octave = Band(FILTER_PEQ, 1000, 420, 95);
    // The band's centre of 1000 Hz lies between grid points 980.3 and 1013.4, so even a wide +12
    // dB band reads slightly less than 12.
    EXPECT_NEAR(octave.GetCurve()[k1013], 11.995, 0.0005);
    EXPECT_NEAR(octave.GetCurve()[k980], 11.989, 0.0005);
    EXPECT_NEAR(octave.GetCurve()[0], 0.0, 0.01);
    EXPECT_NEAR(octave.GetCurve()[kLast], 0.0, 0.1);

    const CFilter narrow = Band(FILTER_PEQ, 1000, 420, 0);
    // At Q 28.852 the band is only about 35 Hz wide, close to the grid spacing there, so the top
    // falls between points and the drawn peak reaches just 10.15 of the 12 dB.
    EXPECT_NEAR(*std::max_element(narrow.GetCurve().begin(), narrow.GetCurve().end()), 10.15, 0.005);

    const CFilter cut = Band(FILTER_PEQ, 1000, 180, 95);
    EXPECT_NEAR(cut.GetCurve()[k1013], -11.995, 0.0005);
}

TEST(FilterCurve, ZeroGainAndBypassAreFlat)
{
    EXPECT_TRUE(IsFlat(Band(FILTER_PEQ, 1000, 300, 95)));
    // With bypass off the curve may come from a real calculation at 0 dB, so rounding is allowed
    // for here instead of asking for exact zeros.
    CFilter unbypassed = Loaded({.gain = 0.0, .bypass = 0});
    for (double v : unbypassed.GetCurve())
        EXPECT_NEAR(v, 0.0, 1e-9);
    for (int type : {FILTER_PEQ, FILTER_LOW_SHELF, FILTER_HIGH_SHELF}) {
        CFilter f = Band(type, 1000, 420, 95);
        // The gain is +12 dB, so a flat result can come only from the bypass.
        f.SetBypass(1);
        EXPECT_TRUE(IsFlat(f)) << type;
    }
    EXPECT_TRUE(IsFlat(Loaded({.type = FILTER_LOW_SHELF, .slope = 1})));
}

TEST(FilterCurve, ShelvesLiftOneEndAndMirrorEachOther)
{
    // Shelves have just these two slope codes; others draw flat, as tested further down.
    for (int slope : {0, 1}) {
        const CFilter low = Band(FILTER_LOW_SHELF, 1000, 360, 0, slope);
        const CFilter high = Band(FILTER_HIGH_SHELF, 1000, 360, 0, slope);
        // Gain index 360 is +6 dB. The low shelf shows it in full at 10 Hz and the high shelf at
        // 30 kHz, and each is back at 0 dB at the opposite end.
        EXPECT_NEAR(low.GetCurve()[0], 6.0, 0.05) << slope;
        EXPECT_NEAR(low.GetCurve()[kLast], 0.0, 0.05) << slope;
        EXPECT_NEAR(high.GetCurve()[0], 0.0, 0.05) << slope;
        EXPECT_NEAR(high.GetCurve()[kLast], 6.0, 0.05) << slope;
    }
}

TEST(FilterCurve, CrossoversOffAtTheirEnds)
{
    // The end values switch a crossover off even at the steepest slope. One hertz inside, at 11 or
    // 29999 Hz, it is engaged and already bends the curve.
    EXPECT_TRUE(IsFlat(Crossover(FILTER_HIGH_PASS, 2, 3, 10)));
    EXPECT_TRUE(IsFlat(Crossover(FILTER_LOW_PASS, 2, 3, 30000)));
    EXPECT_FALSE(IsFlat(Crossover(FILTER_HIGH_PASS, 2, 0, 11)));
    EXPECT_FALSE(IsFlat(Crossover(FILTER_LOW_PASS, 2, 0, 29999)));
}

TEST(FilterCurve, CrossoverLevelsAroundTheCutoff)
{
    // Levels at 980.3 and 1013.4 Hz for a 1 kHz cutoff: about -6 dB for
    // Linkwitz-Riley, about -3 dB for Butterworth and Bessel, except the 12 dB
    // Bessel high-pass, whose coefficients put it near -1.4 dB.
    const struct { int type, family, slope; double at980, at1013; } cases[] = {
        {FILTER_HIGH_PASS, 0, 0, -6.195, -5.906}, {FILTER_LOW_PASS, 0, 0, -5.849, -6.137},
        {FILTER_HIGH_PASS, 0, 1, -6.249, -5.814}, {FILTER_LOW_PASS, 0, 1, -5.730, -6.161},
        {FILTER_HIGH_PASS, 0, 2, -6.302, -5.721}, {FILTER_LOW_PASS, 0, 2, -5.611, -6.184},
        {FILTER_HIGH_PASS, 0, 3, -6.341, -5.170}, {FILTER_LOW_PASS, 0, 3, -4.957, -6.096},
        {FILTER_HIGH_PASS, 1, 0, -1.485, -1.324}, {FILTER_LOW_PASS, 1, 0, -2.894, -3.092},
        {FILTER_HIGH_PASS, 1, 1, -2.977, -2.741}, {FILTER_LOW_PASS, 1, 1, -2.884, -3.101},
        {FILTER_HIGH_PASS, 1, 2, -2.978, -2.752}, {FILTER_LOW_PASS, 1, 2, -2.833, -3.051},
        {FILTER_HIGH_PASS, 1, 3, -3.172, -2.933}, {FILTER_LOW_PASS, 1, 3, -2.891, -3.096},
        {FILTER_HIGH_PASS, 2, 0, -3.151, -2.861}, {FILTER_LOW_PASS, 2, 0, -2.805, -3.092},
        {FILTER_HIGH_PASS, 2, 1, -3.277, -2.840}, {FILTER_LOW_PASS, 2, 1, -2.759, -3.187},
        {FILTER_HIGH_PASS, 2, 2, -3.366, -2.781}, {FILTER_LOW_PASS, 2, 2, -2.675, -3.244},
        {FILTER_HIGH_PASS, 2, 3, -3.782, -2.598}, {FILTER_LOW_PASS, 2, 3, -2.399, -3.523},
    };
    for (const auto& c : cases) {
        // The cut-off of 1000 Hz falls between the two grid points, so a high-pass reads lower at
        // 980.3 than at 1013.4 and a low-pass the other way round.
        const CFilter f = Crossover(c.type, c.family, c.slope, 1000);
        const auto& curve = f.GetCurve();
        // Adds the row's codes to any failure in this pass, which would otherwise not show which
        // crossover was wrong.
        SCOPED_TRACE(testing::Message() << "type " << c.type << " family " << c.family << " slope " << c.slope);
        EXPECT_NEAR(curve[k980], c.at980, 0.0005);
        EXPECT_NEAR(curve[k1013], c.at1013, 0.0005);
        // The pass band reads about 0 dB at the far end of the grid.
        EXPECT_NEAR(c.type == FILTER_HIGH_PASS ? curve[kLast] : curve[0], 0.0, 0.005);
        // The stop band falls by the slope's dB per octave, steeper for steeper slopes.
        const double stop = c.type == FILTER_HIGH_PASS ? curve[0] : curve[kLast];
        // The 12 dB low-pass sets this bound: from 1 kHz to 30 kHz is about 4.9 octaves, or
        // roughly -59 dB. The high-pass has about 6.6 octaves down to 10 Hz and falls further.
        EXPECT_LT(stop, -50.0);
    }
}

TEST(FilterCurve, CodesWithoutCoefficientsDrawFlat)
{
    // Each row has a family or slope outside the tables, below as well as above. Such a code must
    // give a flat line and never be used as an index.
    const struct { int type, family, slope; } cases[] = {
        {FILTER_HIGH_PASS, 3, 0}, {FILTER_HIGH_PASS, -1, 0}, {FILTER_LOW_PASS, 2, 4},
        {FILTER_LOW_PASS, 1, -1}, {FILTER_HIGH_PASS, 0, 255},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(IsFlat(Crossover(c.type, c.family, c.slope, 1000))) << c.family << " " << c.slope;
    // The gain is +12 dB, so a flat shelf here is due to the slope code alone.
    EXPECT_TRUE(IsFlat(Band(FILTER_LOW_SHELF, 1000, 420, 0, 2)));
    EXPECT_TRUE(IsFlat(Band(FILTER_HIGH_SHELF, 1000, 420, 0, -1)));
}

TEST(FilterCurve, UnknownTypeKeepsTheCurve)
{
    CFilter f = Band(FILTER_PEQ, 1000, 420, 95);
    // Has to be a copy: a reference would follow the filter and compare its curve with itself.
    const auto before = f.GetCurve();
    f.SetType(5);
    EXPECT_EQ(f.GetCurve(), before);
}

TEST(FilterCurve, DamagedValuesGiveFiniteCurves)
{
    // The cases use frequencies of zero, below zero and far above the grid's 30 kHz end, and gains
    // that are NaN, infinite or huge. Some filter kinds divide by or take logarithms of such
    // values, so one bad field could otherwise spread through a whole curve and into the channel's
    // sum.
    const CFilter cases[] = {
        Loaded({.type = FILTER_PEQ, .freq = 0, .gain = 6.0, .family = 2, .slope = 0}),
        Loaded({.type = FILTER_PEQ, .freq = -500, .gain = 6.0, .family = 2, .slope = 0}),
        Loaded({.type = FILTER_PEQ, .freq = 1000, .gain = NAN, .family = 2, .slope = 0}),
        Loaded({.type = FILTER_PEQ, .freq = 1000, .gain = 1e6, .family = 2, .slope = 0}),
        Loaded({.type = FILTER_LOW_SHELF, .freq = 0, .gain = 6.0, .family = 2, .slope = 1}),
        Loaded({.type = FILTER_HIGH_SHELF, .freq = 1000, .gain = INFINITY, .family = 2, .slope = 0}),
        Loaded({.type = FILTER_LOW_PASS, .freq = 0, .gain = 0.0, .family = 0, .slope = 3}),
        Loaded({.type = FILTER_LOW_PASS, .freq = -20, .gain = 0.0, .family = 1, .slope = 2}),
        Loaded({.type = FILTER_HIGH_PASS, .freq = 96000, .gain = 0.0, .family = 2, .slope = 1}),
        Loaded({.type = FILTER_HIGH_PASS, .freq = 2000000, .gain = 0.0, .family = 1, .slope = 3}),
    };
    for (const CFilter& f : cases)
        for (double v : f.GetCurve())
            ASSERT_TRUE(std::isfinite(v)) << f.GetType() << " " << f.GetFreq();
}
