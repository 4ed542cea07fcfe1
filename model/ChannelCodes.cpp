#include "model/ChannelCodes.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ChannelCodes {

int ZeroDbGain(int model)
{
    return model == 1 ? 400 : 360;
}

double GainDb(int model, int gain)
{
    return gain * 0.1 - (model == 1 ? 40 : 36);
}

std::string GainText(int model, int gain)
{
    return Format("%0.1f", GainDb(model, gain));
}

std::string DelayText(int model, unsigned delay)
{
    if (model == 1) {
        // 0.0104 ms steps up to 100 ms, then 0.021 ms steps. The top code
        // (1000.0034 ms) is the only one at or above 1000 ms and shows whole.
        const double ms = delay <= 9616 ? delay * 0.0104 : (delay - 9616) * 0.021 + 100.0064;
        return Format(ms >= 1000.0 ? "%0.0fms" : "%0.4fms", ms);
    }
    if (model == 2 || model == 3) {
        // 0.021 ms steps below 10 ms, then whole milliseconds from 10 ms.
        const double ms = delay < 476 ? delay * 0.021 : static_cast<double>(delay) - 476 + 10;
        return Format(ms >= 10 ? "%0.1fms" : "%0.3fms", ms);
    }
    return {};
}

std::string PolarityText(int polarity)
{
    return polarity == 0 ? "+Normal" : "-Invert";
}

std::string MuteText(int mute)
{
    return mute != 0 ? "On" : "Mute";
}

std::string Format(const char* format, ...)
{
    char buffer[64];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return n < 0 ? std::string() : std::string(buffer, std::min<std::size_t>(n, sizeof buffer - 1));
}

void StoreName(std::array<char, 8>& buffer, const std::string& name)
{
    buffer.fill('\0');
    std::memcpy(buffer.data(), name.data(), std::min(name.size(), buffer.size()));
}

std::string NameText(const std::array<char, 8>& buffer)
{
    const auto end = std::find(buffer.begin(), buffer.end(), '\0');
    return std::string(buffer.begin(), end);
}

}  // namespace ChannelCodes
