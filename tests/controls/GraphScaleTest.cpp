/*
 * Checks the graph's geometry as plain numbers, without a window. PlotRect takes the margins off
 * the client area, and the grid lines and labels are then placed from the plot it returns.
 * Positions are in client pixels, so they include the plot's offset of 35 and 10.
 */
#include "controls/GraphScale.h"

#include "model/DataDefine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The K480 form's graph: 602 x 168 dialog units of MS Sans Serif 8.
const CRect kClient(0, 0, 903, 273);

TEST(GraphScale, PlotLeavesTheMarginsAndNeedsRoom)
{
    EXPECT_EQ(GraphScale::PlotRect(kClient), CRect(35, 10, 893, 253));
    // The margins take 35 left and 10 each at top and right, and 20 below: a height of 30 leaves
    // nothing, though 55 columns remain.
    EXPECT_TRUE(GraphScale::PlotRect(CRect(0, 0, 100, 30)).IsRectEmpty());
    EXPECT_TRUE(GraphScale::PlotRect(CRect(0, 0, 0, 0)).IsRectEmpty());
}

TEST(GraphScale, GridRunsFromTheLeftEdgeToTheRightEdge)
{
    const CRect plot(35, 10, 635, 250);  // 600 x 240
    const auto x = GraphScale::GridX(plot);
    EXPECT_EQ(x.front(), 35);     // 10 Hz
    // Each decade holds nine lines (10, 20 to 90 Hz), so its first line is at index 0, 9, 18 or
    // 27.
    EXPECT_EQ(x[9], 172 + 35);    // 100 Hz
    EXPECT_EQ(x[18], 345 + 35);   // 1 kHz
    EXPECT_EQ(x[27], 517 + 35);   // 10 kHz
    EXPECT_EQ(x[28], 569 + 35);   // 20 kHz
    EXPECT_EQ(x.back(), 635);     // 30 kHz: the plot's right edge
    for (int i = 1; i <= GraphScale::kLevelLines; ++i)
        EXPECT_EQ(GraphScale::GridY(plot, i), 10 + 20 * i);
    // A height that 12 does not divide: the rows follow the level scale.
    const CRect form(35, 10, 893, 253);
    EXPECT_EQ(GraphScale::GridY(form, 4), 10 + GainToY(0, 243));
    // Row 3 of 12 lies at 3 x 243 / 12 = 60.75, cut to 60.
    EXPECT_EQ(GraphScale::GridY(form, 3), 10 + 60);
}

TEST(GraphScale, LabelsSitAtTheirOffsetsAtTheFormSize)
{
    const CRect plot = GraphScale::PlotRect(kClient);  // 858 x 243
    struct Expect {
        const char* text;
        int x;
        int y;
    };
    // The gaps differ (38, 40, 42, 44, 40, 34), so each height is listed rather than worked out
    // from the grid.
    const Expect level[] = {{"+20", 6, 5},   {"+10", 6, 43},  {"0dB", 6, 83}, {"-10", 6, 125},
                            {"-20", 6, 169}, {"-30", 6, 209}, {"-40", 6, 243}};
    const auto levels = GraphScale::LevelLabels(kClient, plot);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Compared as std::string, since comparing the char pointers would compare addresses.
        EXPECT_EQ(std::string(levels[i].text), level[i].text);
        EXPECT_EQ(levels[i].x, level[i].x) << level[i].text;
        EXPECT_EQ(levels[i].y, level[i].y) << level[i].text;
    }
    // W = 858, W / 3 = 286, labels on the plot's bottom edge.
    const Expect freq[] = {{"10", 30, 253},  {"20", 100, 253},  {"50", 201, 253},  {"100", 268, 253},
                           {"200", 342, 253}, {"500", 440, 253}, {"1K", 521, 253},  {"2K", 594, 253},
                           {"5K", 693, 253},  {"10K", 760, 253}, {"20K", 835, 253}, {"30K", 873, 253}};
    const auto freqs = GraphScale::FreqLabels(plot);
    for (std::size_t i = 0; i < freqs.size(); ++i) {
        EXPECT_EQ(std::string(freqs[i].text), freq[i].text);
        EXPECT_EQ(freqs[i].x, freq[i].x) << freq[i].text;
        EXPECT_EQ(freqs[i].y, freq[i].y) << freq[i].text;
    }
}

}  // namespace
