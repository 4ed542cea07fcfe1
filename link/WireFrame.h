#pragma once
// The processor's frame, the same in both directions:
//
//   B1 dir id slot area code group 00 n  payload[n]  check AA
//
// `check` is the XOR of every byte from `dir` through the last payload byte;
// 16-bit payload values are little-endian. On the wire every frame sent is
// preceded by three 0xFF bytes, which are not part of the frame.

#include <cstdint>
#include <string_view>
#include <vector>

namespace Wire {

inline constexpr std::uint8_t kStart = 0xB1;
inline constexpr std::uint8_t kEnd = 0xAA;
inline constexpr std::uint8_t kLeadIn = 0xFF;
inline constexpr int kLeadInCount = 3;

// Direction / reply code (byte 1).
inline constexpr std::uint8_t kWrite = 0xA1;
inline constexpr std::uint8_t kRead = 0xA2;  // also the ID probe and the device-type query
inline constexpr std::uint8_t kAck = 0x51;
inline constexpr std::uint8_t kAck2 = 0x52;
inline constexpr std::uint8_t kData = 0x53;

// Area (byte 4).
inline constexpr std::uint8_t kAreaInput = 1;
inline constexpr std::uint8_t kAreaOutput = 2;
inline constexpr std::uint8_t kAreaSystem = 3;

// Group (byte 6) of channel frames beyond the channels' own group codes.
inline constexpr std::uint8_t kGroupWhole = 0;
inline constexpr std::uint8_t kGroupProgramImage = 0x77;  // read into the receiving program record

// System commands (byte 5 of area 3); a data reply carries the same number as
// its item.
inline constexpr std::uint8_t kCmdProgramName = 0x00;
inline constexpr std::uint8_t kCmdSource = 0x01;
inline constexpr std::uint8_t kCmdMeter = 0x02;
inline constexpr std::uint8_t kCmdValue4 = 0x04;
inline constexpr std::uint8_t kCmdText2 = 0x10;  // lines 5 to 8
inline constexpr std::uint8_t kCmdText1 = 0x11;  // lines 1 to 4
inline constexpr std::uint8_t kCmdText3 = 0x12;  // line 9
inline constexpr std::uint8_t kCmdBacklight = 0x14;
inline constexpr std::uint8_t kCmdDeviceId = 0x15;
inline constexpr std::uint8_t kCmdTemperature = 0x16;
inline constexpr std::uint8_t kItemIdent = 25;
inline constexpr std::uint8_t kItem89 = 89;

// Frame geometry.
inline constexpr int kHeaderLength = 9;  // B1 .. n
inline constexpr int kOverhead = 11;     // header, check byte, end byte
inline constexpr int kLengthByte = 8;
inline constexpr int kGroupPayload = 8;
inline constexpr int kInChannelPayload = 96;
inline constexpr int kOutChannelPayload = 80;

// Bytes 1 to 6 of a frame; byte 7 is always 0 and byte 8 is the payload length.
struct FrameHeader {
    std::uint8_t direction = kWrite;
    std::uint8_t deviceId = 0;
    std::uint8_t slot = 0;
    std::uint8_t area = 0;
    std::uint8_t code = 0;  // channel code, or the system command / item
    std::uint8_t group = 0;
};

// Payload under construction: fields in order, 16-bit values little-endian.
class CFramePayload {
public:
    CFramePayload& Put8(int v);
    CFramePayload& Put16(int v);
    CFramePayload& PutZeros(int n);
    // Raw bytes: exactly width of them, cut or padded with `pad`.
    CFramePayload& PutField(std::string_view bytes, int width, char pad);
    CFramePayload& PutBytes(const std::uint8_t* p, int n);

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    int Size() const { return static_cast<int>(m_bytes.size()); }

private:
    std::vector<std::uint8_t> m_bytes;
};

// XOR of bytes 1 through length - 3 (direction through the last payload byte).
std::uint8_t CheckByte(const std::uint8_t* frame, int length);

// The whole frame, B1 to AA. A payload longer than 255 bytes cannot be framed
// and is cut to 255.
std::vector<std::uint8_t> BuildFrame(const FrameHeader& header, const std::uint8_t* payload, int n);
inline std::vector<std::uint8_t> BuildFrame(const FrameHeader& header, const CFramePayload& payload)
{
    return BuildFrame(header, payload.Bytes().data(), payload.Size());
}

// A complete frame: start byte, a length that matches its length byte, the
// check byte and the end byte.
bool IsValidFrame(const std::uint8_t* frame, int length);

inline int Read16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

}  // namespace Wire
