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
    QApplication::sendEvent(&edit, &ime);
    QTest::keyClicks(&edit, "A~");
    EXPECT_EQ(edit.text(), "In1A~");
    QTest::keyClicks(&edit, "123456");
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
    EXPECT_EQ(edit.text(), "Out 1");
    EXPECT_EQ(edit.selectedText(), "Out 1");
    QTest::keyClicks(&edit, "L");
    EXPECT_EQ(edit.text(), "L");
}
