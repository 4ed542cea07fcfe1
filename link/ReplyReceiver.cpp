/*
 * Push queues raw bytes in m_input, and Next moves them one by one into m_frame, where the start,
 * length and check tests decide whether a reply is returned. The frame count and the lead-in flag
 * live on between calls, so a reply may be split anywhere. Expire only sets a flag; the dropping
 * happens inside Next, so the caller has to call Next afterwards, until it returns empty.
 */
#include "link/ReplyReceiver.h"

#include "link/WireFrame.h"

void CReplyReceiver::Push(const std::uint8_t* data, int n, std::int64_t now)
{
    if (n <= 0)
        return;
    m_input.erase(m_input.begin(), m_input.begin() + static_cast<std::ptrdiff_t>(m_pos));
    m_pos = 0;
    m_input.insert(m_input.end(), data, data + n);
    m_lastArrival = now;
    // Fresh bytes cancel a flush that Expire asked for but Next has not yet carried out.
    m_flush = false;
}

void CReplyReceiver::Expire(std::int64_t now)
{
    if (m_count > 0 && now - m_lastArrival >= kSilenceMs)
        m_flush = true;
}

void CReplyReceiver::DropPartial()
{
    m_count = 0;
    m_lastWasFF = false;
}

void CReplyReceiver::Clear()
{
    DropPartial();
    m_input.clear();
    m_pos = 0;
    m_flush = false;
}

void CReplyReceiver::Rehunt()
{
    // Byte 0 is left out, so each false start shortens the data by one byte and the search must
    // end.
    m_input.insert(m_input.begin() + static_cast<std::ptrdiff_t>(m_pos), m_frame.begin() + 1,
                   m_frame.begin() + m_count);
    m_count = 0;
    m_lastWasFF = false;
}

bool CReplyReceiver::CompleteFrameIsValid() const
{
    return Wire::IsValidFrame(m_frame.data(), m_length);
}

std::span<const std::uint8_t> CReplyReceiver::Next()
{
    for (;;) {
        while (m_pos < m_input.size()) {
            const std::uint8_t b = m_input[m_pos++];
            if (m_count == 0) {
                if (m_lastWasFF && b == Wire::kStart)
                    m_frame[m_count++] = b;
                else
                    m_lastWasFF = b == Wire::kLeadIn;
                continue;
            }
            m_frame[m_count++] = b;
            if (m_count == Wire::kHeaderLength) {
                // A length byte of 139 gives 150 and just fits; 140 gives 151 and is refused.
                m_length = b + Wire::kOverhead;
                if (m_length > kBufferSize) {
                    Rehunt();
                    continue;
                }
            }
            if (m_count >= Wire::kHeaderLength && m_count == m_length) {
                if (CompleteFrameIsValid()) {
                    m_count = 0;
                    m_lastWasFF = false;
                    return {m_frame.data(), static_cast<std::size_t>(m_length)};
                }
                Rehunt();
            }
        }
        if (!m_flush || m_count == 0)
            break;
        Rehunt();
    }
    m_flush = false;
    m_input.clear();
    m_pos = 0;
    return {};
}
