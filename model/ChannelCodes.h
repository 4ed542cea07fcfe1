#pragma once
// Codes shared by input and output channels: the gain and delay codes in
// their units and display texts by model, and the 8-byte name buffer.

#include <array>
#include <string>

namespace ChannelCodes {

// Gain code of 0 dB: 400 on the K480 (model 1), 360 on the K360 and K240.
int ZeroDbGain(int model);
// Gain code in dB: code × 0.1 − 40 on model 1, code × 0.1 − 36 otherwise.
double GainDb(int model, int gain);

std::string GainText(int model, int gain);
std::string DelayText(int model, unsigned delay);
std::string PolarityText(int polarity);
std::string MuteText(int mute);

// printf-style formatting into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Copies at most 8 bytes of name into the buffer and NUL-pads the rest.
void StoreName(std::array<char, 8>& buffer, const std::string& name);
// The buffer's text up to its first NUL, at most 8 bytes.
std::string NameText(const std::array<char, 8>& buffer);

}  // namespace ChannelCodes
