// The device dialog's lists, and the form's "Device" button carrying out its
// choice against the simulated processor: a new ID for the device, or the
// connection moved to another found ID.

#include "app/ConnectedFormFixture.h"

#include "dialogs/DeviceDlg.h"
#include "frame/CommandIds.h"
#include "model/DataDefine.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

// Makes the global table of found IDs hold just these. ID n belongs in slot n - 1, as in slot 2
// for ID 3, and 0 marks an ID that was not found; so ids must be 1 or higher.
void OfferOnly(const std::vector<int>& ids)
{
    // The table is shared by all tests, so entries left from before have to go first.
    for (auto& e : g_DeviceIdTable)
        e = 0;
    for (int id : ids)
        g_DeviceIdTable[id - 1] = static_cast<std::uint16_t>(id);
}

void OfferAll()
{
    for (int id = 1; id <= DEVICE_ID_COUNT; ++id)
        g_DeviceIdTable[id - 1] = static_cast<std::uint16_t>(id);
}

QComboBox& Combo(CDialog& d, int id)
{
    return *qobject_cast<QComboBox*>(d.GetDlgItem(id));
}

// Chooses an item of a drop-down list as the user does.
void Choose(CDialog& d, int id, const QString& text)
{
    QComboBox& box = Combo(d, id);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice made by the user;
    // hence the signal is emitted by hand on the next line.
    box.setCurrentIndex(box.findText(text));
    emit box.activated(box.currentIndex());
}

void PressOK(CDialog& d)
{
    QTest::mouseClick(qobject_cast<QAbstractButton*>(d.GetDlgItem(Wm::IDOK)), Qt::LeftButton);
}

// Opens a K480 form at ID 5 with all IDs found, but not connected: each test that needs the link
// calls Connect itself.
class DeviceDlgTest : public ConnectedFormTest {
protected:
    void SetUp() override
    {
        ConnectedFormTest::SetUp();
        OpenForm(kModelK480, kDeviceId);
        // Also restores the table after a test that narrowed it.
        OfferAll();
    }
    CStateButton& DeviceButton()
    {
        return *qobject_cast<CStateButton*>(form->GetDlgItem(form->GetModelInfo().device));
    }
    // Presses "Device" and runs inside() in the dialog; with a transfer,
    // also serves the transfer box that follows.
    void PressDevice(const std::function<void(CDeviceDlg&)>& inside, const std::function<void()>& transfer = {})
    {
        // The transfer box opens as a consequence of the same click, so the click and the device
        // dialog's steps are wrapped together and handed to RunTransfer as one action.
        auto press = [&] {
            RunDialog<CDeviceDlg>([&] { QTest::mouseClick(&DeviceButton(), Qt::LeftButton); }, inside);
        };
        // The default argument is an empty function and counts as false: no transfer box is
        // expected then.
        if (transfer)
            RunTransfer(press, transfer);
        else
            press();
    }
    static constexpr int kDeviceId = 5;
};

}  // namespace

TEST_F(DeviceDlgTest, ListsPreselectADifferentNewIdAndTheFirstFoundId)
{
    struct Case {
        int current;
        std::vector<int> offered;  // empty: every ID
        int newId;
        QStringList found;
        int reconnectId;
    };
    // The new ID is the lowest one that differs from the current: 2 for device 1, otherwise 1. The
    // found list preselects its first entry, 3 out of {3, 7}, and yields 0 when it is empty.
    const Case cases[] = {
        {1, {}, 2, {}, 1},
        {7, {3, 7}, 1, {"3", "7"}, 3},
        {250, {0}, 1, {}, 0},
    };
    for (const Case& c : cases) {
        if (c.offered.empty())
            OfferAll();
        else
            OfferOnly(c.offered == std::vector<int>{0} ? std::vector<int>{} : c.offered);
        CDeviceDlg dlg(c.current);
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.windowTitle(), "Device");
        EXPECT_EQ(dlg.size(), QSize(380, 184));  // 190 x 92 units of Arial 10
        EXPECT_EQ(dlg.GetMode(), CDeviceDlg::kModeChangeId);
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(CDeviceDlg::IDC_CHANGE_ID))->isChecked());
        // The list of new IDs is complete whatever the table of found IDs holds.
        EXPECT_EQ(Combo(dlg, CDeviceDlg::IDC_NEW_ID).count(), 250);
        EXPECT_EQ(dlg.GetNewID(), c.newId) << c.current;
        EXPECT_EQ(Combo(dlg, CDeviceDlg::IDC_NEW_ID).currentText().toInt(), c.newId);
        EXPECT_EQ(qobject_cast<QLabel*>(dlg.GetDlgItem(CDeviceDlg::IDC_LABEL))->text(),
                  QStringLiteral("Current device ID %1 To:").arg(c.current));
        QComboBox& found = Combo(dlg, CDeviceDlg::IDC_FOUND_ID);
        if (c.offered.empty()) {
            EXPECT_EQ(found.count(), 250);
        } else {
            QStringList items;
            for (int i = 0; i < found.count(); ++i)
                items << found.itemText(i);
            EXPECT_EQ(items, c.found);
        }
        EXPECT_EQ(dlg.GetReconnectID(), c.reconnectId) << c.current;
    }
}

