#pragma once
// Byte archive in the framework's file form: little-endian integers, IEEE-754
// doubles, and its length-prefixed strings. Persistent classes write their
// fields raw through it, in declared order, with no headers or counts.
//
// Loading is bounded: a read past the end of the data (or a string whose
// length runs past it) sets a sticky failure flag and yields zero / empty,
// so a short or malformed file fails cleanly instead of reading past its end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CArchive {
public:
    // Storing archive: starts empty, appends.
    CArchive();
    // Loading archive over a copy of the given bytes.
    explicit CArchive(std::vector<std::uint8_t> data);

    bool IsStoring() const { return m_bStoring; }
    bool IsLoading() const { return !m_bStoring; }

    // True once a load ran out of data or met a malformed string.
    bool Failed() const { return m_bFailed; }
    // Marks the load as failed: for readers that meet a value no file of the
    // kind can hold. Later reads then yield zero, as after running out of data.
    void Fail() { m_bFailed = true; }
    // Loading: bytes not yet read.
    std::size_t Remaining() const { return m_data.size() - m_pos; }
    std::size_t Position() const { return m_pos; }

    const std::vector<std::uint8_t>& Data() const { return m_data; }
    std::vector<std::uint8_t> TakeData() { return std::move(m_data); }

    // Storing.
    CArchive& operator<<(std::uint8_t v);
    CArchive& operator<<(std::uint16_t v);
    CArchive& operator<<(std::uint32_t v);
    CArchive& operator<<(std::int32_t v);  // `int` and `LONG`: 4 bytes
    CArchive& operator<<(double v);
    CArchive& operator<<(const std::string& s);  // string form, bytes kept as they are

    // Loading.
    CArchive& operator>>(std::uint8_t& v);
    CArchive& operator>>(std::uint16_t& v);
    CArchive& operator>>(std::uint32_t& v);
    CArchive& operator>>(std::int32_t& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(std::string& s);

    void WriteBytes(const std::uint8_t* p, std::size_t n);

private:
    std::uint64_t ReadLE(int bytes);
    void WriteLE(std::uint64_t v, int bytes);

    std::vector<std::uint8_t> m_data;
    std::size_t m_pos = 0;
    bool m_bStoring;
    bool m_bFailed = false;
};
