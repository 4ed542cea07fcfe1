/*
 * Checks the shared tables and scale functions that the curves and graph handles rely on. The
 * frequency table supplies the plot's grid, the two Q tables turn a Q into a bandwidth index, and
 * the scale functions map gain and frequency to pixels and back. The tests pin chosen values, then
 * the rules that hold between entries, and finally what out-of-range or non-finite input gives.
 */
#include "model/DataDefine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FreqTable, ElementZeroIsNotAGridPointAndTellingPointsHold)
{
    // There are 241 grid points plus the unused element 0, so grid point k is at index k + 1.
    // Indexing with k alone would shift a curve by one point.
    EXPECT_EQ(g_FreqTable.size(), 242u);
    EXPECT_EQ(g_FreqTable[0], 0.0);
    const struct { int k; double hz; } points[] = {
        {0, 10.0}, {1, 10.3}, {2, 10.7}, {3, 11.0}, {69, 99.0}, {70, 102.4},
        {138, 980.3}, {139, 1013.4}, {229, 20159.2}, {239, 28104.3}, {240, 30000.0},
    };
    for (const auto& p : points)
        EXPECT_EQ(g_FreqTable[p.k + 1], p.hz) << "grid point " << p.k;
}

TEST(FreqTable, RisesByAConstantRatioAndEndsWithTheLargestStep)
{
    // The ratio is about 1.0338, or 69.3 points per decade. Entries are rounded to tenths, which
    // matters most at the low end: 10.7 / 10.3 is 1.0388, hence the tolerance of 0.01.
    const double ratio = std::pow(10.0, 1 / 69.3);
    double largest = 0;
    // The loop leaves out the step into the last point, which breaks the ratio: 30000.0 / 28104.3
    // is about 1.067.
    for (int k = 1; k < FREQ_POINTS - 1; ++k) {
        EXPECT_NEAR(g_FreqTable[k + 1] / g_FreqTable[k], ratio, 0.01) << k;
        largest = std::max(largest, g_FreqTable[k + 1] - g_FreqTable[k]);
        // No grid point on a round frequency.
        for (double round : {100.0, 1000.0, 10000.0, 20000.0})
            EXPECT_NE(g_FreqTable[k + 1], round);
    }
    // The last step is 30000.0 - 28104.3 = 1895.7 Hz, wider than the steps before it because the
    // grid is made to end on 30 kHz.
    EXPECT_GT(g_FreqTable[241] - g_FreqTable[240], largest);
}

TEST(QTables, TellingEntriesAndCoarseIsEveryFifthFine)
{
    EXPECT_EQ(g_QTableFine[0], 28.852);
    EXPECT_EQ(g_QTableFine[5], 14.424);
    EXPECT_EQ(g_QTableFine[89], 1.508);
    EXPECT_EQ(g_QTableFine[90], 1.492);
    EXPECT_EQ(g_QTableFine[95], 1.414);
    EXPECT_EQ(g_QTableFine[195], 0.667);
    EXPECT_EQ(g_QTableFine[295], 0.404);
    EXPECT_EQ(g_QTableCoarse[1], 14.424);
    EXPECT_EQ(g_QTableCoarse[19], 1.414);
    EXPECT_EQ(g_QTableCoarse[39], 0.667);
    EXPECT_EQ(g_QTableCoarse[59], 0.404);
    for (int i = 0; i < QTABLE_COARSE_SIZE; ++i)
        EXPECT_EQ(g_QTableCoarse[i], g_QTableFine[5 * i]) << i;
    // The entries must fall strictly, because the search takes the first one at or below Q. With
    // two equal entries the second could never select itself.
    for (int i = 1; i < QTABLE_FINE_SIZE; ++i)
        EXPECT_LT(g_QTableFine[i], g_QTableFine[i - 1]) << i;
}

TEST(QSearch, PicksTheFirstEntryAtOrBelowQ)
{
    // 1.5 lies between fine entries 89 (1.508) and 90 (1.492), so it gives 90, and coarse 18 since
    // 5 * 18 = 90. A Q below the last entry gives the last index, and one above the first gives 0.
    const struct { double q; int fine; int coarse; } cases[] = {
        {28.852, 0, 0}, {0.404, 295, 59}, {1.414, 95, 19}, {1.5, 90, 18}, {10.0, 10, 2},
        {14.424, 5, 1}, {0.3, 295, 59}, {100.0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QToBandwidthIndexFine(c.q), c.fine) << c.q;
        EXPECT_EQ(QToBandwidthIndexCoarse(c.q), c.coarse) << c.q;
    }
    // Every entry selects itself.
    for (int i = 0; i < QTABLE_FINE_SIZE; ++i)
        EXPECT_EQ(QToBandwidthIndexFine(g_QTableFine[i]), i);
    for (int i = 0; i < QTABLE_COARSE_SIZE; ++i)
        EXPECT_EQ(QToBandwidthIndexCoarse(g_QTableCoarse[i]), i);
}