TEST_F(DeviceDlgTest, ButtonDoesNothingWhileDisconnected)
{
    // Set only from inside the dialog, so it stays false if the click opens none.
    bool opened = false;
    RunDialog<CDeviceDlg>([&] { QTest::mouseClick(&DeviceButton(), Qt::LeftButton); },
                          [&](CDeviceDlg&) { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(DeviceButton().GetState(), 1);
}

TEST_F(DeviceDlgTest, NewIdFrom5To9GoesOutOnceToTheOldIdAndLaterFramesToTheNew)
{
    ASSERT_TRUE(Connect());
    // Frames sent while connecting come before this index and are left out of the count below.
    const qsizetype before = Sent().size();
    PressDevice([&](CDeviceDlg& d) {
        EXPECT_EQ(DeviceButton().GetState(), 0);
        Choose(d, CDeviceDlg::IDC_NEW_ID, "9");
        PressOK(d);
    });
    EXPECT_EQ(DeviceButton().GetState(), 1);
    EXPECT_EQ(ModelViewTestHook::DeviceId(*form), 9);
    EXPECT_EQ(ModelViewTestHook::Image(*form).GetDeviceId(), 9);
    EXPECT_EQ(form->DisplayButton(form->GetModelInfo().deviceIdDisplay).text(), "9");
    // The table follows the change: slot 8 now holds 9, and slot 4, where ID 5 was, is cleared.
    EXPECT_EQ(g_DeviceIdTable[8], 9);
    EXPECT_EQ(g_DeviceIdTable[4], 0);
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(fake->DeviceId(), 9);
    int writes = 0;
    for (qsizetype i = before; i < Sent().size(); ++i) {
        const QByteArray& f = Sent()[i];
        // Byte 1 tells a write from other frames, byte 2 is the ID addressed, byte 5 the command,
        // and the data start at kHeaderLength.
        if (static_cast<std::uint8_t>(f[1]) == Wire::kWrite) {
            ++writes;
            EXPECT_EQ(static_cast<std::uint8_t>(f[2]), kDeviceId);  // addressed to the old ID
            EXPECT_EQ(static_cast<std::uint8_t>(f[5]), Wire::kCmdDeviceId);
            EXPECT_EQ(static_cast<std::uint8_t>(f[Wire::kHeaderLength]), 9);  // carrying the new one
        } else if (writes > 0) {
            EXPECT_EQ(static_cast<std::uint8_t>(f[2]), 9) << i;
        }
    }
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(form->IsConnected());
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_F(DeviceDlgTest, ReturnAcceptsAndEscClosesAsTheCloseBox)
{
    ASSERT_TRUE(Connect());
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* chosen;
        int id;  // the form's device ID afterwards
    };
    // The cases share one connection and build on each other: Esc leaves 5, Return moves to 9, and
    // keypad Enter moves on from 9 to 11.
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, "7", kDeviceId},
        {Qt::Key_Return, Qt::NoModifier, "9", 9},
        {Qt::Key_Enter, Qt::KeypadModifier, "11", 11},
    };
    for (const Case& c : cases) {
        bool closed = false;
        PressDevice([&](CDeviceDlg& d) {
            Choose(d, CDeviceDlg::IDC_NEW_ID, c.chosen);
            QComboBox& box = Combo(d, CDeviceDlg::IDC_NEW_ID);
            box.setFocus(Qt::TabFocusReason);
            QTest::keyClick(&box, c.key, c.modifiers);
            // Read here, since the dialog is ended after the steps in any case.
            closed = !d.isVisible();
        });
        EXPECT_TRUE(closed) << c.chosen;
        EXPECT_EQ(ModelViewTestHook::DeviceId(*form), c.id) << c.chosen;
        EXPECT_EQ(DeviceButton().GetState(), 1) << c.chosen;
    }
}

