/*
 * Paints a group box and a progress bar into images and compares single pixels, so the tests hold
 * what is drawn and not just what the getters report. The group box tests share a helper that puts
 * a 200 by 80 box on a coloured parent, and the title edges and frame line reported by the box
 * tell them where to look. The progress tests set size, range and position before grabbing,
 * because an image shows the bar as it stood at that moment.
 */
#include "controls/GradientProgressCtrl.h"
#include "controls/SxGroupBox.h"

#include <QImage>

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace {

const QColor kParent(48, 54, 68);
const QColor kShadow(160, 160, 160);
const QColor kLight(255, 255, 255);

struct Dialog {
    QWidget parent;
    CSxGroupBox* box = new CSxGroupBox(&parent, 1311);
    Dialog()
    {
        Probe::FillWith(parent, {220, 100}, kParent);
        box->setGeometry(0, 0, 200, 80);
        box->setTitle("INPUT");
        box->setAlignment(Qt::AlignHCenter);
        box->SetTextColor(QColor(255, 255, 0), false);
    }
    QImage Grab() { return box->grab().toImage(); }
};

}  // namespace

TEST(SxGroupBox, CentredTitleLeavesAGapAsWideAsTheSpacedTitle)
{
    Dialog d;
    const int w = QFontMetrics(QFont(d.box->font())).horizontalAdvance(" INPUT "); // not the title font
    const QImage img = d.Grab();
    const int y = d.box->FrameLineY();
    EXPECT_EQ(y, 7);
    const int x1 = d.box->TitleLeft(), x2 = d.box->TitleRight();
    QFont title("Liberation Sans");
    title.setPixelSize(13);
    title.setBold(true);
    EXPECT_EQ(x2 - x1, QFontMetrics(title).horizontalAdvance(" INPUT "));
    // The widget's own font gives another width, so this fails if the gap stops following the
    // 13-pixel bold title font.
    EXPECT_NE(x2 - x1, w);
    EXPECT_EQ(x1, (200 - (x2 - x1)) / 2);
    EXPECT_EQ(img.pixelColor(x1, y), kShadow);
    EXPECT_EQ(img.pixelColor(x2, y), kShadow);
    for (int x = x1 + 1; x < x2; ++x)
        EXPECT_NE(img.pixelColor(x, y), kShadow) << x;
    EXPECT_EQ(img.pixelColor(x1 - 5, y), kShadow);
    EXPECT_EQ(img.pixelColor(x1 - 5, y + 1), kLight);
    // Etched on the left: the dark line outside the light one. On the right and
    // at the bottom the light line falls just outside the control.
    EXPECT_EQ(img.pixelColor(0, 40), kShadow);
    EXPECT_EQ(img.pixelColor(1, 40), kLight);
    // The box covers y 0 to 79, so a light line below this one would lie at y = 80 and is cut off.
    EXPECT_EQ(img.pixelColor(100, 79), kShadow);
    EXPECT_EQ(img.pixelColor(199, 40), kShadow);
}

TEST(SxGroupBox, TitleInTheTitleColourOnlyWhileEnabled)
{
    Dialog d;
    auto yellow = [&] { return Probe::CountColour(d.Grab(), QColor(255, 255, 0)); };
    EXPECT_GT(yellow(), 0);
    d.box->setEnabled(false);
    EXPECT_EQ(yellow(), 0);
    EXPECT_EQ(d.Grab().pixelColor(0, 40), kShadow);
}

TEST(SxGroupBox, LeftAndRightTitlesSitEightPixelsIn)
{
    Dialog d;
    d.box->setAlignment(Qt::AlignLeft);
    EXPECT_EQ(d.box->TitleLeft(), 8);
    d.box->setAlignment(Qt::AlignRight);
    EXPECT_EQ(d.box->TitleRight(), 192);
}

TEST(GradientProgressCtrl, RunsFromRedToBlueUpToThePosition)
{
    CGradientProgressCtrl bar;
    bar.resize(510, 10); // two pixels per colour step
    bar.SetRange(1, 250);
    const QColor face = bar.palette().color(QPalette::Button);

    QImage img = bar.grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 5), face);
    EXPECT_EQ(img.pixelColor(509, 5), face);

    bar.SetPos(250);
    img = bar.grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 5), QColor(255, 0, 0));
    // x = 255 lies in band 255 / 2 = 127, coloured (255 - 127, 0, 127); x = 509 lies in band 254.
    EXPECT_EQ(img.pixelColor(255, 5), QColor(128, 0, 127));
    EXPECT_EQ(img.pixelColor(509, 9), QColor(1, 0, 254));

    // Position 125 fills 125/250 of the bar: up to the band that holds x = 255.
    bar.SetPos(125);
    img = bar.grab().toImage();
    EXPECT_EQ(img.pixelColor(255, 5), QColor(128, 0, 127));
    // Band 127 covers x 254 and 255, so 256 is the first pixel left unfilled.
    EXPECT_EQ(img.pixelColor(256, 5), face);

    // Position 2 reaches x = 4, inside the third band.
    bar.SetPos(2);
    img = bar.grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 5), QColor(255, 0, 0));
    // 510 * 2 / 250 is 4.08, and the band over x 4 and 5 is painted whole in (255 - 2, 0, 2).
    EXPECT_EQ(img.pixelColor(5, 5), QColor(253, 0, 2));
    EXPECT_EQ(img.pixelColor(6, 5), face);
}

TEST(GradientProgressCtrl, OutsideTheRangeShowsTheButtonFace)
{
    CGradientProgressCtrl bar;
    bar.resize(120, 10);
    bar.SetRange(1, 250);
    // The lower limit 1 counts as empty too, and 251 shows the plain face rather than a full bar.
    for (int pos : {0, 1, 251}) {
        bar.SetPos(pos);
        const QImage img = bar.grab().toImage();
        EXPECT_EQ(img.pixelColor(0, 5), bar.palette().color(QPalette::Button)) << pos;
        EXPECT_EQ(img.pixelColor(119, 5), bar.palette().color(QPalette::Button)) << pos;
    }
}
