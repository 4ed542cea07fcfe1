#pragma once
// printf-style formatting of the model's short display texts.

#include <string>

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
