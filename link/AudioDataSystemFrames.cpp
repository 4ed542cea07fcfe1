// The device image's frames of system commands, requests and the meter poll.
#include "link/ImageFrame.h"
#include "model/ModelValues.h"

#include <algorithm>
#include <string>

using ImageFrame::Packet;

namespace {

constexpr int kLineWidth = 20;
constexpr int kNameWidth = 15;
constexpr int kLine9Width = 7;

// A front-panel line in its 20 bytes: centred in `width` columns (cut to 20
// first), then padded with spaces to 20.
void PutCentredLine(Wire::CFramePayload& p, const std::string& line, int width)
{
    const std::string text = line.substr(0, kLineWidth);
    const int pad = std::max((width - static_cast<int>(text.size())) / 2, 0);
    p.PutField(std::string(static_cast<std::size_t>(pad), ' ') + text, kLineWidth, ' ');
}

std::unique_ptr<CSendData> SystemWrite(const CAudio_Data& image, int command, const Wire::CFramePayload& p, int slot = 0)
{
    return Packet(image, Wire::kWrite, slot, Wire::kAreaSystem, command, 0, p);
}

}  // namespace

std::unique_ptr<CSendData> CAudio_Data::MakeProgramNamePacket(int slot) const
{
    Wire::CFramePayload p;
    p.PutField(GetName(), kNameWidth, ' ');
    return SystemWrite(*this, Wire::kCmdProgramName, p, slot);
}

std::unique_ptr<CSendData> CAudio_Data::MakeSourcePacket() const
{
    Wire::CFramePayload p;
    p.Put8(GetInputSource()).Put16(GetFrequency()).PutZeros(5);
    return SystemWrite(*this, Wire::kCmdSource, p);
}

std::unique_ptr<CSendData> CAudio_Data::MakeFillPacket(int command, int value, int slot) const
{
    Wire::CFramePayload p;
    for (int k = 0; k < Wire::kGroupPayload; ++k)
        p.Put8(value);
    return SystemWrite(*this, command, p, slot);
}

std::unique_ptr<CSendData> CAudio_Data::MakeText1Packet() const
{
    Wire::CFramePayload p;
    for (const std::string& line : {GetText1(), GetText2(), GetText3(), GetText4()})
        PutCentredLine(p, line, kLineWidth);
    return SystemWrite(*this, Wire::kCmdText1, p);
}

// Lines 5 to 8 are centred on the model's own display width (16 characters
// on the K360 and K240).
std::unique_ptr<CSendData> CAudio_Data::MakeText2Packet() const
{
    const int width = GetModelValues(GetModel()).frontLineWidth;
    Wire::CFramePayload p;
    for (const std::string& line : {GetText5(), GetText6(), GetText7(), GetText8()})
        PutCentredLine(p, line, width);
    return SystemWrite(*this, Wire::kCmdText2, p);
}

std::unique_ptr<CSendData> CAudio_Data::MakeText3Packet() const
{
    Wire::CFramePayload p;
    p.PutField(GetText9(), kLine9Width, ' ');
    return SystemWrite(*this, Wire::kCmdText3, p);
}

std::unique_ptr<CSendData> CAudio_Data::MakeBacklightPacket() const
{
    Wire::CFramePayload p;
    p.Put8(GetBacklight());
    return SystemWrite(*this, Wire::kCmdBacklight, p);
}

std::unique_ptr<CSendData> CAudio_Data::MakeTemperaturePacket() const
{
    Wire::CFramePayload p;
    p.Put8(GetTemperature());
    return SystemWrite(*this, Wire::kCmdTemperature, p);
}

// probe 0: gives the device at the image's ID the new ID. probe 1: the read
// request to ID id, both the search's probe and the device-type query.
std::unique_ptr<CSendData> CAudio_Data::MakeDeviceIdPacket(int id, int probe) const
{
    Wire::CFramePayload p;
    p.Put8(id).Put8(GetModel());
    Wire::FrameHeader h = ImageFrame::Header(*this, Wire::kWrite, 0, Wire::kAreaSystem, Wire::kCmdDeviceId, 0);
    if (probe) {
        h.direction = Wire::kRead;
        h.deviceId = static_cast<std::uint8_t>(id);
    }
    return Packet(h, p);
}

std::unique_ptr<CSendData> CAudio_Data::MakeReadPacket(int command, int slot) const
{
    return Packet(*this, Wire::kRead, slot, Wire::kAreaSystem, command, 0, Wire::CFramePayload().PutZeros(8));
}

std::unique_ptr<CSendData> CAudio_Data::MakePollPacket() const
{
    return MakeReadPacket(Wire::kCmdMeter, 0);
}

std::unique_ptr<CSendData> CAudio_Data::MakeChannelReadPacket(int slot, int area, int channelCode, int group) const
{
    return Packet(*this, Wire::kRead, slot, area, channelCode, group, Wire::CFramePayload().PutZeros(8));
}
