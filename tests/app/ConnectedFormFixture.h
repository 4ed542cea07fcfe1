#pragma once
// A started program with one model form open and a simulated processor on a
// pseudo-terminal to connect it to. Every tick of the form's send service and
// of its transfer box is given by the test (timers never fire by themselves);
// waits run the event loop until the processor has answered, never a fixed
// time.
//
//   OpenForm(kModelK480);      // the start page's button for that model
//   ASSERT_TRUE(Connect());    // the connect sequence, transfer box included
//   ... edit the form ...
//   ASSERT_TRUE(PumpUntilIdle());  // every change sent and answered
//
// RunTransfer drives any operation that runs the transfer box, and closes
// the box whatever happens inside, so a failing test cannot hang.

#include "ModelViewTestHook.h"
#include "ShellFixture.h"

#include "app/ModelForms.h"
#include "app/ModelView.h"
#include "app/ShellCommands.h"
#include "controls/TimerSet.h"
#include "fake/FakeProcessor.h"
#include "link/SendData.h"
#include "link/WireFrame.h"
#include "model/ModelValues.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ConnectedFormTest : public ShellTest {
protected:
    // Long enough for a loaded machine; an answering processor replies at once.
    static constexpr int kReplyTimeoutMs = 5000;
    // More than any batch of this program (390 frames) plus its replies.
    static constexpr int kMaxTicks = 2000;

    void SetUp() override
    {
        ShellTest::SetUp();
        Start(false);
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        fake.reset();
    }

    // Opens the form of a model (kModelK480, kModelK360, kModelK240) as the
    // start page's button does and starts a simulated processor of that
    // model at the given ID.
    void OpenForm(int model, int deviceId = 1)
    {
        fake = std::make_unique<CFakeProcessor>(model, deviceId);
        ASSERT_TRUE(fake->Start());
        const CModelFormEntry* entry = FindModelForm(model);
        ASSERT_NE(entry, nullptr) << "no form for model " << model;
        Main().OnCommand(entry->command);
        RunQueued();
        form = dynamic_cast<CModelView*>(ActiveView());
        ASSERT_NE(form, nullptr) << "no form for model " << model;
    }

    // Connects as the connect dialog's OK does, to the processor's port and
    // the given ID (the processor's own by default), and serves the whole
    // connect sequence until the line is idle. True when the form is
    // connected at the end.
    bool Connect(int deviceId = 0)
    {
        const int id = deviceId ? deviceId : fake->DeviceId();
        RunTransfer([&] { form->ConnectTo(fake->PortPath(), id); });
        return form->IsConnected() && PumpUntilIdle();
    }

    // Runs start(), which opens the transfer box (perhaps after another
    // dialog). Inside the box, drive runs (by default: the send service
    // ticked until the waiting flag drops); then the box gets its own tick,
    // which closes it. The box is closed in any case, so a failing check
    // inside cannot hang the test.
    void RunTransfer(const std::function<void()>& start, const std::function<void()>& drive = {})
    {
        CDisplayDlg& box = ModelViewTestHook::TransferBox(*form);
        WhenShown(&box, start, [&] {
            if (drive)
                drive();
            else
                for (int i = 0; i < kMaxTicks && form->IsWaiting(); ++i)
                    Tick();
            box.OnTimer(CDisplayDlg::kTimerBlink);
            if (box.isVisible())
                ADD_FAILURE() << "the transfer box stayed up";
        });
    }

    // Runs start(), which runs a modal dialog of class D, and inside() on it
    // once it is up. The dialog is closed afterwards if inside() left it open.
    template <class D>
    void RunDialog(const std::function<void()>& start, const std::function<void(D&)>& inside)
    {
        D* found = nullptr;
        auto find = [&]() -> QWidget* {
            found = qobject_cast<D*>(QApplication::activeModalWidget());
            return found;
        };
        WhenShown(find, start, [&] { inside(*found); });
    }

    // Runs start(); once the dialog is shown (polled from the event loop),
    // runs inside() there and then makes sure the dialog ends.
    void WhenShown(const std::function<QWidget*()>& dialog, const std::function<void()>& start,
                   const std::function<void()>& inside)
    {
        QTimer driver;
        bool done = false;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* w = dialog();
            if (done || !w || !w->isVisible())
                return;
            done = true;
            driver.stop();
            inside();
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                d->done(0);
        });
        driver.start(1);
        start();
        driver.stop();
    }
    void WhenShown(QWidget* dialog, const std::function<void()>& start, const std::function<void()>& inside)
    {
        WhenShown([dialog] { return dialog; }, start, inside);
    }

    // One tick of the send service. When it transmitted a frame, waits until
    // the processor's reply has taken it off the queue (or the connection is
    // gone), then delivers the notices the reply posted. False when the
    // frame got no answer in time.
    bool Tick()
    {
        m_lastSent.clear();
        form->OnTimer(CModelView::kSendTimer);
        const CSendData* front = Link().GetFront();
        const bool sent = front && !front->GetPending()
                          && (front->GetTicks() == 0 || front->GetTicks() == CModelView::kResendTick);
        if (!sent)
            return true;
        m_lastSent = front->GetBytes();
        const int count = Link().GetQueueCount();
        const bool answered = QTest::qWaitFor(
            [&] { return !form->IsConnected() || Link().GetQueueCount() < count; }, kReplyTimeoutMs);
        QCoreApplication::processEvents();
        return answered;
    }

    // Ticks (at least once) until every change has been sent and answered:
    // the queue then holds at most one meter poll not yet transmitted. The
    // service's top-up leaves that one behind whenever replies come between
    // ticks, so the next change goes out on the second tick after it.
    bool PumpUntilIdle()
    {
        for (int i = 0; i < kMaxTicks && form->IsConnected(); ++i) {
            if (!Tick())
                return false;
            const CSendData* front = Link().GetFront();
            const int count = Link().GetQueueCount();
            if (count == 0 || (count == 1 && front->GetPending() && IsMeterPoll(front->GetBytes())))
                return true;
        }
        return false;
    }

    static bool IsMeterPoll(const std::vector<std::uint8_t>& b)
    {
        return b.size() > 5 && b[1] == Wire::kRead && b[4] == Wire::kAreaSystem && b[5] == Wire::kCmdMeter;
    }

    // From here on the timers fire by themselves (for the one test that
    // checks the real period); call before connecting.
    void UseRealTimers() { m_drivenByTest.reset(); }

    // The frames the processor has received, each B1 .. AA.
    const QList<QByteArray>& Sent() const { return fake->Frames(); }

    CCommand& Link() { return ModelViewTestHook::Link(*form); }

    std::unique_ptr<CFakeProcessor> fake;
    CModelView* form = nullptr;

private:
    std::vector<std::uint8_t> m_lastSent;  // by the last Tick, empty when nothing went out
    std::optional<CTimerSet::CDrivenByTest> m_drivenByTest{std::in_place};
};
