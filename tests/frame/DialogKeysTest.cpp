#include "frame/Dialog.h"

#include "frame/CommandIds.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Template 901 (the tests' own, under tests/frame/templates): an edit, OK (1)
// and Cancel (2), and a default button 1020 that is no push button. The
// close box ends the dialog with its own result, not Cancel's.
class CKeysDlg : public CDialog {
public:
    static constexpr int kApply = 1020;
    static constexpr int kClosed = 77;

    CKeysDlg() : CDialog(901)
    {
        connect(&m_apply, &QAbstractButton::clicked, this, [this] { ++applied; });
    }

    QToolButton m_apply;
    int applied = 0;
    int oks = 0;
    int cancels = 0;
    int closes = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override { dx.Control(kApply, m_apply); }
    void OnOK() override { ++oks; }  // stays open, so that a stray OK shows
    void OnCancel() override
    {
        ++cancels;
        CDialog::OnCancel();
    }
    void OnClose() override
    {
        ++closes;
        EndDialog(kClosed);
    }
};

}  // namespace

TEST(DialogKeys, ReturnPressesTheTemplatesDefaultButtonOnlyWhenItCanBePressedAndEscIsTheCloseBox)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool enabled;
        bool shown;
        int applied;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true, true, 1},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, true, true, 1},
        {"disabled", Qt::Key_Return, Qt::NoModifier, false, true, 0},
        {"hidden", Qt::Key_Return, Qt::NoModifier, true, false, 0},
    };
    for (const Case& c : cases) {
        CKeysDlg dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.show();
        dlg.m_apply.setEnabled(c.enabled);
        dlg.m_apply.setVisible(c.shown);
        auto* edit = qobject_cast<QLineEdit*>(dlg.GetDlgItem(1010));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // The edit leaves the key to the dialog.
        QTest::keyClick(edit, c.key, c.mods);
        EXPECT_EQ(dlg.applied, c.applied) << c.what;
        EXPECT_EQ(dlg.oks, 0) << c.what;
        EXPECT_TRUE(dlg.isVisible()) << c.what;
    }

    CKeysDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.show();
    QTest::keyClick(dlg.GetDlgItem(1010), Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), CKeysDlg::kClosed);
    EXPECT_EQ(dlg.closes, 1);
    EXPECT_EQ(dlg.cancels, 0);
    EXPECT_EQ(dlg.applied, 0);
}
