/*
 * Checks where a CFilter places its handles and how a drag changes its frequency, gain and
 * bandwidth. The helpers build a filter on a 600 by 300 plot with its change flag down, so a flag
 * seen later comes from the test's own steps. A drag is a BeginDrag on the handle followed by
 * DragEQHandle or DragXoverHandle, while the bandwidth test sets the m_bDrag flags by hand and
 * calls DragBandwidth alone. Pointer positions are whole pixels, so some expected frequencies go
 * through FreqToX and XToFreq first.
 */
#include "model/Filter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int W = 600, H = 300;
// Handle rectangles and pointer positions include this offset, while FreqToX and GainToY count
// from the plot's own corner.
constexpr int kLeft = 35, kTop = 10;

class FilterDrag : public testing::Test {
protected:
    // Gain index i stands for i * 0.1 - 30 dB, so 360 is +6 dB, 300 is 0 dB and 240 is -6 dB.
    // Bandwidth index 95 is 0.05 + 95 * 0.01 = 1.00 octave.
    static CFilter Band(int type, int freq, int gainIndex, int bandwidthIndex = 95)
    {
        CFilter f;
        f.SetGraphRect(CRect(0, 0, W, H));
        f.SetType(type);
        f.SetFreq(freq);
        f.SetGainIndex(gainIndex);
        f.SetBandwidthIndex(bandwidthIndex);
        f.SetChanged(0);
        return f;
    }

    static CFilter Crossover(int type, int freq)
    {
        CFilter f;
        f.SetEQBand(0);
        f.SetGraphRect(CRect(0, 0, W, H));
        f.SetType(type);
        f.SetFreq(freq);
        f.SetChanged(0);
        // One clearing moves a crossover's sent frequency by an octave at most and leaves the flag
        // up until it has arrived, so the clearing repeats.
        while (f.IsChanged())
            f.SetChanged(0);
        return f;
    }

    // Grabs the band handle at its centre and drags it to the plot position.
    static bool DragTo(CFilter& f, int plotX, int plotY)
    {
        // Grabbing the exact centre makes the grab offset zero, so the handle goes where the
        // pointer goes. Each call grabs afresh from where the last drag left the handle.
        f.BeginDrag(f.GetBandRect().CenterPoint());
        return f.DragEQHandle({plotX + kLeft, plotY + kTop});
    }
};

} // namespace

TEST_F(FilterDrag, EQHandleStaysHalfInsideThePlot)
{
    const CFilter atLeft = Band(FILTER_PEQ, 10, 360);
    EXPECT_EQ(atLeft.GetBandRect(), CRect(-8 + kLeft, GainToY(6, H) - 8 + kTop, 8 + kLeft, GainToY(6, H) + 8 + kTop));
    const CFilter atRight = Band(FILTER_PEQ, 30000, 360);
    EXPECT_EQ(atRight.GetBandRect().CenterPoint().x, W + kLeft);
    EXPECT_EQ(atRight.GetBandRect().Width(), 16);
    // +20 dB and above: the handle's top stays on the plot's top edge.
    const CFilter top = Band(FILTER_PEQ, 1000, 450);
    EXPECT_EQ(top.GetBandRect().top, 25 - 8 + kTop);
    CFilter high = Band(FILTER_PEQ, 1000, 300);
    // The gain scale shrinks with the plot, so here the handle's upper 8 px would rise above the
    // edge and the handle is pushed down instead.
    high.SetGraphRect(CRect(0, 0, W, 30));  // +15 dB lies 2 px below the top
    high.SetGainIndex(450);
    EXPECT_EQ(high.GetBandRect().top, kTop);
}

