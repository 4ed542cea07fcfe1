#pragma once
// The processor's data replies read as plain bytes: the whole-channel records
// with the limits every stored value keeps, the texts cleaned as the device
// sends them, the meter levels, and the shortest payload each system item
// needs. The link stores what these return and raises its notices.

#include "model/ProgramRecord.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Reply {

inline constexpr int kMeterCount = 12;

// System items (frame byte 5 of a data reply of the system area).
inline constexpr int kItemProgramName = 0;
inline constexpr int kItemInputSource = 1;
inline constexpr int kItemMeters = 2;
inline constexpr int kItemValue4 = 4;
inline constexpr int kItemText2 = 16;  // lines 5 to 8
inline constexpr int kItemText1 = 17;  // lines 1 to 4
inline constexpr int kItemText3 = 18;  // line 9
inline constexpr int kItemBacklight = 20;
inline constexpr int kItemSearch = 21;
inline constexpr int kItemTemperature = 22;
inline constexpr int kItemIdent = 25;

// Each byte below 0x20 or above 0x7F becomes a space.
std::string CleanText(std::span<const std::uint8_t> bytes);
std::string TrimRight(std::string text);
std::string Trim(std::string text);
// A name field: cleaned, cut at 8 characters, trailing blanks removed.
std::string ReadName(std::span<const std::uint8_t> bytes);

// The whole input record (96 bytes) and output record (80 bytes), each value
// limited as the device's ranges for the model require. False, with out
// untouched, when the payload has another length.
bool ReadInRecord(std::span<const std::uint8_t> payload, int model, InChannelRecord& out);
bool ReadOutRecord(std::span<const std::uint8_t> payload, int model, int thresholdMax, OutChannelRecord& out);

// As many levels as the payload holds, at most 12: a level of 17 or more is
// limited to 25, a smaller one to 9. Returns the number stored.
int ReadMeters(std::span<const std::uint8_t> payload, std::span<int, kMeterCount> meters);

// The shortest payload from which an item is read; a shorter one stores
// nothing. 0 for items that carry nothing the program reads.
int MinimumPayload(int item);

}  // namespace Reply
