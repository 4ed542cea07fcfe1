/*
 * Tests the bitmap fader alone in a small window, through mouse and key events. Positions map
 * linearly onto the travel of the thumb's centre, with the minimum at the top; a press on the
 * channel jumps there, a press on the thumb starts a drag. Mouse changes post a moving notice, a
 * release or a navigation key posts a moved one, so the tests deliver posted events before they
 * count.
 */
#include "controls/BitmapSlider.h"
#include "controls/BitmapStore.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A gain fader as the forms set it up: channel 141 (156 px high), thumb 142
// (26 px high) made transparent from its top-left pixel, margins 4, 0, 0, 2.
class BitmapSliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(100, 200);
        ASSERT_TRUE(fader.SetBitmapChannel(141, 0, false));
        ASSERT_TRUE(fader.SetBitmapThumb(142, 0, true, QColor(), 0, 0));
        fader.SetMargin(4, 0, 0, 2);
        fader.SetVertical(true);
        fader.SetRange(0, 460, false);
        fader.move(10, 10);
        window.show();
        // A widget has the focus only in an active window, so without the wait below the focus
        // checks would depend on timing.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Delivers the posted notices.
    static void Deliver() { QCoreApplication::processEvents(); }

    // The order matters: the fader is built with the window as its parent, and the spies on the
    // fader. Destruction runs backwards, so the fader leaves its parent before the window deletes
    // its children.
    QWidget window;
    CBitmapSlider fader{&window, 1031};
    QSignalSpy moving{&fader, &CBitmapSlider::BitmapSliderMoving};
    QSignalSpy moved{&fader, &CBitmapSlider::BitmapSliderMoved};
};

}  // namespace

TEST_F(BitmapSliderTest, TakesTheChannelBitmapsSizeAndMapsPositionsOntoTheTrack)
{
    EXPECT_EQ(fader.size(), QSize(26, 156));
    // track = 156 - 0 - 2 - 26 = 128; the minimum sits at the top.
    EXPECT_EQ(fader.Pos2Pixel(0), 13);
    EXPECT_EQ(fader.Pos2Pixel(460), 141);
    // Pixels refer to the thumb's centre, 13 below its top edge: 13 + 230 * 128 / 460 = 77.
    EXPECT_EQ(fader.Pos2Pixel(230), 77);
    EXPECT_EQ(fader.Pixel2Pos(13), 0);
    EXPECT_EQ(fader.Pixel2Pos(141), 460);
    EXPECT_EQ(fader.Pixel2Pos(77), 230);
    fader.SetPos(-5);
    EXPECT_EQ(fader.GetPos(), 0);
    fader.SetPos(461);
    EXPECT_EQ(fader.GetPos(), 460);
}

TEST_F(BitmapSliderTest, ThumbIsTransparentAroundItsCap)
{
    fader.SetPos(0);
    const QImage shot = fader.grab().toImage();
    // The thumb's corner shows the channel, not the key colour.
    EXPECT_NE(shot.pixelColor(4, 0), QColor(255, 0, 255));
    // x = 4 is the left margin, so this pixel lies under the thumb's top-left corner.
    EXPECT_EQ(shot.pixelColor(4, 0), BitmapStore::Load(141).toImage().pixelColor(4, 0));
}

TEST_F(BitmapSliderTest, ClickOnTheChannelJumpsAndNotifiesWhenPosted)
{
    fader.SetPos(0);
    QTest::mousePress(&fader, Qt::LeftButton, {}, QPoint(13, 109));
    // (109 - 13) * 460 / 128 = 345, which maps back to 109 exactly.
    EXPECT_EQ(fader.GetPos(), fader.Pixel2Pos(109));
    EXPECT_EQ(fader.Pos2Pixel(fader.GetPos()), 109); // the thumb centre is on the pointer
    EXPECT_TRUE(fader.hasFocus());
    Deliver();
    ASSERT_EQ(moving.count(), 1);
    EXPECT_EQ(moving[0][0].toInt(), 1031);
    EXPECT_EQ(moving[0][1].toInt(), fader.GetPos());
    QTest::mouseRelease(&fader, Qt::LeftButton, {}, QPoint(13, 109));
    Deliver();
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][1].toInt(), fader.GetPos());
}

TEST_F(BitmapSliderTest, DragOnTheThumbKeepsWhereItWasCaughtAndStopsAtTheEnds)
{
    fader.SetPos(230); // centre at 77
    QTest::mousePress(&fader, Qt::LeftButton, {}, QPoint(13, 85));
    Deliver();
    EXPECT_EQ(fader.GetPos(), 230); // caught 8 px below the centre: no jump
    EXPECT_EQ(moving.count(), 0);
    QTest::mouseMove(&fader, QPoint(13, 95));
    Deliver();
    // The pointer stays 8 pixels below the centre: 95 - 8 = 87.
    EXPECT_EQ(fader.GetPos(), fader.Pixel2Pos(87));
    QTest::mouseMove(&fader, QPoint(13, -5));
    Deliver();
    EXPECT_EQ(fader.GetPos(), 0);
    QTest::mouseMove(&fader, QPoint(13, 185));
    Deliver();
    EXPECT_EQ(fader.GetPos(), 460);
    for (const QList<QVariant>& notice : moving) {
        EXPECT_GE(notice[1].toInt(), 0);
        EXPECT_LE(notice[1].toInt(), 460);
    }
    // One notice for each of the three moves; the press on the thumb added none.
    EXPECT_EQ(moving.count(), 3);
    EXPECT_EQ(moving.last()[1].toInt(), 460);
    QTest::mouseRelease(&fader, Qt::LeftButton, {}, QPoint(13, 185));
}