TEST_F(FilterDrag, BypassedHandleSitsOnTheZeroLine)
{
    CFilter f = Band(FILTER_PEQ, 1000, 360);
    f.SetBypass(1);
    const int zero = GainToY(0, H) + kTop;
    EXPECT_EQ(f.GetBandRect().CenterPoint().y, zero);
    // The bandwidth handles follow the stored gain: below for a boost.
    EXPECT_EQ(f.GetLeftBandwidthRect().CenterPoint().y, zero + 10);
    CFilter cut = Band(FILTER_PEQ, 1000, 240);
    EXPECT_EQ(cut.GetRightBandwidthRect().CenterPoint().y, cut.GetBandRect().CenterPoint().y - 10);
}

TEST_F(FilterDrag, BandwidthHandlesStandTheBandwidthEitherSide)
{
    const CFilter f = Band(FILTER_PEQ, 1000, 360, 95);
    // One octave either side of 1000 Hz is 1000 * 2 = 2000 Hz and 1000 / 2 = 500 Hz.
    const int xr = FreqToX(2000, W) + kLeft, xl = FreqToX(500, W) + kLeft;
    const int cy = f.GetBandRect().CenterPoint().y + 10;
    EXPECT_EQ(f.GetRightBandwidthRect(), CRect(xr - 4, cy - 4, xr + 4, cy + 4));
    EXPECT_EQ(f.GetLeftBandwidthRect(), CRect(xl - 4, cy - 4, xl + 4, cy + 4));
}

TEST_F(FilterDrag, CrossoverHandlesHangFromTheirLevels)
{
    // A crossover handle has its top edge, not its centre, on the level: +5 dB for this high-pass,
    // -1 dB for the low-pass that is off at 30000 Hz.
    const CFilter hp = Crossover(FILTER_HIGH_PASS, 1000);
    EXPECT_EQ(hp.GetBandRect(), CRect(FreqToX(1000, W) - 8 + kLeft, GainToY(5, H) + kTop,
                                      FreqToX(1000, W) + 8 + kLeft, GainToY(5, H) + 16 + kTop));
    const CFilter lpOff = Crossover(FILTER_LOW_PASS, 30000);
    EXPECT_EQ(lpOff.GetBandRect(), CRect(W - 8 + kLeft, GainToY(-1, H) + kTop, W + 8 + kLeft, GainToY(-1, H) + 16 + kTop));
    // Any right edge past the plot's edge puts the handle on the edge.
    const CFilter lpNear = Crossover(FILTER_LOW_PASS, 29000);
    EXPECT_EQ(lpNear.GetBandRect().left, W - 8 + kLeft);
    const CFilter hpOff = Crossover(FILTER_HIGH_PASS, 10);
    EXPECT_EQ(hpOff.GetBandRect().left, -8 + kLeft);
    // Frequencies above 30 kHz (damaged) stay on the edge too.
    CFilter above = Crossover(FILTER_LOW_PASS, 30000);
    above.SetFreq(50000);
    EXPECT_EQ(above.GetBandRect().left, W - 8 + kLeft);
}

TEST_F(FilterDrag, EQDragClampsToThePlot)
{
    CFilter f = Band(FILTER_PEQ, 1000, 360);
    // At this height a pixel is 0.2 dB and row 250 is -30 dB, so row 27 is -30 + 223 * 0.2 = 14.6
    // dB.
    EXPECT_TRUE(DragTo(f, 300, -500));
    EXPECT_EQ(f.GetFreq(), XToFreq(300, W));
    EXPECT_EQ(f.GetGainIndex(), 446);  // y = h / 11 = 27 px: +14.6 dB
    EXPECT_EQ(f.GetGainText(), "14.6");
    EXPECT_EQ(f.IsChanged(), 1);
    EXPECT_TRUE(DragTo(f, 300, 5000));
    EXPECT_EQ(f.GetGainIndex(), 0);  // y = 5h / 6 = 250 px: -30 dB
    EXPECT_TRUE(DragTo(f, 5000, 100));
    EXPECT_EQ(f.GetFreq(), 30000);
    EXPECT_TRUE(DragTo(f, -5000, 100));
    EXPECT_EQ(f.GetFreq(), 10);
    // The curve follows the drag.
    const CFilter expected = Band(FILTER_PEQ, 10, 300);
    // Row 100 is the 0 dB line, 150 px above row 250, hence index 300 in the expected band.
    EXPECT_EQ(f.GetCurve(), expected.GetCurve());
}

