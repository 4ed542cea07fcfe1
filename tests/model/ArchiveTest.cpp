/*
 * Pins the byte format of CArchive by writing values, comparing the raw bytes and reading them
 * back through a second archive built on the same data. Malformed input is fed in directly to show
 * that a failed read sets a lasting failure state and yields zero or an empty string. Reads must
 * follow the order of the writes, since the data carries no type marks.
 */
#include "model/Archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Bytes = std::vector<std::uint8_t>;

TEST(Archive, WritesLittleEndianIntegersAndDoubles)
{
    CArchive ar;
    // The casts choose the width written: 0x3456 becomes 56 34, and -2 takes four bytes, FE FF FF
    // FF.
    ar << std::uint8_t(0x12) << std::uint16_t(0x3456) << std::uint32_t(0x789ABCDE) << std::int32_t(-2) << 1.0;
    EXPECT_EQ(ar.Data(), (Bytes{0x12, 0x56, 0x34, 0xDE, 0xBC, 0x9A, 0x78, 0xFE, 0xFF, 0xFF, 0xFF,
                                0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));

    CArchive in(ar.Data());
    std::uint8_t b; std::uint16_t w; std::uint32_t d; std::int32_t i; double x;
    in >> b >> w >> d >> i >> x;
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(b, 0x12); EXPECT_EQ(w, 0x3456); EXPECT_EQ(d, 0x789ABCDEu); EXPECT_EQ(i, -2); EXPECT_EQ(x, 1.0);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Archive, StringPrefixSwitchesAtTheFrameworkLimits)
{
    struct Case { std::size_t length; Bytes prefix; };
    // Lengths up to 254 take one byte. From 255 an FF escape precedes a 16-bit length, and from
    // 0xFFFE a further FF FF precedes a 32-bit one, because 16-bit FFFE marks wide strings and
    // FFFF is the escape.
    const Case cases[] = {
        {0, {0x00}},
        {10, {0x0A}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        const std::string s(c.length, 'x');
        CArchive ar;
        ar << s;
        // Must hold before the prefix is cut out below, or the iterator could run past the end.
        ASSERT_EQ(ar.Data().size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(ar.Data().begin(), ar.Data().begin() + c.prefix.size()), c.prefix) << c.length;

        CArchive in(ar.Data());
        std::string back;
        in >> back;
        EXPECT_FALSE(in.Failed()) << c.length;
        EXPECT_EQ(back, s) << c.length;
    }
}

TEST(Archive, StringBytesAreKeptAsTheyAre)
{
    // The literal is split because "\xFFA" would read as one hex escape; the explicit length keeps
    // the zero byte inside.
    const std::string raw("\xB2\xE2\x00\xFF" "A", 5);
    CArchive ar;
    ar << raw;
    CArchive in(ar.Data());
    std::string back;
    in >> back;
    EXPECT_EQ(back, raw);
}

TEST(Archive, ShortDataFailsCleanlyAndStaysFailed)
{
    CArchive in(Bytes{0x01, 0x02, 0x03});
    // Starts non-zero, so the later 0 proves the failed read overwrote it.
    std::uint32_t d = 7;
    in >> d;
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(d, 0u);
    std::uint8_t b = 9;
    in >> b;  // nothing more is read once failed
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(in.Failed());
}

TEST(Archive, MalformedStringLengthsFail)
{
    const Bytes cases[] = {
        {0x05, 'a', 'b'},                                // runs past the end
        {0xFF, 0x10},                                    // 16-bit length cut short
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},      // huge 32-bit length
        {0xFF, 0xFE, 0xFF, 0x01, 'a'},                   // wide-string marker
    };
    for (const Bytes& data : cases) {
        CArchive in(data);
        std::string s = "old";
        in >> s;
        EXPECT_TRUE(in.Failed());
        EXPECT_TRUE(s.empty());
    }
}

TEST(Archive, DoublesKeepEveryBit)
{
    const double values[] = {0.05 + 0.01 * 7, -0.0, std::numeric_limits<double>::denorm_min(), 30000.0};
    for (double v : values) {
        CArchive ar;
        ar << v;
        CArchive in(ar.Data());
        double back;
        in >> back;
        // -0.0 == 0.0 is true, so the sign needs its own check.
        EXPECT_EQ(std::signbit(back), std::signbit(v));
        EXPECT_EQ(back, v);
    }
}
