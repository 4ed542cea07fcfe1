/*
 * Drives a numeric entry field with real clicks, keys and focus changes inside an active dialog,
 * and watches its text, value, colours, change signal and messages. The field keeps a whole-number
 * code and shows it as text in a unit chosen by its type. Typed text is read when the focus
 * leaves, which may correct it, show a message and send one notice, or quietly when the value is
 * asked for. Tests set the range before the type and value, and go through the helpers to type and
 * leave.
 */
#include "controls/NumEdit.h"

#include "PixelProbe.h"
#include "model/Message.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A dialog with the field, a second field to move the focus to and a default
// button, active so that focus changes happen as they do for a user.
class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog.resize(300, 100);
        edit.setGeometry(10, 10, 100, 24);
        other.setGeometry(10, 40, 100, 24);
        okButton.setGeometry(150, 10, 80, 24);
        // Were Return passed on by the field, the dialog would click this button, and that is what
        // the Enter test looks for.
        okButton.setDefault(true);
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    void MsField()
    {
        // The range must come before the value, because a value outside it is ignored. Code 9616
        // shows as 100.0064, which is 0.0104 for each code.
        edit.SetRange(0, 52473);
        edit.SetType(NUMTYPE_DELAY_MS);
        edit.SetValue(9616);
    }

    // Click into the field, replace its text by typing, as a user does.
    void Type(const QString& text)
    {
        QTest::mouseClick(&edit, Qt::LeftButton);
        // Selecting everything first makes the typed text replace the old entry instead of being
        // inserted into it.
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, text);
    }

    void Leave() { QTest::keyClick(&edit, Qt::Key_Tab); }

    QDialog dialog;
    // The fields are members declared after the dialog, so they are destroyed first and leave it
    // before it would delete its children.
    CNumEdit edit{&dialog, 2160};
    CNumEdit other{&dialog, 2161};
    QPushButton okButton{"OK", &dialog};
    CMessageRecorder messages;
};

}  // namespace

TEST_F(NumEditTest, UntouchedFieldSendsNoNoticeAndShowsNoMessage)
{
    MsField();
    QSignalSpy commands(&edit, &CNumEdit::Command);
    QTest::mouseClick(&edit, Qt::LeftButton);
    ASSERT_TRUE(edit.hasFocus());
    Leave();
    EXPECT_FALSE(edit.hasFocus());
    EXPECT_EQ(commands.count(), 0);
    EXPECT_TRUE(messages.Entries().empty());
    EXPECT_EQ(edit.text(), "100.0064");
    EXPECT_EQ(edit.BkColor(), QColor(48, 54, 68));
}

TEST_F(NumEditTest, ChangedEntrySendsOneNoticeAfterTheCorrectedTextIsShown)
{
    MsField();
    QString textSeen;
    int valueSeen = -1;
    // Text and value are taken inside the handler, so the test sees what a listener finds when the
    // notice arrives, not what is there later.
    QObject::connect(&edit, &CNumEdit::Command, &dialog, [&](int id) {
        EXPECT_EQ(id, 2160);
        textSeen = edit.text();
        valueSeen = edit.GetValue();
    });
    QSignalSpy commands(&edit, &CNumEdit::Command);
    // 12.5 / 0.0104 = 1201.9 is cut to code 1201, and 1201 * 0.0104 = 12.4904 is what the field
    // then shows.
    Type("12.5");
    EXPECT_EQ(edit.IsModified(), 1);
    Leave();
    EXPECT_EQ(commands.count(), 1);
    EXPECT_EQ(textSeen, "12.4904"); // code 1201
    EXPECT_EQ(valueSeen, 1201);
    EXPECT_EQ(edit.IsModified(), 0);
    // Leaving again without typing: nothing more.
    QTest::mouseClick(&edit, Qt::LeftButton);
    Leave();
    EXPECT_EQ(commands.count(), 1);
}

TEST_F(NumEditTest, OutOfRangeIsShownBeforeTheLimitIsWritten)
{
    MsField();
    QString textAtMessage;
    // This handler takes the recorder's place for a while to catch the text while the message is
    // being shown. The earlier handler is put back before the checks, since this one refers to
    // local variables.
    MessageHandler previous = SetMessageHandler([&](const std::string& t, MessageIcon) {
        EXPECT_EQ(t, "Out of Range");
        textAtMessage = edit.text();
    });
    QSignalSpy commands(&edit, &CNumEdit::Command);
    Type("2000");
    Leave();
    SetMessageHandler(std::move(previous));
    EXPECT_EQ(textAtMessage, "2000");
    EXPECT_EQ(edit.text(), "1000");
    EXPECT_EQ(edit.GetValue(), 52473);
    EXPECT_EQ(commands.count(), 1);
}

