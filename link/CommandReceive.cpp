// The link's receive side: reading the port, reassembling and checking reply
// frames, and handing each to its handler.

#include "link/Command.h"

#include "link/LinkOwner.h"
#include "link/WireFrame.h"
#include "model/Message.h"
#include "model/WindowMessages.h"

#include <QMetaObject>

#include <algorithm>

bool CCommand::ReadPort()
{
    std::uint8_t buffer[CSerialWnd::kReadMax];
    while (m_serial.IsOpen()) {
        const int n = m_serial.Read(buffer, CSerialWnd::kReadMax);
        if (n <= 0)
            break;
        ReceiveBytes(buffer, n);
    }
    m_receiver.Expire(m_clock());
    HandleFrames();
    return true;
}

void CCommand::ReceiveBytes(const std::uint8_t* data, int n)
{
    m_receiver.Push(data, n, m_clock());
    HandleFrames();
}

void CCommand::HandleFrames()
{
    // A notice handler that reads again only adds bytes; this loop takes them.
    if (m_bHandling)
        return;
    m_bHandling = true;
    for (auto frame = m_receiver.Next(); !frame.empty(); frame = m_receiver.Next())
        ParseFrame(frame);
    m_bHandling = false;
}

void CCommand::ParseFrame(std::span<const std::uint8_t> frame)
{
    // A handler may read, transmit or close while this frame is parsed.
    std::copy(frame.begin(), frame.end(), m_frame.begin());
    m_nFrameLength = static_cast<int>(frame.size());
    m_reply = ReplyHeader{m_frame[1], m_frame[3], m_frame[4], m_frame[5], m_frame[6], m_frame[Wire::kLengthByte]};
    switch (m_reply.code) {
    case Wire::kAck:
    case Wire::kAck2:
        RemoveAnsweredFront();
        break;
    case Wire::kData:
        DispatchReply();
        break;
    default:  // not a reply: the front waits for its resend
        break;
    }
}

void CCommand::DispatchReply()
{
    const bool image = m_reply.group == Wire::kGroupProgramImage;
    switch (m_reply.area) {
    case Wire::kAreaInput:
        image ? ParseInImage() : ParseInData();
        break;
    case Wire::kAreaOutput:
        image ? ParseOutImage() : ParseOutData();
        break;
    case Wire::kAreaSystem:
        ParseSystemData();
        break;
    default:
        break;
    }
}

void CCommand::RemoveAnsweredFront()
{
    if (const CSendData* front = GetFront(); front && !front->GetPending())
        RemoveFront();
}

std::span<const std::uint8_t> CCommand::Payload() const
{
    return {m_frame.data() + Wire::kHeaderLength, static_cast<std::size_t>(m_reply.length)};
}

void CCommand::Notify(unsigned message, int wParam)
{
    if (m_pOwner)
        m_pOwner->OnLinkNotice(message, wParam);
}

void CCommand::PostMeterNotice()
{
    if (!m_pOwner)
        return;  // nobody to tell (no port open)
    QMetaObject::invokeMethod(
        &m_context, [this] { Notify(Wm::WM_METER_RECEIVED, 0); }, Qt::QueuedConnection);
}

void CCommand::ShowLater(const char* text)
{
    QMetaObject::invokeMethod(
        &m_context, [text] { ShowMessage(text); }, Qt::QueuedConnection);
}
