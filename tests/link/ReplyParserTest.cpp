/*
 * Checks how reply payloads become values: numbers held within the range of a model, names
 * cleaned, meters limited. Most checks are table rows. Each ClampCase is written into a zeroed
 * record, parsed as an input or output record, and the field picked by name through FieldOf is
 * compared with the expected value. The remaining tests call the parser directly for what a row
 * can't express, such as refused lengths, text and meter counts. Tests share no state, so rows can
 * be added or reordered freely.
 */
#include "link/ReplyParser.h"
#include "link/WireFrame.h"
#include "model/ModelValues.h"

#include <gtest/gtest.h>

#include <ostream>
#include <type_traits>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Adds no terminator, so the parser sees exactly as many bytes as the string has characters.
Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Fields of one band, record and the like at their payload offsets.
struct RecordBytes {
    Bytes b;
    // Every byte starts at zero, so a test writes just the fields it is about and the parser reads
    // the others as zero.
    explicit RecordBytes(int n) : b(n, 0) {}
    // Writes the low byte first: 0x044C at offset 66 puts 0x4C at 66 and 0x04 at 67. The offset
    // isn't checked, so at + 1 must lie inside the record. Returning the object lets writes be
    // chained.
    RecordBytes& U16(int at, int v)
    {
        b[at] = static_cast<std::uint8_t>(v & 0xFF);
        b[at + 1] = static_cast<std::uint8_t>(v >> 8);
        return *this;
    }
    RecordBytes& U8(int at, int v)
    {
        b[at] = static_cast<std::uint8_t>(v);
        return *this;
    }
};

// One clamp: the raw value written at offset into an input or output record
// and the field read back, on a model.
struct ClampCase {
    // Has to be a name that FieldOf knows for the chosen kind of record.
    const char* field;
    bool input;
    int model;
    int offset;
    // True writes raw as two bytes, at offset and offset + 1. A raw value above 255 needs it,
    // because the single-byte write keeps only the low eight bits.
    bool wide;
    int raw;
    int expected;
    bool stored = false;  // output record of a stored program
};

// GoogleTest finds this function through the namespace of ClampCase, so the two must stay
// together. Without it a failing row would be printed as a dump of its bytes.
void PrintTo(const ClampCase& c, std::ostream* os)
{
    *os << GetModelValues(c.model).name << (c.input ? " input " : (c.stored ? " stored output " : " output ")) << c.field
        << " " << c.raw << " -> " << c.expected;
}

// The fields inputs and outputs share, then each record's own.
template <class Record>
int FieldOf(const Record& r, const std::string& f)
{
    if (f == "freq") return r.bands[0].frequency;
    if (f == "bandgain") return r.bands[0].gainIndex;
    if (f == "bandwidth") return r.bands[0].bandwidthIndex;
    if (f == "slope") return r.bands[0].slope;
    if (f == "type") return r.bands[0].type;
    if (f == "mute") return r.mute;
    if (f == "polarity") return r.polarity;
    if (f == "gain") return r.gain;
    if (f == "delay") return r.delay;
    if (f == "hpfreq") return r.highPass.frequency;
    if (f == "hpfamily") return r.highPass.family;
    if (f == "hpslope") return r.highPass.slope;
    if (f == "lpfreq") return r.lowPass.frequency;
    if (f == "lpfamily") return r.lowPass.family;
    if (f == "lpslope") return r.lowPass.slope;
    // The choice is made at compile time because neither record has all the fields of the other;
    // with a plain if, both branches would have to compile for both types.
    if constexpr (std::is_same_v<Record, InChannelRecord>) {
        if (f == "byte70") return r.extra1;
        if (f == "byte71") return r.extra2;
        if (f == "gate") return r.gateThreshold;
        if (f == "gateoff") return r.gateOff;
    } else {
        if (f == "route") return r.route;
        if (f == "threshold") return r.threshold;
        if (f == "attack") return r.attack;
        if (f == "release") return r.release;
        if (f == "level2") return r.level2;
        if (f == "ratio") return r.ratio;
        if (f == "mode") return r.mode;
        if (f == "auto") return r.autoTimes;
    }
    // A misspelt name in a row fails the test here, whatever value the row expects.
    ADD_FAILURE() << f;
    return -1;
}

class ClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampTest, ValueIsLimited)
{
    // Runs once for each row of the table below.
    const ClampCase& c = GetParam();
    RecordBytes rec(c.input ? Wire::kInChannelPayload : Wire::kOutChannelPayload);
    if (c.wide)
        rec.U16(c.offset, c.raw);
    else
        rec.U8(c.offset, c.raw);
    if (c.input) {
        InChannelRecord r;
        ASSERT_TRUE(Reply::ReadInRecord(rec.b, c.model, r));
        EXPECT_EQ(FieldOf(r, c.field), c.expected);
    } else {
        OutChannelRecord r;
        const CModelValues& values = GetModelValues(c.model);
        // The caller of ReadOutRecord supplies the upper limit of the threshold, since it depends
        // on where the record comes from. On kModelK480 a raw 450 stays 450 in a live record but
        // becomes 400 in a stored one.
        const int max = c.stored ? values.maxStoredThreshold : values.maxLiveThreshold;
        ASSERT_TRUE(Reply::ReadOutRecord(rec.b, c.model, max, r));
        EXPECT_EQ(FieldOf(r, c.field), c.expected);
    }
}

