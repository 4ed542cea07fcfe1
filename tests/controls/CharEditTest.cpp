/*
 * Tests a line edit that takes only printable ASCII from the user, whether typed, pasted or
 * composed by an input method, while text set by the program passes unfiltered. Refused characters
 * vanish without disturbing the selection, and the length limit applies to what is left.
 */
#include "controls/CharEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include <gtest/gtest.h>

TEST(CharEdit, TypedCharactersOutsidePrintableAsciiAddNothing)
{
    CCharEdit edit;
    edit.setMaxLength(8);
    edit.show();
    QTest::keyClicks(&edit, "In1");
    for (const QString& wide : {QString::fromUtf8("中"), QString::fromUtf8("é"), QString("\t")})
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, wide, Qt::NoModifier);
    // A character composed by an input method arrives as commit text.
    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf8("名"));
    // Commit text does not come as a key press, so the filter has to cover this path as well.
    QApplication::sendEvent(&edit, &ime);
    QTest::keyClicks(&edit, "A~");
    EXPECT_EQ(edit.text(), "In1A~");
    QTest::keyClicks(&edit, "123456");
    // Five characters are in place, so three of the six digits fit into eight.
    EXPECT_EQ(edit.text(), "In1A~123"); // the length limit still holds
}

TEST(CharEdit, PastedTextKeepsOnlyPrintableAscii)
{
    CCharEdit edit;
    edit.setMaxLength(20);
    edit.show();
    QTest::keyClicks(&edit, "ab");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("X中\tY\u00e9Z"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "abXYZ");
    EXPECT_EQ(edit.cursorPosition(), 5);
    QTest::keyClicks(&edit, "!");
    EXPECT_EQ(edit.text(), "abXYZ!");
}

TEST(CharEdit, TextTheProgramSetsStaysAsItIsWhileTheUserEditsAroundIt)
{
    CCharEdit edit;
    edit.setMaxLength(8);
    edit.show();
    edit.setText(QString::fromLatin1("Caf\xe9"));
    EXPECT_EQ(edit.text(), QString::fromLatin1("Caf\xe9"));
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, "1");
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString::fromUtf8("中"), Qt::NoModifier);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "2");
    // The literal is split because a hex escape takes every hex digit that follows: \xe92 would be
    // read as one character.
    EXPECT_EQ(edit.text(), QString::fromLatin1("1Caf\xe9" "2"));
}

TEST(CharEdit, RefusedCharacterLeavesTheSelectedTextAlone)
{
    CCharEdit edit;
    edit.setMaxLength(8);
    edit.show();
    edit.setText("Out 1");
    edit.selectAll();
    for (const QString& wide : {QString::fromUtf8("中"), QString::fromUtf8("é")})
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, wide, Qt::NoModifier);
    QInputMethodEvent ime;
    ime.setCommitString(QString::fromUtf8("名"));
    QApplication::sendEvent(&edit, &ime);
    // Accepted input replaces a selection, so a filter that acted only after the insertion would
    // already have lost this text.
    EXPECT_EQ(edit.text(), "Out 1");
    EXPECT_EQ(edit.selectedText(), "Out 1");
    QTest::keyClicks(&edit, "L");
    EXPECT_EQ(edit.text(), "L");
}

TEST(CharEdit, LimitStopsWhatTheUserAddsButKeepsALongerTextTheProgramSets)
{
    CCharEdit edit;
    // QLineEdit's own maxLength would cut the 15-character name set below, so the limit goes
    // through SetLimitText here.
    edit.SetLimitText(8);
    edit.show();
    QTest::keyClicks(&edit, "ABCDEFGHIJ");
    EXPECT_EQ(edit.text(), "ABCDEFGH");

    // Refused characters are dropped before the limit cuts, so the paste
    // fills the room with what it may bring.
    edit.clear();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u00fc中1234567890"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // Cutting first would leave eight characters, two of them refused, and only 123456 would
    // arrive.
    EXPECT_EQ(edit.text(), "12345678");
    EXPECT_EQ(edit.cursorPosition(), 8);

    // A 15-byte name from the device stays whole; nothing can be added to it
    // until it is shorter than the limit.
    edit.setText("NewProgram12345");
    EXPECT_EQ(edit.text(), "NewProgram12345");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "X");
    EXPECT_EQ(edit.text(), "NewProgram12345");
    // Selects the 12 characters of Program12345; New remains, and the five typed letters bring it
    // to 3 + 5 = 8.
    edit.setSelection(3, 12);
    QTest::keyClicks(&edit, "XYZWV");
    EXPECT_EQ(edit.text(), "NewXYZWV");
}

TEST(CharEdit, AnEditWhoseChangeWasTrimmedStillCountsAsModified)
{
    CCharEdit edit;
    edit.SetLimitText(4);
    edit.show();
    edit.setText("Out");
    EXPECT_FALSE(edit.isModified());
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "12");  // the 2 is past the limit
    EXPECT_EQ(edit.text(), "Out1");
    // QLineEdit's setText clears the modified flag, so a trim done that way would make the user's
    // edit look like none.
    EXPECT_TRUE(edit.isModified());

    edit.setText("In");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("A\u00e9"));
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "InA");
    EXPECT_TRUE(edit.isModified());
}
