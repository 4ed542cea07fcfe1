#pragma once
// Expected file bytes written by hand, field by field, in little-endian order.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct ByteWriter {
    Bytes bytes;

    ByteWriter& u8(unsigned v) { return put(v, 1); }
    ByteWriter& u16(unsigned v) { return put(v, 2); }
    ByteWriter& u32(std::uint32_t v) { return put(v, 4); }
    ByteWriter& f64(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof v);
        return put(bits, 8);
    }
    // A string shorter than 255 bytes: its length in one byte, then the bytes.
    ByteWriter& str(const std::string& s)
    {
        u8(static_cast<unsigned>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    ByteWriter& raw(const Bytes& b)
    {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }

private:
    ByteWriter& put(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
};
