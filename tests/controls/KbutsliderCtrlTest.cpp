/*
 * Checks a rotary knob in two stages: first its arithmetic between value, angle, pointer offset
 * and frequency, through static functions and setters, then its behaviour under real mouse and key
 * events. Angles run clockwise from straight up, and the scale covers 230 degrees, from 245 over
 * the top to 115. The event tests use a fixture with an active window, and run the event loop
 * before counting signals, because the knob's notices may still be waiting in the queue.
 */
#include "controls/KbutsliderCtrl.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

TEST(Knob, ValueToMarkerAngle)
{
    // The angle is 245 + value * 230 / 240, less 360 once it passes 360, with the fraction cut.
    // Value 120 gives exactly 360 and stays there; 121 gives 360.96, which wraps to 0.
    const std::pair<int, int> cases[] = {{0, 245}, {60, 302}, {120, 360}, {121, 0}, {240, 115}};
    for (auto [value, angle] : cases)
        EXPECT_EQ(CKbutsliderCtrl::ValueToAngle(value, 0, 240), angle) << value;
    EXPECT_EQ(CKbutsliderCtrl::ValueToAngle(0, 0, 0), 245); // empty range
}

TEST(Knob, AngleToValue)
{
    // The way back also cuts: 300 is 55 degrees into the scale, and 55 * 240 / 230 = 57.4 gives
    // 57. Angles in the gap below go to the nearer end, 242 to 0 and 118 to 240, while 0 and 360
    // mean the same place.
    const std::pair<int, int> cases[] = {{300, 57}, {60, 182}, {242, 0}, {245, 0}, {118, 240}, {0, 120}, {360, 120}};
    for (auto [angle, value] : cases)
        EXPECT_EQ(CKbutsliderCtrl::AngleToValue(angle, 0, 240), value) << angle;
    EXPECT_EQ(CKbutsliderCtrl::AngleToValue(300, 0, 450), 107);
}

TEST(Knob, PointerAngleAndDeadZone)
{
    struct Case {
        int ox, oy, angle;
        bool dead;
    };
    // Offsets are from the centre with y growing downwards, so (0, -10) is straight up. For (5,
    // 10) the angle is 180 - 26.57 = 153.43, cut to 153.
    const Case cases[] = {
        {0, -10, 0, false},  {10, 0, 90, false},   {0, 10, 180, true},   {-10, 0, 270, false},
        {10, -10, 45, false}, {-10, 10, 225, true}, {10, 10, 135, true}, {5, 10, 153, true},
        {-5, 10, 206, true}, {10, 5, 116, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKbutsliderCtrl::PointToAngle(c.ox, c.oy), c.angle) << c.ox << "," << c.oy;
        EXPECT_EQ(CKbutsliderCtrl::InDeadZone(c.ox, c.oy), c.dead) << c.ox << "," << c.oy;
    }
    // The edge: exactly 60 degrees off straight down is outside.
    EXPECT_FALSE(CKbutsliderCtrl::InDeadZone(174, 100));
    // tan 60 degrees is about 1.732, so 173 across for 100 down is just inside the sector and 174
    // just outside.
    EXPECT_TRUE(CKbutsliderCtrl::InDeadZone(173, 100));
    EXPECT_FALSE(CKbutsliderCtrl::InDeadZone(0, 0));
}

TEST(Knob, FrequencyModeHandsBackTheFrequencySet)
{
    CKbutsliderCtrl knob;
    knob.SetRange(0, 240);
    knob.SetFreq(1000);
    // The scale is logarithmic from 10 to 30000 Hz: 240 * ln(100) / ln(3000) = 138.04, cut to 138.
    EXPECT_EQ(knob.GetValue(), 138);
    EXPECT_EQ(knob.GetFreq(), 1000);
    knob.SetFreq(80);
    EXPECT_EQ(knob.GetFreq(), 80);
    knob.SetFreq(3); // below 10 Hz, from a file: no log of zero
    EXPECT_EQ(knob.GetValue(), 0);
    knob.SetValue(138);
    // Setting a value drops the remembered 1000, so the frequency is worked out from the step: 10
    // * 3000^(138 / 240) = 998.5, cut to 998.
    EXPECT_EQ(knob.GetFreq(), 998);
    knob.SetValue(240);
    EXPECT_EQ(knob.GetFreq(), 30000);
    knob.SetValue(0);
    EXPECT_EQ(knob.GetFreq(), 10);
}

namespace {

class KnobTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 200);
        knob.setGeometry(10, 10, 60, 60);
        knob.SetRange(0, 240);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The point at an angle and distance from the centre.
    QPoint At(int angle, int distance) const
    {
        const double rad = angle * std::numbers::pi / 180.0;
        // Rounding to whole pixels can shift the angle slightly, which is why tests compute the
        // expected angle from the rounded point.
        return {knob.Centre().x + static_cast<int>(std::lround(distance * std::sin(rad))),
                knob.Centre().y - static_cast<int>(std::lround(distance * std::cos(rad)))};
    }

    static void Deliver() { QCoreApplication::processEvents(); }

    QWidget window;
    // Declared after the window, so it is destroyed first and the window does not try to delete a
    // child that is not on the heap.
    CKbutsliderCtrl knob{&window, 2400};
    QSignalSpy moving{&knob, &CKbutsliderCtrl::KnobMoving};
    QSignalSpy keyMoves{&knob, &CKbutsliderCtrl::KnobKeyMove};
};

}  // namespace