TEST_F(BitmapSliderTest, NavigationKeysResendThePositionWithoutMovingTheThumb)
{
    fader.SetPos(100);
    fader.setFocus();
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                        Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(&fader, key);
    // A letter is no navigation key and adds no notice, hence eight for nine key presses.
    QTest::keyClick(&fader, Qt::Key_A);
    Deliver();
    ASSERT_EQ(moved.count(), 8);
    for (const QList<QVariant>& notice : moved)
        EXPECT_EQ(notice[1].toInt(), 100);
    EXPECT_EQ(fader.GetPos(), 100);
    EXPECT_EQ(moving.count(), 0);
}

TEST_F(BitmapSliderTest, NoticesArePosted)
{
    fader.setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // sendEvent runs the handler at once and does not turn the event loop, so a notice counted
    // right after it would have been emitted directly.
    QApplication::sendEvent(&fader, &key);
    EXPECT_EQ(moved.count(), 0); // queued behind the key's own handling
    Deliver();
    EXPECT_EQ(moved.count(), 1);
}

TEST_F(BitmapSliderTest, WithoutNotifyTheReleaseSendsNothing)
{
    fader.SetNotify(false);
    QTest::mouseClick(&fader, Qt::LeftButton, {}, QPoint(13, 40));
    Deliver();
    EXPECT_EQ(moving.count(), 1);
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(BitmapSliderTest, DisabledFaderTakesNoInput)
{
    fader.Enable(false);
    QTest::mouseClick(&fader, Qt::LeftButton, {}, QPoint(13, 40));
    Deliver();
    EXPECT_EQ(moving.count(), 0);
    EXPECT_EQ(fader.GetPos(), 0);
}

TEST_F(BitmapSliderTest, EmptyRangeOrTrackDoesNotDivideByZero)
{
    // A single position leaves a span of 0 to divide by; the thumb then rests at the top.
    fader.SetRange(5, 5);
    EXPECT_EQ(fader.Pos2Pixel(5), 13);
    QTest::mouseClick(&fader, Qt::LeftButton, {}, QPoint(13, 100));
    EXPECT_EQ(fader.GetPos(), 5);
    // A thumb as tall as a channel-less fader leaves no track.
    CBitmapSlider bare;
    bare.resize(20, 26);
    ASSERT_TRUE(bare.SetBitmapThumb(142));
    bare.SetRange(0, 10);
    EXPECT_EQ(bare.Pixel2Pos(20), 0);
}

TEST_F(BitmapSliderTest, UnknownBitmapFails)
{
    EXPECT_FALSE(fader.SetBitmapChannel(99999));
    EXPECT_TRUE(fader.SetBitmapChannel(0));
}

TEST(BitmapSliderFreq, FrequencyModeOnItsOwnLogScale)
{
    CBitmapSlider fader;
    fader.SetRange(0, 240);
    // The scale runs backwards, with high frequencies at low positions, and values outside 10 to
    // 30000 go to the nearer end. 30000 lands on 1, though position 0 also reads back as 30000, so
    // the two conversions are not exact inverses.
    const std::pair<int, int> toPos[] = {{10, 240}, {25, 220}, {1000, 102}, {30000, 1}, {5, 240}, {0, 240}, {-40, 240},
                                         {99999, 0}};
    for (auto [hz, pos] : toPos) {
        fader.SetFreqPos(hz);
        EXPECT_EQ(fader.GetPos(), pos) << hz;
    }
    fader.SetPos(0);
    EXPECT_EQ(fader.GetFreqPos(), 30000);
    fader.SetPos(240);
    EXPECT_EQ(fader.GetFreqPos(), 10);
}

TEST_F(BitmapSliderTest, KeyOnAFrequencyFaderHandsBackTheFrequencySet)
{
    fader.SetRange(0, 240);
    fader.SetFreqPos(1000);
    fader.setFocus();
    QTest::keyClick(&fader, Qt::Key_Up);
    Deliver();
    ASSERT_EQ(moved.count(), 1);
    // Position 102 by itself would read back as 998. The fader keeps the frequency it was given,
    // so a key that moves nothing does not shift the value.
    EXPECT_EQ(fader.GetFreqPos(), 1000); // not 998
    // Once the user moves it, the scale speaks.
    QTest::mouseClick(&fader, Qt::LeftButton, {}, QPoint(13, 20));
    // A mouse move drops the kept frequency. Steps count from the other end of the range, hence
    // 240 - position.
    EXPECT_EQ(fader.GetFreqPos(), FreqScale::StepToFreq(240 - fader.GetPos()));
}
