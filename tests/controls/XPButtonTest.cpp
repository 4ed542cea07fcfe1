/*
 * Checks a picture button and a radio button by grabbing them as images and comparing pixels. The
 * expected pictures are loaded from BitmapStore under the numbers given to the button. A Panel of
 * a known colour lies behind each button, which shows where the button has drawn nothing.
 */
#include "controls/BitmapStore.h"
#include "controls/ButtonRadio.h"
#include "controls/XPButton.h"

#include <QImage>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace {

const QColor kParent(48, 54, 68);

struct Panel {
    QWidget parent;
    Panel()
    {
        Probe::FillWith(parent, {100, 60}, kParent);
    }
    QImage Grab() { return parent.grab().toImage(); }
};

}  // namespace

TEST(XPButton, DrawsNothingUntilAllThreePicturesAreSet)
{
    Panel p;
    auto* mute = new CXPButton(&p.parent, 1220);
    mute->setGeometry(10, 10, 23, 23);
    mute->SetOnBitmap(156);
    mute->SetOffBitmap(157);
    EXPECT_EQ(p.Grab().pixelColor(12, 12), kParent);
    mute->SetSpareBitmap(156);
    // Parent pixel (12, 12) is pixel (2, 2) of the button at (10, 10); at 23 x 23 the picture is
    // not scaled, so the coordinates agree.
    EXPECT_EQ(p.Grab().pixelColor(12, 12), BitmapStore::Load(157).toImage().pixelColor(2, 2));
}

TEST(XPButton, ShowsThePictureOfItsStateStretchedAndIgnoresClicks)
{
    Panel p;
    auto* mute = new CXPButton(&p.parent, 1220);
    mute->setGeometry(0, 0, 46, 46);
    mute->SetOnBitmap(156);
    mute->SetOffBitmap(157);
    mute->SetSpareBitmap(156);
    p.parent.show();
    const QImage off = BitmapStore::Load(157).toImage();
    const QImage on = BitmapStore::Load(156).toImage();
    ASSERT_EQ(off.size(), QSize(23, 23));
    // Equal pictures could not show which state is drawn.
    ASSERT_NE(off, on);
    const QImage expectOff = off.scaled(46, 46, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // QImage comparison includes the pixel format, hence the conversion. Doubling 23 to 46 without
    // smoothing repeats each pixel, so the match can be exact.
    EXPECT_EQ(mute->grab().toImage().convertToFormat(expectOff.format()), expectOff);

    QTest::mouseClick(mute, Qt::LeftButton);
    EXPECT_EQ(mute->GetState(), 0);
    mute->SetState(1);
    const QImage expectOn = on.scaled(46, 46, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(mute->grab().toImage().convertToFormat(expectOn.format()), expectOn);
}

TEST(ButtonRadio, WhiteLabelOverTheParentsBackground)
{
    Panel p;
    auto* radio = new CButtonRadio(&p.parent, 1319);
    radio->setText("Disable");
    radio->setGeometry(0, 0, 100, 20);
    const QImage img = p.Grab();
    EXPECT_EQ(img.pixelColor(98, 1), kParent); // no box of its own
    // Starts at column 20 to keep the indicator out of the count.
    EXPECT_GT(Probe::CountColour(img, QColor(255, 255, 255), QRect(20, 0, 80, 20)), 0);
}

TEST(ButtonRadio, UncheckedIsAnEmptyRingAndCheckedHasALightDot)
{
    Panel p;
    auto* radio = new CButtonRadio(&p.parent, 1321);
    radio->setGeometry(0, 0, 20, 20);
    QStyleOptionButton opt;
    opt.initFrom(radio);
    // Asks the button's own style where the ring lies, so the test follows its size.
    const QRect box = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, radio);
    const QPoint centre = box.center();
    auto lightness = [](QColor c) { return c.lightness(); };

    for (bool enabled : {true, false}) {
        radio->setEnabled(enabled);
        radio->setChecked(false);
        QImage img = p.Grab();
        EXPECT_EQ(img.pixelColor(centre), kParent) << enabled;
        // Counts light pixels on the row through the centre. The parent's lightness is (48 + 68) /
        // 2 = 58, well below 140, so background does not count.
        int ring = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            ring += lightness(img.pixelColor(x, centre.y())) > 140;
        EXPECT_GE(ring, 2) << enabled;  // both sides of the ring

        radio->setChecked(true);
        img = p.Grab();
        EXPECT_GT(lightness(img.pixelColor(centre)), 140) << enabled;
    }
}
