/*
 * Drives a spin control and the number edit it is buddied with inside an active dialog, and
 * watches the edit's text, the spin's position and the Command signal. Timer ticks are made by
 * calling OnTimer directly, so the held-arrow cases count steps without waiting. A mouse step
 * shows in the edit at once, while its Command waits for a notice tick or the release; an arrow
 * key pressed in the edit sends it straight away. SetPos moves the position without a Command.
 */
#include "controls/NumSpin.h"
#include "controls/TimerSet.h"

#include "controls/NumEdit.h"
#include "model/Message.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NumSpinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.resize(200, 100);
        edit.setGeometry(10, 10, 80, 24);
        spin.setGeometry(90, 10, 16, 24);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        spin.SetArrowKeys(true);  // as the templates give every spin
        spin.SetBuddy(&edit);
        // SetPos refuses a value outside the range, so the range has to be in place before the
        // 1000 below.
        spin.SetRange(10, 30000);
        edit.SetType(NUMTYPE_INT);
        spin.SetPos(1000);
    }

    // The spin is 16 by 24, so y 4 falls in its upper half and y 20 in its lower half.
    QPoint UpArrow() const { return {8, 4}; }
    QPoint DownArrow() const { return {8, 20}; }

    CTimerSet::CDrivenByTest driven;  // ticks come from the tests alone
    // Declared before the two controls because they take it as parent. They are destroyed first
    // and leave its child list, so the dialog does not try to delete these members itself.
    QDialog dialog;
    CNumEdit edit{&dialog, 2160};
    CNumSpin spin{&dialog, 1610};
    CMessageRecorder messages;
};

}  // namespace

TEST_F(NumSpinTest, ClickStepsTheBuddyAndNotifiesOnRelease)
{
    QSignalSpy commands(&spin, &CNumSpin::Command);
    QTest::mousePress(&spin, Qt::LeftButton, {}, UpArrow());
    EXPECT_EQ(edit.text(), "1001");
    EXPECT_EQ(commands.count(), 0); // held back while the button is down
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, UpArrow());
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].toInt(), 1610);
    EXPECT_EQ(spin.GetPos(), 1001);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, DownArrow());
    EXPECT_EQ(spin.GetPos(), 1000);
    EXPECT_EQ(commands.count(), 2);
}

TEST_F(NumSpinTest, ClickAtTheMaximumChangesNothingAndSendsNothing)
{
    spin.SetPos(30000);
    QSignalSpy commands(&spin, &CNumSpin::Command);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, UpArrow());
    EXPECT_EQ(edit.GetValue(), 30000);
    EXPECT_EQ(commands.count(), 0);
}

TEST_F(NumSpinTest, ArrowKeyInTheBuddyNotifiesAtOnceEvenAtTheMaximum)
{
    spin.SetPos(30000);
    edit.setFocus();
    QSignalSpy commands(&spin, &CNumSpin::Command);
    // At 30000 the key cannot move the value yet still sends a Command, where a mouse click at the
    // maximum sends none.
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.GetValue(), 30000);
    EXPECT_EQ(commands.count(), 1);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), "29999");
    EXPECT_EQ(commands.count(), 2);
}

TEST_F(NumSpinTest, AlignRightTakesTheBuddysPlaceAndWithoutArrowKeysTheKeysAreTheEdits)
{
    CNumEdit other(&dialog, 2161);
    other.setGeometry(10, 50, 100, 24);
    CNumSpin right(&dialog, 1611);
    right.resize(16, 20);
    right.SetAlignRight(true);
    right.SetBuddy(&other);
    // A second shrink would leave the edit 68 wide. 100 - 16 = 84 has to stand, with the spin at x
    // 10 + 84 = 94 and stretched from its own 20 to the edit's height of 24.
    right.SetBuddy(&other);  // once only
    EXPECT_EQ(right.geometry(), QRect(94, 50, 16, 24));
    EXPECT_EQ(other.geometry(), QRect(10, 50, 84, 24));

    right.SetRange(0, 100);
    other.SetType(NUMTYPE_INT);
    right.SetPos(50);
    other.setFocus();
    QSignalSpy commands(&right, &CNumSpin::Command);
    QTest::keyClick(&other, Qt::Key_Up);
    EXPECT_EQ(other.GetValue(), 50);
    EXPECT_EQ(commands.count(), 0);
}

