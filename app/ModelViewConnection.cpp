// The form's connection to its processor: connecting and disconnecting, the
// requests that read the device's state, and the send service on timer 2
// that feeds the link one frame at a time.

#include "app/ModelView.h"

#include "dialogs/ConnectDlg.h"
#include "dialogs/DeviceDlg.h"
#include "frame/CommandIds.h"
#include "link/WireFrame.h"
#include "model/AudioData.h"
#include "model/DataDefine.h"
#include "model/Message.h"

namespace {

constexpr int kLampBlinkMs = 600;
// System values read after the program names, in this order; the reply to
// the last (temperature) tells the form that the settings are in.
constexpr std::uint8_t kStateReads[] = {Wire::kCmdText2, Wire::kCmdBacklight, Wire::kCmdSource,
                                        Wire::kCmdTemperature};

}  // namespace

void CModelView::ShowLamp(bool connected)
{
    m_led.SetLED(&m_led, connected ? CDynamicLED::ID_LED_GREEN : CDynamicLED::ID_LED_RED,
                 CDynamicLED::ID_SHAPE_ROUND, kLampBlinkMs);
    m_led.SetBlink(connected);  // a stopped blink ends after its next change
}

void CModelView::ShowDeviceInfo()
{
    m_btnPort.setText(m_strComPort);
    m_btnDeviceId.setText(QString::number(m_nDeviceID));
}

void CModelView::ShowPortFailure()
{
    ShowMessage("Unable to Open COM-Port");
}

bool CModelView::OpenConnection()
{
    m_cmd.ClosePort();
    if (!m_cmd.OpenPort(m_strComPort.toLocal8Bit().toStdString(), this))
        return false;
    m_bConnected = true;
    ShowLamp(true);
    // The K360 and K240 keep "Link/Unlink" in every state.
    if (m_info.inputSource)
        m_btnLink.setText(QStringLiteral("Link"));
    return true;
}

bool CModelView::CloseConnection()
{
    if (!m_bConnected)
        return false;
    // The form is reset even when the port is already gone (unplugged, or
    // closed by the link after a port error), so that no tick keeps giving up
    // and no transfer box waits for a frame that will never go out.
    m_timers.KillTimer(kSendTimer);
    const bool closed = m_cmd.ClosePort();
    m_bConnected = false;
    m_cmd.ClearQueue();
    m_bWaiting = false;
    m_btnConnection.setText(QStringLiteral("Connection"));
    m_btnConnection.SetState(1);
    ShowLamp(false);
    ClearMeters();
    if (m_info.inputSource)
        m_btnLink.setText(QStringLiteral("Unlink"));
    return closed;
}

void CModelView::RequestDeviceState()
{
    auto typeQuery = m_pAudio->MakeDeviceIdPacket(m_nDeviceID, 1);
    typeQuery->SetTypeQuery(1);
    m_cmd.AddRequest(std::move(typeQuery));
    for (int slot = 0; slot < CCommand::kProgramNameCount; ++slot)
        m_cmd.AddRequest(m_pAudio->MakeReadPacket(Wire::kCmdProgramName, slot));
    for (std::uint8_t command : kStateReads)
        m_cmd.AddRequest(m_pAudio->MakeReadPacket(command, 0));
}

void CModelView::OnConnection()
{
    if (m_bConnected) {
        if (!CloseConnection())
            m_btnConnection.SetState(1);
        return;
    }
    CConnectDlg dlg(*this, m_cmd, *m_pAudio, m_strComPort);
    m_btnConnection.SetState(0);
    if (dlg.DoModal() != Wm::IDOK) {
        m_btnConnection.SetState(1);
        return;
    }
    ConnectTo(dlg.GetPortName(), dlg.GetDeviceId());
}

void CModelView::OnDevice()
{
    OnDeviceDialog();
    m_btnDevice.SetState(1);  // on every path
}

void CModelView::OnDeviceDialog()
{
    if (!m_bConnected)
        return;
    CDeviceDlg dlg(m_nDeviceID, this);
    // The send service runs on under the dialog and may give up meanwhile.
    if (dlg.DoModal() != Wm::IDOK || !m_bConnected)
        return;
    if (dlg.GetMode() == CDeviceDlg::kModeReconnect) {
        const int id = dlg.GetReconnectID();
        if (id == 0 || id == m_nDeviceID)
            return;
        CloseChildDialogs();
        m_nDeviceID = id;
        ShowDeviceInfo();
        m_pAudio->SetDeviceId(id);
        m_pAudio->ClearChangeFlags();
        RequestDeviceState();
        ReadProgramFromDevice(0);
        return;
    }
    const int id = dlg.GetNewID();
    if (id == m_nDeviceID || id < 1 || id > DEVICE_ID_COUNT)
        return;
    g_DeviceIdTable[id - 1] = static_cast<std::uint16_t>(id);
    g_DeviceIdTable[m_nDeviceID - 1] = 0;
    m_nDeviceID = id;
    // Built while the image still holds the old ID: addressed to it, carrying the new one.
    m_cmd.AddRequest(m_pAudio->MakeDeviceIdPacket(id, 0));
    m_pAudio->SetDeviceId(id);
    ShowDeviceInfo();
}

bool CModelView::ConnectTo(const QString& port, int deviceId)
{
    CloseChildDialogs();
    m_strComPort = port;
    if (!OpenConnection()) {
        m_btnConnection.SetState(1);
        return false;
    }
    m_nDeviceID = deviceId;
    ShowDeviceInfo();
    // From now on every frame goes to this ID; nothing edited before the
    // connection is sent, the device's state is read instead.
    m_pAudio->SetDeviceId(deviceId);
    m_pAudio->ClearChangeFlags();
    m_btnConnection.setText(QStringLiteral("UnConnect"));
    // The K360 and K240 leave the button sunken, as the click left it,
    // through the requests and the transfer box, until this handler ends.
    if (m_info.raiseConnectionOnOpen)
        m_btnConnection.SetState(1);
    RequestDeviceState();
    m_timers.SetTimer(kSendTimer, kSendPeriodMs);
    ReadProgramFromDevice(0);
    m_btnConnection.SetState(1);
    return m_bConnected;
}

void CModelView::OnTimer(int id)
{
    if (id == kSendTimer)
        OnSendTimer();
}

void CModelView::OnSendTimer()
{
    // Bytes that came while a nested loop ran are taken now, and a partial
    // reply that has gone silent is dropped.
    m_cmd.ReadPort();
    if (!m_bConnected)
        return;  // a reply closed the connection
    if (m_cmd.GetQueueCount() < kTopUpBelow)
        m_cmd.AddRequest(m_pAudio->GetNextChangedPacket());
    if (m_cmd.GetQueueCount() > 0)
        PumpQueue();
}

void CModelView::PumpQueue()
{
    CSendData* front = m_cmd.GetFront();
    if (!front)
        return;
    if (front->GetPending()) {
        // Null when the port failed on the write and the form was reset.
        const CSendData* sent = m_cmd.TransmitFront();
        if (sent && sent->GetBulk() && (sent->GetLastOfDownload() || sent->GetLastOfUpload())) {
            m_bWaiting = false;  // the transfer box closes on its next tick
            m_btnConnection.setText(QStringLiteral("UnConnect"));
        }
        return;
    }
    const int ticks = front->GetTicks() + 1;
    front->SetTicks(ticks);
    if (ticks == kResendTick)
        m_cmd.TransmitFront();
    if (ticks > kGiveUpTicks) {
        CloseConnection();
        ShowPortFailure();
    }
}