TEST(GraphScale, GainToYAndBack)
{
    // The odd and tiny heights check that both plot edges are hit exactly, whatever the rounding
    // in between.
    for (int h : {1, 7, 100, 168, 273, 300, 301, 599}) {
        EXPECT_EQ(GainToY(20, h), 0) << h;
        EXPECT_EQ(GainToY(-40, h), h) << h;
        EXPECT_DOUBLE_EQ(YToGain(0, h), 20.0);
        EXPECT_DOUBLE_EQ(YToGain(h, h), -40.0);
    }
    // The scale is linear over 60 dB from +20 down to -40, y = (20 - gain) * h / 60: 15 dB gives 5
    // * 5 = 25. At -0.1 dB the result is 100.5, which becomes 101.
    EXPECT_EQ(GainToY(15, 300), 25);
    EXPECT_EQ(GainToY(0, 300), 100);
    EXPECT_EQ(GainToY(-30, 300), 250);
    EXPECT_EQ(GainToY(-0.1, 300), 101);
    // Unrounded: the top drag limit h / 11 of a 300 px plot is 14.6 dB.
    EXPECT_NEAR(YToGain(27, 300), 14.6, 1e-12);
    // Above +20 dB the pixel lies above the plot.
    EXPECT_LT(GainToY(30, 300), 0);
}

TEST(GraphScale, FreqToXTruncatesAndReachesTheRightEdgeForEveryWidth)
{
    // The scale is logarithmic from 10 Hz to 30 kHz: 100 Hz is at 600 * log10(10) / log10(3000) =
    // 172.56, cut to 172.
    const struct { double hz; int x; } cases[] = {
        {10, 0}, {100, 172}, {1000, 345}, {10000, 517}, {20000, 569}, {30000, 600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FreqToX(c.hz, 600), c.x) << c.hz;
    // Because the result is truncated, a rounding error just below w would lose the last pixel, so
    // a wide range of widths is tried.
    for (int w = 1; w <= 2000; ++w) {
        ASSERT_EQ(FreqToX(30000, w), w) << w;
        ASSERT_EQ(FreqToX(10, w), 0) << w;
    }
    EXPECT_LT(FreqToX(5, 600), 0);
    // A damaged frequency of 0 or below counts as 1 Hz instead of -inf or NaN.
    EXPECT_EQ(FreqToX(0, 600), FreqToX(1, 600));
    EXPECT_EQ(FreqToX(-5, 600), FreqToX(1, 600));
    EXPECT_EQ(FreqToX(std::nan(""), 600), FreqToX(1, 600));
}

TEST(GraphScale, DamagedValuesLeaveRoomForThePlotOffsets)
{
    // Handles and curves add their offsets to these pixels.
    const int room = std::numeric_limits<int>::max() / 2;
    EXPECT_GT(FreqToX(INFINITY, 600), 600);
    EXPECT_LT(FreqToX(INFINITY, 600), room);
    EXPECT_LT(GainToY(1e300, 300), 0);
    EXPECT_GT(GainToY(1e300, 300), -room);
    EXPECT_LT(GainToY(-INFINITY, 300), room);
}

TEST(GraphScale, XToFreqTruncatesToWholeHertz)
{
    EXPECT_EQ(XToFreq(1, 600), 10);
    // Half the width is the geometric middle, 10 * sqrt(3000) = 547.7, cut to 547. Far left of the
    // plot the frequency falls below 1 Hz and truncates to 0.
    EXPECT_EQ(XToFreq(300, 600), 547);
    for (int w = 1; w <= 2000; ++w) {
        ASSERT_EQ(XToFreq(0, w), 10) << w;
        ASSERT_EQ(XToFreq(w, w), 30000) << w;
    }
    EXPECT_EQ(XToFreq(-100000, 600), 0);
}

TEST(DataDefine, TextsAndDeviceIdTable)
{
    EXPECT_EQ(g_strDeviceIdent, "QJ_P_V1.0");
    EXPECT_EQ(g_strType24, "T24A");
    EXPECT_EQ(g_strType36, "T36A");
    EXPECT_EQ(g_strType48, "T48A");
    EXPECT_EQ(g_strType26, "T26A");
    EXPECT_EQ(g_DeviceIdTable.size(), 250u);
}

TEST(DataDefine, TruncToIntIsDefinedForEveryDouble)
{
    EXPECT_EQ(TruncToInt(2.9), 2);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    // A plain cast of NaN or an out-of-range double to int is undefined in C++, so these inputs
    // need fixed results: 0 for NaN and the nearest int limit otherwise.
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
    EXPECT_EQ(TruncToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncToInt(-INFINITY), std::numeric_limits<int>::min());
}