TEST_F(NumSpinTest, StepStartsFromTypedText)
{
    QTest::mouseClick(&edit, Qt::LeftButton);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, "250");
    ASSERT_TRUE(edit.hasFocus());
    // The edit still has the focus, so the step has to read 250 from its text rather than go on
    // from the earlier 1000.
    QTest::mouseClick(&spin, Qt::LeftButton, {}, UpArrow());
    EXPECT_EQ(edit.text(), "251");
    EXPECT_EQ(spin.GetPos(), 251);
    // The arrows never take the focus from the edit.
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(spin.focusPolicy(), Qt::NoFocus);
}

TEST_F(NumSpinTest, HoldingAnArrowNotifiesAtMostOncePerTickAndOnceOnRelease)
{
    QSignalSpy commands(&spin, &CNumSpin::Command);
    QTest::mousePress(&spin, Qt::LeftButton, {}, UpArrow());
    EXPECT_TRUE(spin.IsTimerRunning(CNumSpin::IDT_SPIN_REPEAT));
    // Two seconds held: the auto-repeat steps every 50 ms after 500 ms, the
    // notice tick comes every 400 ms.
    for (int ms = 50; ms <= 2000; ms += 50) {
        // The notice tick runs before the step of the same moment. At 2000 ms it reports the
        // earlier steps, and the step that follows stays pending for the release to send as the
        // sixth Command.
        if (ms % CNumSpin::kRepeatInterval == 0)
            spin.OnTimer(CNumSpin::IDT_SPIN_REPEAT);
        if (ms >= CNumSpin::kAutoRepeatDelay)
            spin.OnTimer(CNumSpin::IDT_AUTOREPEAT);
    }
    EXPECT_EQ(commands.count(), 5);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, UpArrow());
    EXPECT_EQ(commands.count(), 6);
    // 1 on the press, 29 of 1 and 2 of 5 from 2 s on.
    EXPECT_EQ(spin.GetPos(), 1040);
    EXPECT_FALSE(spin.IsTimerRunning(CNumSpin::IDT_SPIN_REPEAT));
    // A tick with nothing pending sends nothing.
    QTest::mousePress(&spin, Qt::LeftButton, {}, DownArrow());
    spin.OnTimer(CNumSpin::IDT_SPIN_REPEAT);
    spin.OnTimer(CNumSpin::IDT_SPIN_REPEAT);
    EXPECT_EQ(commands.count(), 7);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, DownArrow());
    EXPECT_EQ(commands.count(), 7);
}

TEST_F(NumSpinTest, AutoRepeatAcceleratesAndStopsAtTheEnd)
{
    spin.SetPos(10);
    QTest::mousePress(&spin, Qt::LeftButton, {}, UpArrow());
    // 30 repeats reach 2 s held, then steps of 5; 60 more reach 5 s, then 20.
    for (int i = 0; i < 30; ++i)
        spin.OnTimer(CNumSpin::IDT_AUTOREPEAT);
    EXPECT_EQ(edit.GetValue(), 10 + 1 + 29 + 5);
    for (int i = 0; i < 60; ++i)
        spin.OnTimer(CNumSpin::IDT_AUTOREPEAT);
    EXPECT_EQ(edit.GetValue(), 45 + 59 * 5 + 20);
    // From 360, 1482 steps of 20 reach 30000 exactly; the remaining ticks have to leave it there.
    for (int i = 0; i < 2000; ++i)
        spin.OnTimer(CNumSpin::IDT_AUTOREPEAT);
    EXPECT_EQ(edit.GetValue(), 30000);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, UpArrow());
}

TEST_F(NumSpinTest, SetPosOutsideTheRangeIsRefusedWithItsMessage)
{
    QSignalSpy commands(&spin, &CNumSpin::Command);
    spin.SetPos(30001);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Pos设定错误"});
    EXPECT_EQ(spin.GetPos(), 1000);
    EXPECT_EQ(edit.text(), "1000");
    spin.SetPos(20000); // never notified
    EXPECT_EQ(commands.count(), 0);
    int lo = 0, hi = 0;
    spin.GetRange32(lo, hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 30000);
}
