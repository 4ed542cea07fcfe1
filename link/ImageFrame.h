#pragma once
// What the device image's frame builders share: the frame addressed to the
// image's device, and one band's wire form.

#include "link/SendData.h"
#include "link/WireFrame.h"
#include "model/AudioData.h"

#include <memory>

class CFilter;

namespace ImageFrame {

// Header of a frame to the image's device.
inline Wire::FrameHeader Header(const CAudio_Data& image, std::uint8_t direction, int slot, int area, int code,
                                int group)
{
    return {direction, static_cast<std::uint8_t>(image.GetDeviceId()), static_cast<std::uint8_t>(slot),
            static_cast<std::uint8_t>(area), static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(group)};
}

inline std::unique_ptr<CSendData> Packet(const Wire::FrameHeader& header, const Wire::CFramePayload& payload)
{
    return std::make_unique<CSendData>(Wire::BuildFrame(header, payload));
}

inline std::unique_ptr<CSendData> Packet(const CAudio_Data& image, std::uint8_t direction, int slot, int area,
                                         int code, int group, const Wire::CFramePayload& payload)
{
    return Packet(Header(image, direction, slot, area, code, group), payload);
}

// One EQ band: frequency, gain, bandwidth, slope, type (link/WireScale.h).
void PutBand(Wire::CFramePayload& p, const CFilter& band, int model);

}  // namespace ImageFrame