TEST_F(KnobTest, LaysItselfOutInTheTopLeftSquare)
{
    EXPECT_EQ(knob.Centre(), (CPoint{30, 30}));
    EXPECT_EQ(knob.Radius(), 27);
    knob.resize(80, 60);
    EXPECT_EQ(knob.Centre(), (CPoint{30, 30}));
    // Corners and the part right of the square take no clicks.
    EXPECT_EQ(window.childAt(QPoint(10 + 70, 10 + 30)), nullptr);
    EXPECT_EQ(window.childAt(QPoint(10 + 1, 10 + 1)), nullptr);
    EXPECT_EQ(window.childAt(QPoint(10 + 30, 10 + 5)), &knob);
    EXPECT_EQ(window.childAt(QPoint(10 + 55, 10 + 30)), &knob);
    // A click there, which on the knob would give a value, reaches the window.
    knob.SetValue(0);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10 + 75, 10 + 30));
    EXPECT_EQ(knob.GetValue(), 0);
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10 + 55, 10 + 30));
    // 90 degrees is 360 - 245 + 90 = 205 degrees into the scale, and 205 * 240 / 230 = 213.9 is
    // cut to 213.
    EXPECT_EQ(knob.GetValue(), 213); // 90 degrees: 205 of 230
}

TEST_F(KnobTest, ClickTakesTheValueSilentlyAndTheNextKeySendsIt)
{
    knob.SetValue(0);
    QTest::mouseClick(&knob, Qt::LeftButton, {}, At(300, 20));
    Deliver();
    EXPECT_EQ(knob.GetValue(), CKbutsliderCtrl::AngleToValue(CKbutsliderCtrl::PointToAngle(At(300, 20).x() - 30, At(300, 20).y() - 30), 0, 240));
    EXPECT_NEAR(knob.GetValue(), 57, 1);
    EXPECT_EQ(moving.count(), 0);
    EXPECT_EQ(knob.MarkerAngle(), 245); // the marker stays
    EXPECT_TRUE(knob.hasFocus());
    QTest::keyClick(&knob, Qt::Key_Right);
    Deliver();
    ASSERT_EQ(keyMoves.count(), 1);
    EXPECT_EQ(keyMoves[0][0].toInt(), 2400);
    EXPECT_EQ(keyMoves[0][1].toInt(), knob.GetValue());
}

TEST_F(KnobTest, DragAroundTheRingPostsValuesAndTheDeadZoneEndsIt)
{
    QTest::mousePress(&knob, Qt::LeftButton, {}, At(300, 24));
    // The path crosses the top, where the angle jumps from 350 to 10 but the value must go on
    // rising.
    for (int angle : {310, 330, 350, 10, 60})
        QTest::mouseMove(&knob, At(angle, 24));
    Deliver();
    // Five moves give five notices, so the press itself sends none.
    ASSERT_EQ(moving.count(), 5);
    EXPECT_EQ(moving.last()[1].toInt(), knob.GetValue());
    EXPECT_EQ(knob.MarkerAngle(), CKbutsliderCtrl::PointToAngle(At(60, 24).x() - 30, At(60, 24).y() - 30));
    // Near the centre nothing changes.
    const int value = knob.GetValue();
    // Ten pixels from the centre is too close to count as turning, but it does not end the drag as
    // the bottom sector does.
    QTest::mouseMove(&knob, At(300, 10));
    Deliver();
    EXPECT_EQ(moving.count(), 5);
    EXPECT_EQ(knob.GetValue(), value);
    // Into the bottom sector: the drag ends and does not resume.
    QTest::mouseMove(&knob, At(180, 24));
    EXPECT_FALSE(knob.IsDragging());
    QTest::mouseMove(&knob, At(300, 24));
    Deliver();
    EXPECT_EQ(moving.count(), 5);
    EXPECT_EQ(knob.GetValue(), value);
    QTest::mouseRelease(&knob, Qt::LeftButton, {}, At(300, 24));
    EXPECT_EQ(knob.GetValue(), value);
}

TEST_F(KnobTest, PressInTheDeadZoneDoesNothing)
{
    knob.SetValue(100);
    QTest::mouseClick(&knob, Qt::LeftButton, {}, At(180, 20));
    EXPECT_EQ(knob.GetValue(), 100);
    EXPECT_FALSE(knob.IsDragging());
}

TEST_F(KnobTest, KeyOnAFrequencyKnobHandsBackTheFrequencySet)
{
    knob.SetFreq(1000);
    knob.setFocus();
    QTest::keyClick(&knob, Qt::Key_Up);
    Deliver();
    ASSERT_EQ(keyMoves.count(), 1);
    EXPECT_EQ(keyMoves[0][1].toInt(), 138);
    // A round trip through the value would give 998, so the key must leave the remembered
    // frequency alone.
    EXPECT_EQ(knob.GetFreq(), 1000);
    EXPECT_EQ(knob.GetValue(), 138);
}
