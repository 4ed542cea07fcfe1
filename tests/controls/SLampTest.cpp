/*
 * Checks an eight-segment level meter through both its lit flags and the pixels it paints. Meter
 * sizes the lamp and calls Init; each colour check then grabs a new picture and samples it, with
 * segment 0 at the bottom. The level codes are judged by whether a segment differs from the
 * background colour.
 */
#include "controls/SLamp.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// A meter 94 px high: segments of (94 - 14) / 8 = 10 px with 2 px gaps.
struct Meter {
    CSLamp lamp;
    Meter()
    {
        lamp.resize(12, 94);
        lamp.Init();
    }
    // Segments are 12 px apart including the gap, so segment 0 starts at y 84 and segment 7 at y
    // 0; the sample is taken halfway down.
    QColor SegmentColour(int i)
    {
        const QImage img = lamp.grab().toImage();
        const int top = 94 - 10 - i * 12;
        return img.pixelColor(6, top + 5);
    }
};

const QColor kBack(76, 85, 118);

}  // namespace

TEST(SLamp, LaysOutTenPixelSegmentsInA94PixelMeter)
{
    Meter m;
    EXPECT_EQ(m.lamp.SegmentHeight(), 10);
    const QImage img = m.lamp.grab().toImage();
    // Bottom segment spans y 84..93, inset one pixel at the top and the sides.
    EXPECT_EQ(img.pixelColor(6, 93), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(6, 85), QColor(0, 255, 0));
    EXPECT_EQ(img.pixelColor(6, 84), kBack);
    EXPECT_EQ(img.pixelColor(0, 90), kBack);
    EXPECT_EQ(img.pixelColor(11, 90), kBack);
    EXPECT_EQ(img.pixelColor(6, 83), kBack); // the gap
}

TEST(SLamp, NewMeterShowsFull)
{
    Meter m;
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(m.lamp.IsLit(i));
    EXPECT_EQ(m.SegmentColour(7), QColor(255, 0, 0));
    EXPECT_EQ(m.SegmentColour(6), QColor(255, 255, 0));
    EXPECT_EQ(m.SegmentColour(0), QColor(0, 255, 0));
}

TEST(SLamp, LevelCodesLightSegments)
{
    struct Case {
        int level;
        const char* lit; // segment 0 first
    };
    // Codes 1 to 7 light that many segments from the bottom, and 8 lights no more than 7. Codes 16
    // to 23 light code - 16 segments plus the top one: 22 gives six and the top, 23 all eight. The
    // -1 lights everything.
    const Case cases[] = {
        {0, "00000000"},  {1, "10000000"},  {7, "11111110"},  {8, "11111110"},  {9, "11111111"},
        {10, "11111111"}, {12, "11111111"}, {15, "11111111"}, {16, "00000001"}, {17, "10000001"},
        {18, "11000001"}, {22, "11111101"}, {23, "11111111"}, {25, "11111111"}, {26, "11111111"},
        {-1, "11111111"},
    };
    Meter m;
    for (const Case& c : cases) {
        m.lamp.SetLevel(c.level);
        for (int i = 0; i < 8; ++i) {
            const bool want = c.lit[i] == '1';
            EXPECT_EQ(m.lamp.IsLit(i), want) << "level " << c.level << " segment " << i;
            EXPECT_EQ(m.SegmentColour(i) == kBack, !want) << "level " << c.level << " segment " << i;
        }
    }
}