TEST_F(FilterDrag, EQDragSnapsGainAndKeepsTheBypassInvariant)
{
    CFilter f = Band(FILTER_PEQ, 1000, 360);
    const CPoint grab = f.GetBandRect().CenterPoint();
    f.BeginDrag({grab.x + 3, grab.y - 2});  // grabbed off-centre
    // The pointer keeps its grab offset of (3, -2), so the handle's centre lands exactly on the
    // zero line.
    EXPECT_TRUE(f.DragEQHandle({FreqToX(1000, W) + kLeft + 3, GainToY(0, H) + kTop - 2}));
    EXPECT_EQ(f.GetGainIndex(), 300);
    EXPECT_EQ(f.GetBypass(), 1);
    // The result is the frequency of the pixel column, which need not be 1000 again.
    EXPECT_EQ(f.GetFreq(), XToFreq(FreqToX(1000, W), W));
    // One pixel up: 0.2 dB on a 300 px plot, bypass cleared.
    EXPECT_TRUE(f.DragEQHandle({FreqToX(1000, W) + kLeft + 3, GainToY(0, H) + kTop - 3}));
    EXPECT_EQ(f.GetGainIndex(), 302);
    EXPECT_EQ(f.GetGain(), 302 * 0.1 - 30);
    EXPECT_EQ(f.GetBypass(), 0);
}

TEST_F(FilterDrag, EQDragToTheSamePlaceReportsNoChange)
{
    CFilter f = Band(FILTER_PEQ, 1000, 360);
    f.BeginDrag(f.GetBandRect().CenterPoint());
    ASSERT_TRUE(f.DragEQHandle({400 + kLeft, 80 + kTop}));
    // With the flag lowered between two identical moves, a flag raised by the second would show.
    f.SetChanged(0);
    const auto curve = f.GetCurve();
    EXPECT_FALSE(f.DragEQHandle({400 + kLeft, 80 + kTop}));
    EXPECT_EQ(f.IsChanged(), 0);
    EXPECT_EQ(f.GetCurve(), curve);
}

TEST_F(FilterDrag, LowShelfStopsAt20kHz)
{
    CFilter shelf = Band(FILTER_LOW_SHELF, 1000, 360);
    // Column W reads as 30000 Hz, which the high shelf accepts and the low shelf does not.
    DragTo(shelf, W, 100);
    EXPECT_EQ(shelf.GetFreq(), 20000);
    CFilter high = Band(FILTER_HIGH_SHELF, 1000, 360);
    DragTo(high, W, 100);
    EXPECT_EQ(high.GetFreq(), 30000);
}

