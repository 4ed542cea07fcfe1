/*
 * Runs the About dialog modally and acts on it from a zero-delay timer, which fires once DoModal's
 * event loop is running. The timer's callback has to end the dialog, or DoModal would not return.
 */
#include "dialogs/AboutDlg.h"
#include "frame/CommandIds.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(AboutDlg, ShowsNameVersionAndEndsWithOk)
{
    CAboutDlg dlg;
    QTimer::singleShot(0, &dlg, [&dlg] {
        EXPECT_EQ(dlg.windowTitle(), "About Tonvel1.2");
        // MS Sans Serif 8: 6 x 13 base units.
        EXPECT_EQ(dlg.size(), QSize(353, 89));
        QStringList texts;
        for (QLabel* l : dlg.findChildren<QLabel*>())
            texts << l->text();
        EXPECT_TRUE(texts.contains("Tonvel1.2 Version 1.2"));
        auto* ok = qobject_cast<QPushButton*>(dlg.GetDlgItem(Wm::IDOK));
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        // In dialog units this is 50 x 14 at (178, 7): 50 * 6 / 4 = 75 and 14 * 13 / 8 = 22.75,
        // rounded to 23.
        EXPECT_EQ(ok->geometry(), QRect(267, 11, 75, 23));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_EQ(dlg.DoModal(), Wm::IDOK);
}

TEST(AboutDlg, ReturnAndEnterPressOkEscapeCancels)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int result;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, Wm::IDOK},
        {Qt::Key_Enter, Qt::KeypadModifier, Wm::IDOK},
        {Qt::Key_Escape, Qt::NoModifier, Wm::IDCANCEL},
    };
    for (const Case& c : cases) {
        CAboutDlg dlg;
        QTimer::singleShot(0, &dlg, [&dlg, &c] {
            QTest::keyClick(&dlg, c.key, c.modifiers);
            // -2 is a result no case expects, so an ignored key fails the test instead of leaving
            // it in DoModal.
            if (dlg.isVisible())
                dlg.QDialog::done(-2);  // the key did nothing
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.key;
    }
}