// Some fields are shifted or scaled as well as limited. A raw band gain has 300 taken off and
// stops at 450: 600 gives 300, 800 gives 450. Channel gain on kModelK480 loses 700, so 1100 gives
// 400, while kModelK240 turns the same 1100 into 360. Bandwidth on kModelK360 and kModelK240 is
// divided by five, so 297 gives 59. Rows whose raw and expected values are equal, such as route
// 0xFF, show that the value passes unchanged.
INSTANTIATE_TEST_SUITE_P(Records, ClampTest, ::testing::Values(
    ClampCase{"freq", true, kModelK480, 0, true, 5, 10},
    ClampCase{"freq", true, kModelK480, 0, true, 40000, 30000},
    ClampCase{"freq", true, kModelK480, 0, true, 0xFFFF, 30000},
    ClampCase{"bandgain", true, kModelK480, 2, true, 0x0000, 0},
    ClampCase{"bandgain", true, kModelK480, 2, true, 0x02EE, 450},
    ClampCase{"bandgain", true, kModelK480, 2, true, 600, 300},
    ClampCase{"bandwidth", true, kModelK480, 4, true, 302, 295},
    ClampCase{"bandwidth", true, kModelK360, 4, true, 297, 59},
    ClampCase{"bandwidth", true, kModelK360, 4, true, 302, 59},
    ClampCase{"bandwidth", true, kModelK240, 4, true, 50, 10},
    ClampCase{"slope", true, kModelK480, 6, false, 7, 1},
    ClampCase{"type", true, kModelK480, 7, false, 9, 2},
    ClampCase{"mute", true, kModelK480, 64, false, 0, 0},
    ClampCase{"mute", true, kModelK480, 64, false, 5, 1},
    ClampCase{"polarity", true, kModelK480, 65, false, 0x80, 1},
    ClampCase{"gain", true, kModelK480, 66, true, 0x044C, 400},
    ClampCase{"gain", true, kModelK240, 66, true, 0x044C, 360},
    ClampCase{"gain", true, kModelK480, 66, true, 100, 0},
    ClampCase{"gain", true, kModelK480, 66, true, 2000, 460},
    ClampCase{"gain", true, kModelK360, 66, true, 2000, 560},
    ClampCase{"delay", true, kModelK480, 68, true, 60000, 52473},
    ClampCase{"delay", true, kModelK360, 68, true, 2000, 1465},
    ClampCase{"byte70", true, kModelK480, 70, false, 9, 1},
    ClampCase{"byte71", true, kModelK480, 71, false, 9, 9},
    ClampCase{"hpfreq", true, kModelK480, 72, true, 3, 10},
    ClampCase{"hpfamily", true, kModelK480, 74, false, 3, 2},
    ClampCase{"hpslope", true, kModelK480, 75, false, 4, 3},
    ClampCase{"lpfreq", true, kModelK480, 76, true, 31000, 30000},
    ClampCase{"lpfamily", true, kModelK480, 78, false, 5, 2},
    ClampCase{"lpslope", true, kModelK480, 79, false, 5, 3},
    ClampCase{"gate", true, kModelK480, 80, false, 200, 200},
    ClampCase{"gateoff", true, kModelK480, 81, false, 7, 7},
    ClampCase{"freq", false, kModelK480, 40, true, 2, 10},  // band 5
    ClampCase{"bandgain", false, kModelK480, 2, true, 800, 450},
    ClampCase{"bandwidth", false, kModelK360, 4, true, 100, 20},
    ClampCase{"slope", false, kModelK480, 6, false, 3, 1},
    ClampCase{"type", false, kModelK480, 7, false, 3, 2},
    ClampCase{"mute", false, kModelK480, 48, false, 3, 1},
    ClampCase{"polarity", false, kModelK480, 49, false, 2, 1},
    ClampCase{"gain", false, kModelK480, 50, true, 2000, 550},
    ClampCase{"gain", false, kModelK360, 50, true, 2000, 560},
    ClampCase{"delay", false, kModelK240, 52, true, 1466, 1465},
    ClampCase{"route", false, kModelK480, 54, false, 0xFF, 0xFF},
    ClampCase{"hpfreq", false, kModelK480, 56, true, 40000, 30000},
    ClampCase{"hpfamily", false, kModelK480, 58, false, 7, 2},
    ClampCase{"hpslope", false, kModelK480, 59, false, 7, 3},
    ClampCase{"lpfreq", false, kModelK480, 60, true, 12345, 12345},
    ClampCase{"lpfamily", false, kModelK480, 62, false, 3, 2},
    ClampCase{"lpslope", false, kModelK480, 63, false, 9, 3},
    ClampCase{"threshold", false, kModelK480, 64, true, 450, 450},
    ClampCase{"threshold", false, kModelK480, 64, true, 450, 400, true},
    ClampCase{"threshold", false, kModelK480, 64, true, 900, 500},
    ClampCase{"attack", false, kModelK480, 66, false, 200, 106},
    ClampCase{"release", false, kModelK480, 67, false, 6, 5},
    ClampCase{"level2", false, kModelK480, 68, false, 77, 77},
    ClampCase{"ratio", false, kModelK480, 69, false, 9, 9},
    ClampCase{"mode", false, kModelK480, 70, false, 3, 3},
    ClampCase{"auto", false, kModelK480, 71, false, 2, 2}));

