/*
 * Clicks each model form's data view button and checks the table dialog it opens from a callback
 * queued beforehand, because the click does not return until that modal dialog has closed.
 */
#include "ModelFormFixture.h"

#include "controls/StateButton.h"
#include "dialogs/DataViewDlg.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace {

// Runs inside once the modal dialog is up, then closes whatever modal dialog
// is open, so a failed check cannot leave the run waiting.
void WhenModal(std::function<void(QWidget*)> inside)
{
    // The zero timer fires only once an event loop runs, here the dialog's own, so WhenModal has
    // to be called before the click.
    QTimer::singleShot(0, [inside] {
        inside(QApplication::activeModalWidget());
        while (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dlg->done(0);
    });
}

using DataViewButtonTest = ModelFormTest;

}  // namespace

TEST_P(DataViewButtonTest, OpensTheFormsTableModallyWithTheButtonSunkenMeanwhile)
{
    auto* button = Item<CStateButton>(Info().dataView);
    ASSERT_NE(button, nullptr);
    Image().SetName("Opening");
    bool seen = false;
    WhenModal([&](QWidget* modal) {
        auto* dlg = qobject_cast<CDataViewDlg*>(modal);
        seen = dlg != nullptr;
        if (!dlg)
            return;
        EXPECT_EQ(button->GetState(), 0);
        EXPECT_EQ(dlg->GetModel(), Info().model);
        EXPECT_EQ(&dlg->GetImage(), &ModelViewTestHook::Image(*form));
        EXPECT_EQ(dlg->parentWidget(), &Main());
        EXPECT_EQ(dlg->m_List.horizontalHeaderItem(0)->text(), "Opening");
        // Column 0 is headed by the program name and each channel adds one: 4 inputs and 8 outputs
        // would give 13.
        EXPECT_EQ(dlg->m_List.columnCount(), 1 + Info().inputs + Info().outputs);
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(button->GetState(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Forms, DataViewButtonTest, ::testing::ValuesIn(ModelForms()), ModelFormName);