TEST_F(DeviceDlgTest, SameIdOrAnEmptyFoundListChangesNothing)
{
    ASSERT_TRUE(Connect());
    OfferOnly({});
    const qsizetype before = Sent().size();
    // Accepts the ID the form already has.
    PressDevice([&](CDeviceDlg& d) {
        Choose(d, CDeviceDlg::IDC_NEW_ID, "5");
        PressOK(d);
    });
    // Asks to reconnect while the found list is empty, so that there is no ID to go to.
    PressDevice([&](CDeviceDlg& d) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(d.GetDlgItem(CDeviceDlg::IDC_RECONNECT)), Qt::LeftButton);
        PressOK(d);
    });
    // Leaves by the close box without a choice.
    PressDevice([&](CDeviceDlg& d) { d.close(); });
    EXPECT_EQ(DeviceButton().GetState(), 1);
    EXPECT_EQ(ModelViewTestHook::DeviceId(*form), kDeviceId);
    EXPECT_EQ(Link().GetQueueCount(), 1);  // the meter poll the service left
    // None of the three visits has put a frame on the line.
    EXPECT_EQ(Sent().size(), before);
}

TEST_F(DeviceDlgTest, ReconnectReadsTheOtherDeviceUnderTheTransferBox)
{
    ASSERT_TRUE(Connect());
    OfferOnly({3, kDeviceId});
    const qsizetype before = Sent().size();
    PressDevice(
        [&](CDeviceDlg& d) {
            QTest::mouseClick(qobject_cast<QAbstractButton*>(d.GetDlgItem(CDeviceDlg::IDC_RECONNECT)),
                              Qt::LeftButton);
            Choose(d, CDeviceDlg::IDC_FOUND_ID, "3");
            PressOK(d);
        },
        [&] {
            ASSERT_TRUE(Tick());     // the poll left waiting, still to 5
            fake->SetDeviceId(3);  // from here it stands for the other processor
            // Serves the line until the form stops waiting; a failing Tick ends the loop as well.
            while (form->IsWaiting() && Tick()) {
            }
        });
    EXPECT_EQ(DeviceButton().GetState(), 1);
    EXPECT_EQ(ModelViewTestHook::DeviceId(*form), 3);
    EXPECT_TRUE(form->IsConnected());
    ASSERT_TRUE(PumpUntilIdle());
    // The poll left waiting went to 5; then the device's state from 3.
    ASSERT_GE(Sent().size(), before + 48);
    // Index before is the leftover poll, so the first frame to the other device is the next one,
    // and it asks for the device ID.
    const QByteArray& query = Sent()[before + 1];
    EXPECT_EQ(static_cast<std::uint8_t>(query[2]), 3);
    EXPECT_EQ(static_cast<std::uint8_t>(query[5]), Wire::kCmdDeviceId);
    for (qsizetype i = before + 1; i < Sent().size(); ++i)
        EXPECT_EQ(static_cast<std::uint8_t>(Sent()[i][2]), 3) << i;
}

TEST_F(DeviceDlgTest, GiveUpWhileTheDialogIsOpenLeavesTheIdAndTheQueueAlone)
{
    ASSERT_TRUE(Connect());
    // The processor stops answering, which is what lets the ticks below run up to the give-up.
    fake->SetSilent(true);
    PressDevice([&](CDeviceDlg& d) {
        // The send service runs on under the dialog and gives up.
        for (int tick = 0; tick <= CModelView::kGiveUpTicks + 1; ++tick)
            form->OnTimer(CModelView::kSendTimer);
        ASSERT_FALSE(form->IsConnected());
        // Chosen after the connection was lost: OK still closes the dialog, but must neither
        // change the ID nor queue a frame.
        Choose(d, CDeviceDlg::IDC_NEW_ID, "9");
        PressOK(d);
    });
    EXPECT_EQ(ModelViewTestHook::DeviceId(*form), kDeviceId);
    EXPECT_EQ(Link().GetQueueCount(), 0);  // nothing waits for the next connection
    EXPECT_EQ(g_DeviceIdTable[kDeviceId - 1], kDeviceId);
    EXPECT_EQ(DeviceButton().GetState(), 1);
    // Exactly one message: the give-up reports itself, and the OK afterwards adds none.
    EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"Unable to Open COM-Port"});
}