TEST_F(FilterDrag, BandwidthDragFollowsTheGrabbedHandle)
{
    CFilter f = Band(FILTER_PEQ, 1000, 360, 95);
    // The grabbed side decides which way octaves are measured from the centre frequency: log2(4000
    // / 1000) = 2 here.
    f.m_bDrag[HANDLE_RIGHT] = 1;
    EXPECT_TRUE(f.DragBandwidth({FreqToX(4000, W) + kLeft, 0}));
    EXPECT_NEAR(f.GetBandwidth(), 1.99, 0.015);  // two octaves, to the pixel
    EXPECT_EQ(f.IsChanged(), 1);
    EXPECT_TRUE(f.DragBandwidth({W + 500 + kLeft, 0}));
    EXPECT_EQ(f.GetBandwidthText(), "3.00");
    // On the centre frequency the distance is zero octaves, which is held to the narrowest
    // bandwidth.
    EXPECT_TRUE(f.DragBandwidth({FreqToX(1000, W) + kLeft, 0}));
    EXPECT_EQ(f.GetBandwidthText(), "0.05");

    f.m_bDrag[HANDLE_RIGHT] = 0;
    f.m_bDrag[HANDLE_LEFT] = 1;
    EXPECT_TRUE(f.DragBandwidth({FreqToX(250, W) + kLeft, 0}));
    EXPECT_NEAR(f.GetBandwidth(), 2.0, 0.015);
    // Far left of the plot the pointer reads 0 Hz: the widest bandwidth.
    EXPECT_TRUE(f.DragBandwidth({-100000, 0}));
    EXPECT_EQ(f.GetBandwidthText(), "3.00");
    // The widest index is (3.00 - 0.05) / 0.01 = 295.
    EXPECT_EQ(f.GetBandwidthIndex(), 295);

    // Coarse steps in Q mode 2.
    f.SetQMode(2);
    f.DragBandwidth({FreqToX(333, W) + kLeft, 0});
    const double steps = f.GetBandwidth() / 0.05;
    EXPECT_NEAR(steps, std::round(steps), 1e-9);
    // The step at or below the pointer's octaves.
    const double octaves = std::log2(1000.0 / XToFreq(FreqToX(333, W), W));
    EXPECT_LE(f.GetBandwidth(), octaves);
    EXPECT_GT(f.GetBandwidth() + 0.05, octaves);

    // Neither handle grabbed: nothing changes.
    f.m_bDrag[HANDLE_LEFT] = 0;
    f.SetChanged(0);
    const double before = f.GetBandwidth();
    // The result is true although nothing changed, so it cannot be read as a change report the way
    // DragEQHandle's can.
    EXPECT_TRUE(f.DragBandwidth({0, 0}));
    EXPECT_EQ(f.GetBandwidth(), before);
    EXPECT_EQ(f.IsChanged(), 0);
}

TEST_F(FilterDrag, CrossoverDragStopsAtTheOtherCrossover)
{
    CFilter hp = Crossover(FILTER_HIGH_PASS, 1000);
    CFilter lp = Crossover(FILTER_LOW_PASS, 5000);
    // The limit is the other crossover's frequency: an upper bound for a high-pass, a lower bound
    // for a low-pass. The pointer's y stays on the handle, so the move is purely horizontal.
    auto drag = [](CFilter& f, int plotX, int limit) {
        f.BeginDrag(f.GetBandRect().CenterPoint());
        return f.DragXoverHandle({plotX + kLeft, f.GetBandRect().CenterPoint().y}, limit);
    };
    EXPECT_TRUE(drag(hp, FreqToX(10000, W), lp.GetFreq()));
    EXPECT_EQ(hp.GetFreq(), 5000);
    EXPECT_EQ(hp.IsChanged(), 1);
    EXPECT_TRUE(drag(lp, FreqToX(100, W), hp.GetFreq()));
    EXPECT_EQ(lp.GetFreq(), 5000);
    EXPECT_TRUE(drag(lp, W + 50, hp.GetFreq()));
    EXPECT_EQ(lp.GetFreq(), 30000);
    EXPECT_EQ(lp.GetCurve(), Crossover(FILTER_LOW_PASS, 30000).GetCurve());  // off: flat
    EXPECT_TRUE(drag(hp, -50, lp.GetFreq()));
    EXPECT_EQ(hp.GetFreq(), 10);
    for (double v : hp.GetCurve())
        EXPECT_EQ(v, 0.0);
    // A step onto the same whole frequency reports nothing.
    hp.SetFreq(XToFreq(300, W));
    // A limit of 30000 leaves the high-pass free, so the false comes from the unchanged frequency
    // alone.
    EXPECT_FALSE(drag(hp, 300, 30000));
    // Only the two crossover types move.
    CFilter band = Crossover(FILTER_PEQ, 1000);
    EXPECT_FALSE(drag(band, 400, 30000));
    EXPECT_EQ(band.GetFreq(), 1000);
}