TEST_F(NumEditTest, EnterStartsEditingAndIsNotPassedToTheDefaultButton)
{
    MsField();
    QSignalSpy clicks(&okButton, &QPushButton::clicked);
    QSignalSpy commands(&edit, &CNumEdit::Command);
    edit.setFocus();
    QTest::keyClicks(&edit, "5");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(commands.count(), 0); // Enter does not read the text
    EXPECT_EQ(edit.BkColor(), QColor(255, 255, 255));
    EXPECT_EQ(edit.TextColor(), QColor(255, 83, 83));
    Leave();
    EXPECT_EQ(commands.count(), 1);
}

TEST_F(NumEditTest, ColoursBeforeWhileAndAfterEditing)
{
    MsField();
    EXPECT_FALSE(edit.BkColor().isValid()); // transparent until first used
    EXPECT_EQ(edit.TextColor(), QColor(255, 230, 255));
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(edit.BkColor(), QColor(255, 255, 255));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(255, 83, 83));
    Leave();
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(48, 54, 68));
    EXPECT_EQ(edit.palette().color(QPalette::Text), QColor(255, 230, 255));
}

TEST_F(NumEditTest, SetBkColorPaintsSolidOrLetsTheParentShowThrough)
{
    const QColor parent(20, 40, 60);
    const QColor solid(0, 128, 0);
    Probe::FillWith(dialog, dialog.size(), parent);
    MsField();
    // Most of the field's inside (all but its text) shows the background.
    auto inside = [this](QColor c) {
        // Three pixels are cut from every side to leave out the frame. The dialog is grabbed and
        // not the field, so that a transparent field shows the parent's colour.
        const QImage img = dialog.grab(edit.geometry().adjusted(3, 3, -3, -3)).toImage();
        // More than half the pixels must match: for a 94 by 18 area of 1692 pixels, at least 847.
        return Probe::CountColour(img, c) * 2 > img.width() * img.height();
    };
    edit.SetBkColor(solid);
    EXPECT_EQ(edit.BkColor(), solid);
    EXPECT_TRUE(inside(solid));
    edit.SetBkColor(QColor());  // transparent
    EXPECT_FALSE(edit.BkColor().isValid());
    EXPECT_FALSE(inside(solid));
    EXPECT_TRUE(inside(parent));
}

TEST_F(NumEditTest, SetValueOutsideTheRangeIsIgnored)
{
    MsField();
    edit.SetValue(52474);
    EXPECT_EQ(edit.GetValue(), 9616);
    EXPECT_EQ(edit.text(), "100.0064");
    EXPECT_TRUE(messages.Entries().empty());
}

TEST_F(NumEditTest, TypingIsLimitedToNineCharactersButOwnerTextIsKept)
{
    MsField();
    Type("1234567890123");
    EXPECT_EQ(edit.text(), "123456789");
    edit.SetType(NUMTYPE_RELEASE);
    // Text set by the owner may pass the typing limit: these 11 characters stay, more typing is
    // refused, and Backspace still works.
    edit.setText("16X (160ms)");
    EXPECT_EQ(edit.text(), "16X (160ms)");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.text(), "16X (160ms)");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "16X (160ms");
}

TEST_F(NumEditTest, NewTemperatureRewritesADistanceField)
{
    edit.SetRange(0, 52473);
    edit.SetType(NUMTYPE_DELAY_M);
    edit.SetTemperature(25);
    edit.SetValue(9616);
    // The same code gives 100.0064 ms times the speed of sound: at 346 m/s that is 34.6022 m, and
    // at 331 m/s, for 0 degrees, 33.1021 m.
    EXPECT_EQ(edit.text(), "34.6022");
    edit.SetTemperature(0);
    EXPECT_EQ(edit.text(), "33.1021");
}

TEST_F(NumEditTest, OffOnAFrequencyFieldStaysAsTyped)
{
    edit.SetRange(10, 30000);
    edit.SetType(NUMTYPE_HPF_FREQ);
    edit.SetValue(80);
    QSignalSpy commands(&edit, &CNumEdit::Command);
    Type("OFF");
    Leave();
    EXPECT_EQ(edit.text(), "OFF");
    EXPECT_EQ(commands.count(), 0);
    // The word is left on show but is not taken as a number, so the last value stands.
    EXPECT_EQ(edit.GetValue(), 80);
}

TEST_F(NumEditTest, UnreadTypedTextIsReadQuietlyByGetValue)
{
    edit.SetRange(0, 560);
    edit.SetOffset(36.0);
    edit.SetStep(0.1);
    edit.SetType(NUMTYPE_SCALED);
    edit.SetValue(360);
    Type("-35.7");
    // The code is (-35.7 + 36.0) / 0.1, which comes out just under 3 in floating point, so it must
    // be rounded and not cut.
    EXPECT_EQ(edit.GetValue(), 3);
    EXPECT_EQ(edit.IsModified(), 0);
    EXPECT_EQ(edit.text(), "-35.7"); // nothing rewritten
    Type("99");
    // 99 would be code (99 + 36) / 0.1 = 1350, above the limit of 560.
    EXPECT_EQ(edit.GetValue(), 3); // outside the limits: kept, quietly
    EXPECT_TRUE(messages.Entries().empty());
}
