/*
 * Checks a drawn button's colours, caption shift and ampersand handling from grabbed images. Face
 * renders the button, and InkSpan reduces the image to the first and last column holding an exact
 * colour, so captions can be compared by position without knowing the font.
 */
#include "controls/XPStyleButton.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QImage Face(CXPStyleButton& b)
{
    return b.grab().toImage();
}

// Columns that hold a pixel of the given colour in rows above maxY.
QPair<int, int> InkSpan(const QImage& img, QColor ink, int maxY = 1000)
{
    // Both stay -1 if no pixel matches, so first >= 0 proves that the ink exists. Rows run from 0
    // to maxY - 1.
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < std::min(img.height(), maxY); ++y)
            if (img.pixelColor(x, y) == ink) {
                if (first < 0)
                    first = x;
                last = x;
            }
    return {first, last};
}

}  // namespace

TEST(XPStyleButton, SelectedAndUnselectedColours)
{
    CXPStyleButton b;
    b.resize(80, 24);
    b.setText("Input A");
    QImage img = Face(b);
    EXPECT_EQ(img.pixelColor(1, 1), QColor(0, 0, 255));
    EXPECT_GE(InkSpan(img, QColor(0, 0, 0)).first, 0);
    b.SetSelected(0);
    img = Face(b);
    EXPECT_EQ(img.pixelColor(1, 1), QColor(0, 0, 0));
    EXPECT_GE(InkSpan(img, QColor(255, 255, 255)).first, 0);

    // The first colour of each pair is for the selected state, the second for the unselected one,
    // which is current here.
    b.SetColors(QColor(207, 207, 215), QColor(128, 128, 128));
    b.SetTextColors(QColor(255, 0, 0), QColor(255, 255, 255));
    EXPECT_EQ(Face(b).pixelColor(1, 1), QColor(128, 128, 128));
    b.SetSelected(1);
    img = Face(b);
    EXPECT_EQ(img.pixelColor(1, 1), QColor(207, 207, 215));
    EXPECT_GE(InkSpan(img, QColor(255, 0, 0)).first, 0);
}

TEST(XPStyleButton, PressedCaptionMovesOneDownRight)
{
    CXPStyleButton b;
    b.resize(80, 24);
    b.setText("OK");
    b.show();
    const auto up = InkSpan(Face(b), QColor(0, 0, 0));
    QTest::mousePress(&b, Qt::LeftButton);
    // Grabbed while the mouse button is held. Both ends must move by one, so the caption shifts
    // without changing width: 30 to 49 becomes 31 to 50.
    const auto down = InkSpan(Face(b), QColor(0, 0, 0));
    QTest::mouseRelease(&b, Qt::LeftButton);
    EXPECT_EQ(down.first, up.first + 1);
    EXPECT_EQ(down.second, up.second + 1);
}

TEST(XPStyleButton, AmpersandUnderlinesTheNextCharacterAndIsNotShown)
{
    CXPStyleButton plain, marked;
    for (CXPStyleButton* b : {&plain, &marked})
        b->resize(100, 24);
    plain.setText("Search ID");
    marked.setText("&Search ID");
    const QImage a = Face(plain), b = Face(marked);
    EXPECT_NE(a, b); // the underline
    // The same glyphs above the underline: no ampersand is drawn.
    EXPECT_EQ(InkSpan(a, QColor(0, 0, 0), 14), InkSpan(b, QColor(0, 0, 0), 14));
}
