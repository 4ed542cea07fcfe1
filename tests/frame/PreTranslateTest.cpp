#include "frame/Dialog.h"
#include "frame/FormView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A form that takes Enter away from its controls, as the model forms do.
class KeyForm : public CFormView {
public:
    KeyForm() : CFormView(133) {}
    QList<int> m_keys;

protected:
    bool PreTranslateMessage(QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        m_keys << key;
        return key == Qt::Key_Return;
    }
};

}  // namespace

TEST(PreTranslate, FormSeesItsControlsKeysFirstAndMayStopThem)
{
    KeyForm form;
    ASSERT_TRUE(form.Create());
    auto* edit = new QLineEdit(&form);
    int returns = 0;
    QObject::connect(edit, &QLineEdit::returnPressed, [&returns] { ++returns; });
    form.show();

    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_EQ(form.m_keys, (QList<int>{Qt::Key_Return, Qt::Key_A}));
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(edit->text(), "a");

    // Keys of another window, even one owned by the form, are not the form's.
    CDialog dlg(104, &form);
    ASSERT_TRUE(dlg.Create());
    dlg.show();
    QTest::keyClick(&dlg, Qt::Key_B);
    EXPECT_EQ(form.m_keys.size(), 2);
}
