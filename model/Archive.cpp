/*
 * Turns values into little-endian bytes and back through one pair of helpers, WriteLE and ReadLE.
 * Storing appends to m_data; loading advances m_pos over it. The bytes carry no type marks, so
 * fields must be read in the order and widths in which they were written. After a failure ReadLE
 * returns zero for every further read, so a caller can load a whole record and test Failed once at
 * the end.
 */
#include "model/Archive.h"

#include <cstring>

CArchive::CArchive() : m_bStoring(true) {}

CArchive::CArchive(std::vector<std::uint8_t> data) : m_data(std::move(data)), m_bStoring(false) {}

void CArchive::WriteLE(std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        m_data.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint64_t CArchive::ReadLE(int bytes)
{
    if (m_bFailed || Remaining() < static_cast<std::size_t>(bytes)) {
        m_bFailed = true;
        // Moving to the end leaves Remaining at zero, so the bytes of a cut-off value are not
        // picked up by a shorter read.
        m_pos = m_data.size();
        return 0;
    }
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint64_t>(m_data[m_pos++]) << (8 * i);
    return v;
}

void CArchive::WriteBytes(const std::uint8_t* p, std::size_t n)
{
    m_data.insert(m_data.end(), p, p + n);
}

CArchive& CArchive::operator<<(std::uint8_t v) { WriteLE(v, 1); return *this; }
CArchive& CArchive::operator<<(std::uint16_t v) { WriteLE(v, 2); return *this; }
CArchive& CArchive::operator<<(std::uint32_t v) { WriteLE(v, 4); return *this; }
CArchive& CArchive::operator<<(std::int32_t v) { WriteLE(static_cast<std::uint32_t>(v), 4); return *this; }

CArchive& CArchive::operator<<(double v)
{
    // The bit pattern is copied into an integer, so a double goes through the same byte ordering
    // as the integers.
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof v);
    WriteLE(bits, 8);
    return *this;
}

// The framework's string length prefix: one byte below 0xFF; otherwise 0xFF and
// a 16-bit length below 0xFFFE; otherwise 0xFF 0xFFFF and a 32-bit length.
CArchive& CArchive::operator<<(const std::string& s)
{
    // 300 characters are written as FF 2C 01 and then the text. A length of 65534 already takes
    // the 32-bit form, since as a 16-bit length it would read back as the wide-character mark.
    const std::size_t n = s.size();
    if (n < 0xFF) {
        WriteLE(n, 1);
    } else if (n < 0xFFFE) {
        WriteLE(0xFF, 1);
        WriteLE(n, 2);
    } else {
        WriteLE(0xFF, 1);
        WriteLE(0xFFFF, 2);
        WriteLE(static_cast<std::uint32_t>(n), 4);
    }
    WriteBytes(reinterpret_cast<const std::uint8_t*>(s.data()), n);
    return *this;
}

CArchive& CArchive::operator>>(std::uint8_t& v) { v = static_cast<std::uint8_t>(ReadLE(1)); return *this; }
CArchive& CArchive::operator>>(std::uint16_t& v) { v = static_cast<std::uint16_t>(ReadLE(2)); return *this; }
CArchive& CArchive::operator>>(std::uint32_t& v) { v = static_cast<std::uint32_t>(ReadLE(4)); return *this; }
CArchive& CArchive::operator>>(std::int32_t& v) { v = static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLE(4))); return *this; }

CArchive& CArchive::operator>>(double& v)
{
    const std::uint64_t bits = ReadLE(8);
    std::memcpy(&v, &bits, sizeof v);
    return *this;
}

CArchive& CArchive::operator>>(std::string& s)
{
    s.clear();
    std::uint64_t n = ReadLE(1);
    if (n == 0xFF) {
        n = ReadLE(2);
        // 0xFFFE after 0xFF marks a wide-character string, which this program
        // never writes: treat it as malformed rather than guess its encoding.
        if (n == 0xFFFE) {
            m_bFailed = true;
            return *this;
        }
        if (n == 0xFFFF)
            n = ReadLE(4);
    }
    if (m_bFailed)
        return *this;
    // Tested before the copy, so a corrupt length can neither read past the data nor ask for a
    // huge string.
    if (n > Remaining()) {
        m_bFailed = true;
        m_pos = m_data.size();
        return *this;
    }
    s.assign(reinterpret_cast<const char*>(m_data.data() + m_pos), static_cast<std::size_t>(n));
    m_pos += static_cast<std::size_t>(n);
    return *this;
}
