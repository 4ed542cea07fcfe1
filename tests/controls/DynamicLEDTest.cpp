/*
 * Drives a blinking lamp by hand and reads its colours back from grabbed pictures. Each test
 * builds its own Lamp, sets it up with SetLED and then calls Tick() in place of the blink timer,
 * so no test waits for real time. SetLED and SetBlink alone leave the picture as it was; a new
 * shade appears at the next tick.
 */
#include "controls/DynamicLED.h"
#include "controls/TimerSet.h"

#include <QImage>

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace {

struct Lamp {
    CTimerSet::CDrivenByTest driven;  // only Tick() blinks the lamp
    QWidget parent;
    CDynamicLED* led = new CDynamicLED(&parent, 1009);
    Lamp()
    {
        Probe::FillWith(parent, {40, 40}, QColor(10, 20, 30));
        // Centre() reads the parent's pixel (11, 12), which is the lamp's own (6, 7) with the lamp
        // at (5, 5); the two must change together.
        led->setGeometry(5, 5, 12, 13);
    }
    void Tick() { led->OnTimer(CDynamicLED::IDT_LED_BLINK); }
    // The middle of the lamp as the parent shows it.
    QColor Centre() { return parent.grab().toImage().pixelColor(11, 12); }
};

}  // namespace

TEST(DynamicLED, BlankUntilTheFirstTickThenDarkAndBrightInTurn)
{
    Lamp l;
    l.led->SetLED(l.led, CDynamicLED::ID_LED_GREEN, CDynamicLED::ID_SHAPE_ROUND, 600);
    EXPECT_EQ(l.Centre(), QColor(10, 20, 30));
    l.Tick();
    EXPECT_EQ(l.Centre(), QColor(0, 150, 0));
    l.Tick();
    EXPECT_EQ(l.Centre(), QColor(0, 250, 0));
    l.Tick();
    EXPECT_EQ(l.Centre(), QColor(0, 150, 0));
}

TEST(DynamicLED, StopsBlinkingOneTickAfterSetBlinkFalseAndKeepsItsShadeOnRepaint)
{
    Lamp l;
    l.led->SetLED(l.led, CDynamicLED::ID_LED_RED, CDynamicLED::ID_SHAPE_ROUND, 600);
    l.led->SetBlink(false);
    l.Tick(); // draws once more, then freezes
    EXPECT_FALSE(l.led->IsBlinking());
    EXPECT_FALSE(l.led->IsTimerRunning());
    EXPECT_EQ(l.Centre(), QColor(150, 0, 0));
    for (int i = 0; i < 3; ++i)
        l.Tick();
    l.led->repaint();
    EXPECT_EQ(l.Centre(), QColor(150, 0, 0));

    // Green and blinking again once connected; until the next tick the lamp
    // shows what it drew last.
    l.led->SetLED(l.led, CDynamicLED::ID_LED_GREEN, CDynamicLED::ID_SHAPE_ROUND, 600);
    l.led->SetBlink(true);
    l.led->repaint();
    EXPECT_EQ(l.Centre(), QColor(150, 0, 0));
    EXPECT_TRUE(l.led->IsBlinking());
    EXPECT_TRUE(l.led->IsTimerRunning());
    // The alternation carries on from the shade drawn last: that was dark red, so the first green
    // is the bright one.
    l.Tick();
    EXPECT_EQ(l.Centre(), QColor(0, 250, 0));
    l.Tick();
    EXPECT_EQ(l.Centre(), QColor(0, 150, 0));
}

TEST(DynamicLED, SquareLampFillsWithGreyRims)
{
    Lamp l;
    l.led->SetLED(l.led, CDynamicLED::ID_LED_YELLOW, CDynamicLED::ID_SHAPE_SQUARE, 600);
    l.Tick();
    l.Tick();
    const QImage img = l.led->grab().toImage();
    EXPECT_EQ(img.pixelColor(6, 6), QColor(200, 200, 0));
    EXPECT_EQ(img.pixelColor(0, 6), QColor(128, 128, 128));
    EXPECT_EQ(img.pixelColor(6, 0), QColor(128, 128, 128));
    // The lamp is 12 x 13, so column 11 and row 12 are its last ones.
    EXPECT_EQ(img.pixelColor(11, 6), QColor(192, 192, 192));
    EXPECT_EQ(img.pixelColor(6, 12), QColor(192, 192, 192));
}
