#pragma once
// A model form opened from the start page as the user opens it, for the tests
// of its device dialogs (program, copy, names, interface), and RunModal, which
// runs a test's steps inside a modal dialog's loop and closes the dialog
// afterwards whatever the steps did.

#include "app/ModelView.h"
#include "app/ShellFixture.h"
#include "app/WyxCaptionView.h"
#include "model/AudioData.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

class DeviceDialogTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start(false);
    }

    // Opens the form of the start page's button `selectId`.
    void OpenForm(int selectId = WyxCaptionView::IDC_SELECT_4X8)
    {
        auto* page = dynamic_cast<WyxCaptionView*>(ActiveView());
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(page->GetDlgItem(selectId)), Qt::LeftButton);
        RunQueued();
        form = dynamic_cast<CModelView*>(ActiveView());
        ASSERT_NE(form, nullptr);
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }

    CAudio_Data& Image() { return *form->m_pAudio; }
    const CModelInfo& Info() { return form->GetModelInfo(); }
    QAbstractButton& FormButton(int id) { return *qobject_cast<QAbstractButton*>(form->GetDlgItem(id)); }

    // Clicks the form's button `buttonId` and runs `steps` inside the modal
    // dialog of type D it opens, with the dialog active. A dialog the steps
    // left open is closed then (without its own handlers), so a failing step
    // cannot hang the run. False when no such dialog opened.
    template <class D>
    bool RunModal(int buttonId, const std::function<void(D&)>& steps)
    {
        bool ran = false;
        QObject guard;  // no late call once this returns
        QTimer::singleShot(0, &guard, [&] {
            auto* dlg = dynamic_cast<D*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            ran = true;
            dlg->activateWindow();
            if (QTest::qWaitFor([dlg] { return QApplication::activeWindow() == dlg; }))
                steps(*dlg);
            else
                ADD_FAILURE() << "the dialog did not become active";
            if (dlg->isVisible())
                dlg->QDialog::done(0);
        });
        QTest::mouseClick(&FormButton(buttonId), Qt::LeftButton);
        return ran;
    }

    // The close box, as the window system reports it.
    static void PressCloseBox(QWidget& dlg) { dlg.close(); }

    CModelView* form = nullptr;
};
