#pragma once
// One program in the processor's own form: the fields of the whole-channel
// payloads as plain codes (gain and band gain without their wire offsets,
// bandwidth without its wire factor), names as text. The link fills these
// from stored-program replies, the document keeps thirty of them and files
// them, and a device image is loaded from one to send it back.
//
// Plain value types: copying copies every field, names included. Numeric
// fields start at 0 so that a record is never read uninitialised; owners set
// their own defaults before use.

#include <array>
#include <cstdint>
#include <string>

// One EQ band in the device's form.
struct BandRecord {
    std::int16_t frequency = 0;        // Hz
    std::uint16_t gainIndex = 0;       // on the band-gain scale (model/BandGainScale.h)
    std::uint16_t bandwidthIndex = 0;  // 0 to 295 (K480), 0 to 59 (K360, K240)
    std::uint8_t slope = 0;
    std::uint8_t type = 0;

    // The 8 bytes as the device lays them out: the three 16-bit values
    // little-endian, then slope and type.
    std::array<std::uint8_t, 8> Bytes() const;

    friend bool operator==(const BandRecord&, const BandRecord&) = default;
};

// The band with each field limited to what the device sends (frequency 10 to
// 30000 Hz, gain index 0 to 450, bandwidth index up to the model's largest,
// shelf slope 0 or 1, type 0 to 2). Records read from a
// file are not checked, and an index past its table would read out of bounds.
BandRecord ClampedBand(const BandRecord& band, int model);

// One crossover filter of a channel in the device's form.
struct XoverRecord {
    std::uint16_t frequency = 0;  // Hz
    std::uint8_t family = 0;      // 0 L_R, 1 Bessel, 2 BTWorth
    std::uint8_t slope = 0;       // 0 to 3: 12, 18, 24, 48 dB/octave

    friend bool operator==(const XoverRecord&, const XoverRecord&) = default;
};

struct InChannelRecord {
    static constexpr int kBandCount = 8;

    std::array<BandRecord, kBandCount> bands{};
    std::uint8_t mute = 0;       // 1 on, 0 muted
    std::uint8_t polarity = 0;   // 0 normal, 1 inverted
    std::uint16_t delay = 0;     // delay steps
    std::uint16_t gain = 0;      // gain code
    std::uint8_t extra1 = 0;     // device byte 70
    std::uint8_t extra2 = 0;     // device byte 71
    std::string name;            // at most 8 characters
    XoverRecord highPass;
    XoverRecord lowPass;
    std::uint8_t gateThreshold = 0;  // dBu = code - 120
    std::uint8_t gateOff = 0;        // 1 = gate disabled

    friend bool operator==(const InChannelRecord&, const InChannelRecord&) = default;
};

struct OutChannelRecord {
    static constexpr int kBandCount = 6;

    std::array<BandRecord, kBandCount> bands{};
    std::uint8_t mute = 0;
    std::uint8_t polarity = 0;
    std::uint16_t delay = 0;
    std::uint16_t gain = 0;
    std::uint8_t route = 0;      // bit n = input n feeds this output
    std::uint8_t spare = 0;      // carried, unused
    XoverRecord highPass;
    XoverRecord lowPass;
    std::uint16_t threshold = 0;  // 0 to 500
    std::uint8_t attack = 0;
    std::uint8_t release = 0;
    std::uint8_t level2 = 0;
    std::uint8_t ratio = 0;
    std::uint8_t mode = 0;        // 0 limiter, 1 compressor
    std::uint8_t autoTimes = 0;   // 0 manual, 1 automatic attack and release
    std::string name;

    friend bool operator==(const OutChannelRecord&, const OutChannelRecord&) = default;
};

struct ProgramRecord {
    static constexpr int kInCount = 4;
    static constexpr int kOutCount = 8;

    std::array<InChannelRecord, kInCount> inputs{};    // A to D
    std::array<OutChannelRecord, kOutCount> outputs{};  // 1 to 8
    std::string name;

    friend bool operator==(const ProgramRecord&, const ProgramRecord&) = default;
};
