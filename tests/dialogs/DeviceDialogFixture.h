#pragma once
// The device dialogs (program, copy, names, interface) as the user reaches
// them: RunModal clicks a form's button and runs a test's steps inside the
// modal dialog it opens, then closes the dialog whatever the steps did, so a
// failing step cannot hang the run. DeviceDialogTest is a model form (the
// test's parameter) with its buttons at hand; ConnectedDialogTest the same
// form connected to a simulated processor of its model.

#include "tests/app/ConnectedFormFixture.h"
#include "tests/app/ModelFormFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

// Clicks `opener` and runs `steps` inside the modal dialog of type D it
// opens, once the dialog is the active window. A dialog the steps left open
// is ended then without its own handlers. False when no such dialog opened.
template <class D>
bool RunModal(QAbstractButton& opener, const std::function<void(D&)>& steps)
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
    QTest::mouseClick(&opener, Qt::LeftButton);
    return ran;
}

// The close box, as the window system reports it.
inline void PressCloseBox(QWidget& dlg)
{
    dlg.close();
}

class DeviceDialogTest : public ModelFormTest {
protected:
    QAbstractButton& FormButton(int id) { return *Item<QAbstractButton>(id); }
    template <class D>
    bool RunDialog(int buttonId, const std::function<void(D&)>& steps)
    {
        return RunModal<D>(FormButton(buttonId), steps);
    }
};

class ConnectedDialogTest : public ConnectedFormTest, public ::testing::WithParamInterface<CModelFormEntry> {
protected:
    void SetUp() override
    {
        ConnectedFormTest::SetUp();
        OpenForm(Info().model);
        ASSERT_TRUE(Connect());
    }

    const CModelInfo& Info() const { return *GetParam().info; }
    CAudio_Data& Image() { return ModelViewTestHook::Image(*form); }
    QAbstractButton& FormButton(int id) { return *qobject_cast<QAbstractButton*>(form->GetDlgItem(id)); }
    template <class D>
    bool RunDialog(int buttonId, const std::function<void(D&)>& steps)
    {
        return RunModal<D>(FormButton(buttonId), steps);
    }
    // The frames the processor received from index `from` on, meter polls
    // left out.
    QList<QByteArray> FramesSince(qsizetype from) const
    {
        QList<QByteArray> frames;
        for (qsizetype i = from; i < Sent().size(); ++i)
            if (!IsMeterPoll(std::vector<std::uint8_t>(Sent()[i].begin(), Sent()[i].end())))
                frames << Sent()[i];
        return frames;
    }
    static QByteArray Bytes(const std::unique_ptr<CSendData>& frame)
    {
        return QByteArray(reinterpret_cast<const char*>(frame->GetData()), frame->GetLength());
    }
};
