#pragma once
// A curve or strip colour as plain red, green and blue bytes; the widgets turn
// it into their own colour type.

#include <cstdint>

struct RgbColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr RgbColor() = default;
    constexpr RgbColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : r(red), g(green), b(blue) {}

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};
