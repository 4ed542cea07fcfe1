#pragma once
// The ordered, owned set of one kind of channel in a device image; the input
// and output routes give their channels names, colours and channel codes.

#include "model/RgbColor.h"

#include <array>
#include <cstdint>
#include <string>

template <class Channel, int N>
class CChannelRoute {
public:
    int GetCount() const { return N; }
    // nullptr outside 0 to N - 1.
    Channel* GetAt(int i) { return i >= 0 && i < N ? &m_Channels[i] : nullptr; }
    const Channel* GetAt(int i) const { return i >= 0 && i < N ? &m_Channels[i] : nullptr; }

protected:
    // Names channel i (which leaves its name due), colours it and gives it
    // its index as the channel code of its frames.
    void Place(int i, const std::string& name, RgbColor color)
    {
        m_Channels[i].SetName(name);
        m_Channels[i].SetColor(color);
        m_Channels[i].SetChannelCode(static_cast<std::uint8_t>(i));
    }

private:
    std::array<Channel, N> m_Channels;
};