TEST(ReplyParserTest, OutputBandFiveIsReadAtItsOffset)
{
    RecordBytes rec(Wire::kOutChannelPayload);
    // A band takes eight bytes, so band 5 starts at 5 * 8 = 40. Band 0 gets a different frequency,
    // so reading the wrong band would show; the raw 2 is raised to the minimum of 10.
    rec.U16(40, 2).U16(0, 1000);
    OutChannelRecord r;
    ASSERT_TRUE(Reply::ReadOutRecord(rec.b, kModelK480, GetModelValues(kModelK480).maxLiveThreshold, r));
    EXPECT_EQ(r.bands[5].frequency, 10);
    EXPECT_EQ(r.bands[0].frequency, 1000);
}

TEST(ReplyParserTest, WrongRecordLengthReadsNothing)
{
    InChannelRecord in;
    // A marker that must survive both refused calls: the length is checked before the record is
    // touched.
    in.name = "kept";
    // One length is too short and the other too long, so the length has to match exactly; it isn't
    // a minimum.
    EXPECT_FALSE(Reply::ReadInRecord(Bytes(95), 1, in));
    EXPECT_FALSE(Reply::ReadInRecord(Bytes(97), 1, in));
    EXPECT_EQ(in.name, "kept");
    OutChannelRecord out;
    EXPECT_FALSE(Reply::ReadOutRecord(Bytes(79), kModelK480, GetModelValues(kModelK480).maxLiveThreshold, out));
}

TEST(ReplyParserTest, NamesAreCleanedCutAndTrimmed)
{
    // The control byte 0x07 becomes a blank and stays because C follows it, while the blanks at
    // the end are cut.
    EXPECT_EQ(Reply::ReadName(Bytes{'A', 'B', 0x07, 'C', ' ', ' ', ' ', ' '}), "AB C");
    EXPECT_EQ(Reply::ReadName(Text("ABCDEFGHIJ")), "ABCDEFGH");
    // 0x80 turns into a blank but 0x7F is kept, and the closing zero leaves nothing behind.
    EXPECT_EQ(Reply::ReadName(Bytes{'x', 0x80, 0x7F, 0x00}), "x \x7F");
    // The name fills the last eight bytes of the input record, from offset 88. Its two control
    // bytes join the blanks before them and are trimmed away.
    RecordBytes rec(Wire::kInChannelPayload);
    for (int i = 0; i < 8; ++i)
        rec.U8(88 + i, "Kick  \x01\x02"[i]);
    InChannelRecord r;
    ASSERT_TRUE(Reply::ReadInRecord(rec.b, 1, r));
    EXPECT_EQ(r.name, "Kick");
}

TEST(ReplyParserTest, TextsKeepInnerBlanks)
{
    // Only the ends are trimmed; the double blank between the words stays.
    EXPECT_EQ(Reply::Trim(Reply::CleanText(Text("  two  words\t "))), "two  words");
    EXPECT_EQ(Reply::TrimRight("  left "), "  left");
    EXPECT_EQ(Reply::Trim("   "), "");
}

TEST(ReplyParserTest, MetersAreLimitedAndCounted)
{
    std::array<int, Reply::kMeterCount> meters{};
    // The value -1 marks entries that ReadMeters leaves alone, as entry 4 shows after a four-byte
    // payload.
    meters.fill(-1);
    // The limit depends on the position: the second meter stops at 9 and the third at 25, while 17
    // passes in the fourth.
    EXPECT_EQ(Reply::ReadMeters(Bytes{5, 12, 30, 17}, meters), 4);
    EXPECT_EQ((std::vector<int>(meters.begin(), meters.begin() + 5)), (std::vector<int>{5, 9, 25, 17, -1}));
    // Twenty bytes fill just twelve meters; the surplus is ignored and not counted.
    EXPECT_EQ(Reply::ReadMeters(Bytes(20, 1), meters), 12);
    EXPECT_EQ(meters[11], 1);
}

}  // namespace
