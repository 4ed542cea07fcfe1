#include "link/Command.h"

#include "link/LinkOwner.h"
#include "model/BandGainScale.h"
#include "model/DataDefine.h"
#include "model/Message.h"
#include "model/ModelValues.h"

#include <QElapsedTimer>

#include <utility>

namespace {

// The receiving program before any reply: every channel unmuted, normal
// polarity bit set, the 0 dB gain code of the K480 (the link's model until
// a form sets its own), the first six bands (all of an output's; an input's
// last two stay at zero) flat at 1000 Hz; outputs fed by input A with open
// crossovers.
void SetRecordDefaults(ProgramRecord& program)
{
    auto common = [](auto& ch) {
        ch.mute = 1;
        ch.polarity = 1;
        ch.delay = 0;
        ch.gain = static_cast<std::uint16_t>(GetModelValues(kModelK480).zeroDbGain);
        for (int i = 0; i < OutChannelRecord::kBandCount; ++i)
            ch.bands[i] = BandRecord{1000, BandGainScale::kZeroDbIndex, 0, 0, 0};
    };
    for (InChannelRecord& in : program.inputs)
        common(in);
    for (OutChannelRecord& out : program.outputs) {
        common(out);
        out.route = 1;
        out.highPass = XoverRecord{10, 2, 0};
        out.lowPass = XoverRecord{30000, 2, 0};
        out.threshold = 80;
        out.attack = 0;
        out.release = 0;
    }
}

}  // namespace

CCommand::CCommand()
{
    for (int i = 0; i < DEVICE_ID_COUNT; ++i)
        g_DeviceIdTable[i] = static_cast<std::uint16_t>(i + 1);
    SetRecordDefaults(m_ProgramImage);

    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    m_clock = [since] { return since->elapsed(); };

    QObject::connect(&m_serial, &CSerialWnd::received, &m_context, [this] { ReadPort(); });
    QObject::connect(&m_serial, &CSerialWnd::errorOccurred, &m_context,
                     [this](CSerialWnd::Error error) { OnPortError(error); });
}

CCommand::~CCommand()
{
    m_serial.disconnect(&m_context);
    m_serial.Close();
}

void CCommand::SetModel(int model)
{
    m_nModel = model;
    m_AudioData.SetModel(model);
}

bool CCommand::OpenPort(const std::string& port, CLinkOwner* owner)
{
    ClosePort();
    switch (m_serial.Open(port)) {
    case CSerialWnd::OpenResult::NotOpened:
        ShowMessage("Unable to open COM-port", MessageIcon::Error);
        return false;
    case CSerialWnd::OpenResult::NotSetUp:
        return false;
    case CSerialWnd::OpenResult::Opened:
        break;
    }
    m_pOwner = owner;
    m_receiver.Clear();
    return true;
}

bool CCommand::ClosePort()
{
    if (!m_serial.IsOpen())
        return false;
    m_serial.Close();
    m_pOwner = nullptr;
    m_receiver.Clear();
    return true;
}

CSendData* CCommand::TransmitFront()
{
    CSendData* front = GetFront();
    if (!front)
        return nullptr;
    m_receiver.DropPartial();
    m_serial.WriteFrame(front->GetData(), front->GetLength());
    // A failed write closes the port, and the owner told of it resets
    // itself, emptying the queue.
    if (GetFront() != front)
        return nullptr;
    front->SetPending(0);
    return front;
}

void CCommand::OnPortError(CSerialWnd::Error error)
{
    // An unplugged adapter keeps reporting its error and still looks open:
    // close once, and tell the owner once.
    if (error != CSerialWnd::Error::Read && error != CSerialWnd::Error::Write
        && error != CSerialWnd::Error::Resource)
        return;
    CLinkOwner* owner = m_pOwner;
    if (!ClosePort())
        return;
    if (owner)
        owner->OnPortLost();
}

void CCommand::AddRequest(std::unique_ptr<CSendData> frame)
{
    m_queue.Add(std::move(frame));
}
