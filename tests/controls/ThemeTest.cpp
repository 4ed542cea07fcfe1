/*
 * Checks which fonts Theme returns for Windows face names and cell heights, and that BitmapStore
 * answers an unknown number with a null pixmap.
 */
#include "controls/BitmapStore.h"
#include "controls/Theme.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

TEST(Theme, MapsWindowsFaceNamesToMetricCompatibleFonts)
{
    EXPECT_EQ(Theme::Font("Arial", 16).family(), "Liberation Sans");
    EXPECT_EQ(Theme::Font("Times New Roman", 14).family(), "Liberation Serif");
    EXPECT_EQ(Theme::Font("MS Sans Serif", 8).pixelSize(), 11);
    EXPECT_EQ(Theme::Font("Microsoft Verdana", 12, true).family(), "Liberation Sans");
    EXPECT_TRUE(Theme::Font("Microsoft Verdana", 12, true).bold());
}

TEST(BitmapStore, UnknownNumberGivesNullPixmap)
{
    EXPECT_TRUE(BitmapStore::Load(99999).isNull());
}

TEST(Theme, CellHeightFontsFitTheirLines)
{
    for (int cell : {14, 16, 20}) {
        const QFont f = Theme::FontByCellHeight("Arial", cell, true);
        EXPECT_LE(QFontMetrics(f).height(), cell);
        // The size must also be the largest that fits: one pixel more has to overflow the cell, so
        // a font that is merely small enough fails.
        QFont bigger = f;
        bigger.setPixelSize(f.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(bigger).height(), cell);
    }
    // Not held to the dialog font's 11 pixels.
    EXPECT_GT(Theme::FontByCellHeight("MS Sans Serif", 20).pixelSize(), 11);
}
