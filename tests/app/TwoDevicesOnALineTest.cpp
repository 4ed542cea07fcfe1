// Several simulated processors on one line, as the README starts them (a
// K480 at ID 1, a K360 at ID 12): a form connects to whichever device has the
// chosen ID, reads and stores there only, and the Device dialog moves it
// from one device to another, each keeping its own programs.

#include "ConnectedFormFixture.h"
#include "ModelViewTestHook.h"

#include "dialogs/ConnectDlg.h"
#include "dialogs/DeviceDlg.h"
#include "link/EnumerateSerialPorts.h"
#include "model/AudioData.h"
#include "model/DataDefine.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

constexpr int kInGain = 66;  // byte offset in the whole input record

void PutGain(QByteArray& inRecord, int gain, const CModelInfo& info)
{
    const int wire = gain + info.wireGainOffset;
    inRecord[kInGain] = static_cast<char>(wire & 0xFF);
    inRecord[kInGain + 1] = static_cast<char>(wire >> 8);
}

void Choose(CDialog& d, int id, const QString& text)
{
    auto* box = qobject_cast<QComboBox*>(d.GetDlgItem(id));
    box->setCurrentIndex(box->findText(text));
    emit box->activated(box->currentIndex());
}

void Click(CDialog& d, int id)
{
    QTest::mouseClick(qobject_cast<QAbstractButton*>(d.GetDlgItem(id)), Qt::LeftButton);
}

class TwoDevicesOnALineTest : public ConnectedFormTest {
protected:
    // The form of `model`, on a line with a K480 at ID 1 and a K360 at 12.
    void OpenOnTheLine(int model)
    {
        OpenForm(model);
        fake = std::make_unique<CFakeProcessor>(kModelK480, 1);  // in place of the fixture's
        ASSERT_TRUE(fake->Start());
        k360 = fake->AddDevice(12, kModelK360);
        ASSERT_NE(k360, nullptr);
    }
    void TearDown() override
    {
        for (int id = 1; id <= DEVICE_ID_COUNT; ++id)  // every ID offered, as at start-up
            g_DeviceIdTable[id - 1] = static_cast<std::uint16_t>(id);
        ConnectedFormTest::TearDown();
    }
    CAudio_Data& Image() { return ModelViewTestHook::Image(*form); }
    const CModelInfo& Info() const { return form->GetModelInfo(); }
    QAbstractButton* FormButton(int id) { return qobject_cast<QAbstractButton*>(form->GetDlgItem(id)); }

    // The Device dialog's "Re_Connect To Device" to a found ID, and the
    // transfer box that reads the device's state.
    void SwitchTo(int id)
    {
        RunTransfer([&] {
            RunDialog<CDeviceDlg>([&] { QTest::mouseClick(FormButton(Info().device), Qt::LeftButton); },
                                  [&](CDeviceDlg& d) {
                                      Click(d, CDeviceDlg::IDC_RECONNECT);
                                      Choose(d, CDeviceDlg::IDC_FOUND_ID, QString::number(id));
                                      Click(d, Wm::IDOK);
                                  });
        });
        RunQueued();
    }
    // Every frame from index `from` on went to this ID.
    void ExpectAllTo(qsizetype from, int id) const
    {
        for (qsizetype i = from; i < Sent().size(); ++i)
            EXPECT_EQ(static_cast<std::uint8_t>(Sent()[i][2]), id) << "frame " << i;
    }

    CFakeDevice* k360 = nullptr;
};

}  // namespace

TEST_F(TwoDevicesOnALineTest, TheK360FormConnectsToTheSecondDeviceAndTheK480KeepsItsOwnState)
{
    OpenOnTheLine(kModelK360);
    PutGain(k360->State().InRecord(0, 0), 300, Info());
    PutGain(k360->State().InRecord(4, 1), 250, Info());

    // Through the connect dialog, as a user does: the port, ID 12, OK.
    qputenv(kExtraPortsVariable, fake->PortPath().toLocal8Bit());
    RunTransfer([&] {
        RunDialog<CConnectDlg>([&] { QTest::mouseClick(FormButton(Info().connection), Qt::LeftButton); },
                               [&](CConnectDlg& d) {
                                   Choose(d, CConnectDlg::IDC_PORT, fake->PortPath());
                                   Choose(d, CConnectDlg::IDC_ID, "12");
                                   Click(d, Wm::IDOK);
                               });
    });
    qunsetenv(kExtraPortsVariable);
    RunQueued();
    ASSERT_TRUE(form->IsConnected());
    ASSERT_TRUE(PumpUntilIdle());  // meter polls included
    EXPECT_EQ(Image().GetInData(0)->GetGain(), 300);

    // Program 4 read, then the settings stored as program 7.
    RunTransfer([&] { form->ReadProgramFromDevice(4); });
    EXPECT_EQ(Image().GetInData(1)->GetGain(), 250);
    Image().SetName("FROM12");
    RunTransfer([&] { form->SendProgramToDevice(7); });
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(k360->State().ProgramName(7).left(6), "FROM12");
    EXPECT_EQ(k360->State().InRecord(7, 1), k360->State().InRecord(4, 1));

    EXPECT_TRUE(form->IsConnected());
    EXPECT_TRUE(m_recorder->Texts().empty());
    ExpectAllTo(0, 12);
    const CFakeDeviceState untouched;
    for (int slot : {0, 4, 7}) {
        EXPECT_EQ(fake->State().InRecord(slot, 1), untouched.InRecord(slot, 1)) << slot;
        EXPECT_EQ(fake->State().ProgramName(slot), untouched.ProgramName(slot)) << slot;
    }
}

TEST_F(TwoDevicesOnALineTest, TheDeviceDialogSwitchesBetweenDevicesThatEachKeepTheirState)
{
    OpenOnTheLine(kModelK480);
    CFakeDevice* other = fake->AddDevice(3, kModelK480);
    ASSERT_NE(other, nullptr);
    PutGain(fake->State().InRecord(0, 0), 100, Info());
    PutGain(other->State().InRecord(0, 0), 200, Info());
    // What a search from this form finds: the two K480s.
    for (auto& e : g_DeviceIdTable)
        e = 0;
    g_DeviceIdTable[0] = 1;
    g_DeviceIdTable[2] = 3;

    ASSERT_TRUE(Connect(1));
    EXPECT_EQ(Image().GetInData(0)->GetGain(), 100);

    qsizetype from = Sent().size();
    SwitchTo(3);
    ASSERT_TRUE(form->IsConnected());
    EXPECT_EQ(ModelViewTestHook::DeviceId(*form), 3);
    EXPECT_EQ(Image().GetInData(0)->GetGain(), 200);
    // A mute from the form reaches 3 only.
    form->ToggleInputMute(0);
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_NE(other->State().InRecord(0, 0)[64], 1);
    EXPECT_EQ(fake->State().InRecord(0, 0)[64], 1);
    ExpectAllTo(from + 1, 3);  // after the meter poll left waiting for 1

    from = Sent().size();
    SwitchTo(1);
    ASSERT_TRUE(form->IsConnected());
    EXPECT_EQ(Image().GetInData(0)->GetGain(), 100);
    EXPECT_EQ(Image().GetInData(0)->GetMute(), 1);
    ExpectAllTo(from + 1, 1);
    EXPECT_TRUE(m_recorder->Texts().empty());

    // The K360 on the same line answers as a K360.
    g_DeviceIdTable[11] = 12;
    SwitchTo(12);
    EXPECT_FALSE(form->IsConnected());
    EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"Device Type Error!"});
}
