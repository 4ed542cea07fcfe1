#include "model/TextFormat.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <vector>

std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (n > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<std::size_t>(n));
    }
    va_end(again);
    // The texts are the program's own and always use a '.': the GUI applies
    // the user's locale at start-up, whose decimal point may be a comma.
    const std::string point = std::localeconv()->decimal_point;
    if (!point.empty() && point != ".") {
        for (std::size_t i = text.find(point); i != std::string::npos; i = text.find(point, i + 1))
            text.replace(i, point.size(), 1, '.');
    }
    return text;
}
