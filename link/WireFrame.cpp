/*
 * Payload fields are appended through CFramePayload, whose calls chain, and BuildFrame wraps the
 * result in header, check byte and end byte. IsValidFrame tests the same layout on a finished
 * frame and shares CheckByte with the builder, so both agree on the bytes covered.
 */
#include "link/WireFrame.h"

#include <algorithm>

namespace Wire {

CFramePayload& CFramePayload::Put8(int v)
{
    m_bytes.push_back(static_cast<std::uint8_t>(v));
    return *this;
}

CFramePayload& CFramePayload::Put16(int v)
{
    // Low byte first: 600 is 0x0258 and goes out as 58 02.
    m_bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    return *this;
}

CFramePayload& CFramePayload::PutZeros(int n)
{
    m_bytes.insert(m_bytes.end(), static_cast<std::size_t>(std::max(n, 0)), 0);
    return *this;
}

CFramePayload& CFramePayload::PutField(std::string_view bytes, int width, char pad)
{
    const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
    const std::string_view cut = bytes.substr(0, std::min(bytes.size(), w));
    m_bytes.insert(m_bytes.end(), cut.begin(), cut.end());
    // With width 8, a 5-byte text gets 3 pads, while a 10-byte one is cut to 8 and gets none.
    m_bytes.insert(m_bytes.end(), w - cut.size(), static_cast<std::uint8_t>(pad));
    return *this;
}

CFramePayload& CFramePayload::PutBytes(const std::uint8_t* p, int n)
{
    m_bytes.insert(m_bytes.end(), p, p + std::max(n, 0));
    return *this;
}

std::uint8_t CheckByte(const std::uint8_t* frame, int length)
{
    std::uint8_t x = 0;
    for (int i = 1; i <= length - 3; ++i)
        x ^= frame[i];
    return x;
}

std::vector<std::uint8_t> BuildFrame(const FrameHeader& h, const std::uint8_t* payload, int n)
{
    n = std::clamp(n, 0, 255);
    std::vector<std::uint8_t> f;
    f.reserve(static_cast<std::size_t>(n + kOverhead));
    f = {kStart, h.direction, h.deviceId, h.slot, h.area, h.code, h.group, 0, static_cast<std::uint8_t>(n)};
    f.insert(f.end(), payload, payload + n);
    // CheckByte stops one byte before this place, so the zero never enters the XOR.
    f.push_back(0);  // check byte, below
    f.push_back(kEnd);
    const int length = static_cast<int>(f.size());
    f[static_cast<std::size_t>(length - 2)] = CheckByte(f.data(), length);
    return f;
}

bool IsValidFrame(const std::uint8_t* frame, int length)
{
    // The length test comes first because the later ones index up to byte 8 and back from the end.
    return length >= kOverhead && frame[0] == kStart && frame[kLengthByte] + kOverhead == length
        && frame[length - 1] == kEnd && frame[length - 2] == CheckByte(frame, length);
}

}  // namespace Wire
