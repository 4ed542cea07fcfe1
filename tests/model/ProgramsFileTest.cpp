// The thirty-program file, through the document's 30 stored-program slots.
#include "model/Wyx48Doc.h"

#include "model/ByteWriter.h"
#include "model/ModelValues.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Offsets in a file of the document's starting slots (all names empty):
// each program section is 917 bytes, its input blocks 83 and output blocks 73.
constexpr std::size_t kSection = 917;
// The empty program name still takes one length byte, so the first input block starts at 1.
constexpr std::size_t kInA = 1;
// Four input blocks put the first output block at 333, and 333 + 8 * 73 gives the 917 of the whole
// section.
constexpr std::size_t kOut1 = 1 + 4 * 83;

std::unique_ptr<CWyx48Doc> MakeDoc(int model)
{
    // The audio data and the document both get the model, so that they agree before a test saves
    // or loads.
    auto doc = std::make_unique<CWyx48Doc>();
    doc->m_AudioData.SetModel(model);
    doc->SetModel(model);
    return doc;
}

// Appends count bands of eight bytes each and returns the same writer for chaining. Eight input
// bands fill bytes 0 to 63 of their block, six output bands bytes 0 to 47.
ByteWriter& FlatBands(ByteWriter& w, int count)
{
    for (int b = 0; b < count; ++b)
        w.u16(300).u16(1000).u16(0).u8(0).u8(0);  // gain index before frequency
    return w;
}

// One section of the starting slots, written from the layout tables.
Bytes StartingSection(const std::string& inName = "", const std::string& outName = "")
{
    ByteWriter w;
    w.str("");
    for (int i = 0; i < 4; ++i) {
        FlatBands(w, 8);
        // Bytes 64 to 81 of the input block: mute, polarity, delay, gain, two device bytes, the
        // high-pass and low-pass filters, and the gate pair. The length byte of an empty name
        // completes the 83.
        w.u8(1).u8(1).u16(0).u16(400).u8(0).u8(0).u16(20).u8(2).u8(0).u16(20000).u8(2).u8(0).u8(0).u8(0);
        w.str(inName);
    }
    for (int i = 0; i < 8; ++i) {
        FlatBands(w, 6);
        // Bytes 48 to 63 follow the input's order, except that route and spare stand where the
        // input has its two device bytes.
        w.u8(1).u8(1).u16(0).u16(400).u8(1).u8(0).u16(20).u8(2).u8(0).u16(20000).u8(2).u8(0);
        // Bytes 64 to 71 belong to outputs alone: a 16-bit threshold, then attack, release, level
        // 2, ratio, mode and autoTimes at one byte each.
        w.u16(80).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0);
        w.str(outName);
    }
    return w.bytes;
}

// Joins thirty equal sections with no header, count or separator, 27510 bytes in all. It does not
// go through the document's save code, so it can serve as an independent reference for it.
Bytes StartingFile()
{
    Bytes file;
    for (int p = 0; p < 30; ++p) {
        const Bytes section = StartingSection();
        file.insert(file.end(), section.begin(), section.end());
    }
    return file;
}

// Works on its own copy, so the caller's bytes stay as they were and calls can be nested to patch
// two places. It overwrites and never lengthens: offset plus the patch size must not pass the end
// of bytes.
Bytes Patched(Bytes bytes, std::size_t offset, const Bytes& patch)
{
    std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

// Low byte first, as the file stores its 16-bit fields: 500 becomes F4 01.
Bytes Le16(unsigned v) { return ByteWriter().u16(v).bytes; }

// Takes the limit from the model's values, narrowed to the single byte that the gate threshold has
// in the file.
std::uint8_t GateMax(int model) { return static_cast<std::uint8_t>(GetModelValues(model).gateThresholdMax); }

// Distinct values within the model's ranges in every field of every slot.
void FillSlots(CWyx48Doc& doc, int model)
{
    // The limits differ by model, so the fill values do too. A value out of range would be held at
    // its limit, and the round trip would no longer compare equal.
    const CModelValues& v = GetModelValues(model);
    const bool fine = v.fineBandwidth;
    for (int p = 0; p < 30; ++p) {
        ProgramRecord& r = doc.m_Programs[p];
        r.name = "Prog" + std::to_string(p + 1);
        for (int i = 0; i < 4; ++i) {
            InChannelRecord& in = r.inputs[i];
            // Mixing b with p or i lets a swap of bands, channels or programs show up. Band 7 of
            // program index 29 gets frequency 20 + 2100 + 29 = 2149, and bandwidth 78 on a fine
            // model or 36 on a coarse one.
            for (int b = 0; b < 8; ++b)
                in.bands[b] = BandRecord{static_cast<std::int16_t>(20 + 300 * b + p), static_cast<std::uint16_t>(100 + 40 * b + i),
                                         static_cast<std::uint16_t>(fine ? 7 * b + p : b + p), static_cast<std::uint8_t>(b % 2),
                                         static_cast<std::uint8_t>(b % 3)};
            in.mute = static_cast<std::uint8_t>(p % 2);
            in.polarity = static_cast<std::uint8_t>(i % 2);
            // The highest values, 50029 and 1429, stay below the delay limits of 52473 on the K480
            // and 1465 on the K240.
            in.delay = static_cast<std::uint16_t>(fine ? 50000 + p : 1400 + p);
            in.gain = static_cast<std::uint16_t>(v.inGainMax - p);
            in.extra1 = 1;
            in.extra2 = static_cast<std::uint8_t>(0xC0 + p);
            in.name = "in" + std::to_string(p) + char('A' + i);
            in.highPass.frequency = static_cast<std::uint16_t>(30 + p);
            in.highPass.family = 1;
            in.highPass.slope = 2;
            in.lowPass.frequency = static_cast<std::uint16_t>(29000 + p);
            in.lowPass.family = 0;
            in.lowPass.slope = 3;
            // A model that clears gates loads zeros here, so other values could not survive the
            // round trip. Elsewhere the threshold counts down from the model's maximum, one step
            // per program.
            in.gateThreshold = static_cast<std::uint8_t>(v.clearsGates ? 0 : v.gateThresholdMax - p);
            in.gateOff = static_cast<std::uint8_t>(v.clearsGates ? 0 : p % 2);
        }
        for (int i = 0; i < 8; ++i) {
            OutChannelRecord& out = r.outputs[i];
            // Output bands count down from the upper limits, where input frequencies count up from
            // the low end. At b 5 and p 29 the coarse bandwidth is 59 - 5 - 29 = 25, still above
            // zero.
            for (int b = 0; b < 6; ++b)
                out.bands[b] = BandRecord{static_cast<std::int16_t>(30000 - 999 * b - p), static_cast<std::uint16_t>(450 - 11 * b - i),
                                          static_cast<std::uint16_t>(fine ? 295 - 9 * b - p : 59 - b - p), static_cast<std::uint8_t>((b + 1) % 2),
                                          static_cast<std::uint8_t>((b + 2) % 3)};
            out.mute = static_cast<std::uint8_t>((p + 1) % 2);
            out.polarity = static_cast<std::uint8_t>((i + 1) % 2);
            out.delay = static_cast<std::uint16_t>(fine ? 9000 + i : 1000 + i);
            out.gain = static_cast<std::uint16_t>(fine ? 550 - i : 3 + i);
            out.route = static_cast<std::uint8_t>(0x0F - i);
            out.spare = static_cast<std::uint8_t>(0x80 + i);
            out.highPass.frequency = static_cast<std::uint16_t>(500 + i);
            out.highPass.family = 2;
            out.highPass.slope = 1;
            out.lowPass.frequency = static_cast<std::uint16_t>(8000 + p);
            out.lowPass.family = 1;
            out.lowPass.slope = 0;
            out.threshold = static_cast<std::uint16_t>(400 - p);
            out.attack = static_cast<std::uint8_t>(106 - i);
            out.release = static_cast<std::uint8_t>(i % 6);
            out.level2 = static_cast<std::uint8_t>(90 + i);
            out.ratio = static_cast<std::uint8_t>(i % 8);
            out.mode = static_cast<std::uint8_t>(i % 2);
            out.autoTimes = static_cast<std::uint8_t>((i / 2) % 2);
            // Gives "3-17" for output index 2 of program index 17. The longest, such as "8-29",
            // fit within the eight bytes a channel name keeps.
            out.name = std::string(1, char('1' + i)) + "-" + std::to_string(p);
        }
    }
}

}  // namespace

TEST(ProgramsFile, StartingSlotsWriteTheLayoutTables)
{
    auto doc = MakeDoc(kModelK480);
    const Bytes file = doc->SaveProgramsFile();
    ASSERT_EQ(file.size(), 30 * kSection);
    // A flat band reads its gain index 300 first, then its frequency.
    EXPECT_EQ(Bytes(file.begin() + kInA, file.begin() + kInA + 8), (Bytes{0x2C, 0x01, 0xE8, 0x03, 0, 0, 0, 0}));
    EXPECT_EQ(file, StartingFile());
}

TEST(ProgramsFile, OneCharacterChannelNamesMake27870Bytes)
{
    auto doc = MakeDoc(kModelK480);
    // Twelve channel names add one byte each: 917 + 12 = 929 per section, and 30 * 929 = 27870.
    for (ProgramRecord& r : doc->m_Programs) {
        for (InChannelRecord& in : r.inputs)
            in.name = 'A';
        for (OutChannelRecord& out : r.outputs)
            out.name = '1';
    }
    const Bytes file = doc->SaveProgramsFile();
    ASSERT_EQ(file.size(), 27870u);
    const Bytes section = StartingSection("A", "1");
    EXPECT_EQ(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(section.size())), section);
}

TEST(ProgramsFile, FieldsTakeTheFilesOwnOrder)
{
    auto doc = MakeDoc(kModelK480);
    ProgramRecord& r = doc->m_Programs[0];
    r.name = "P";
    InChannelRecord& in = r.inputs[0];
    // Each 16-bit value here has two different bytes, so a reversed byte order changes the output.
    in.bands[0] = BandRecord{0x0123, 0x0145, 0x0067, 1, 2};
    in.mute = 0;
    in.delay = 0x1234;
    in.gain = 0x01A0;
    in.extra1 = 1;
    in.extra2 = 0xAB;
    in.highPass.frequency = 0x0050;
    in.highPass.family = 1;
    in.highPass.slope = 3;
    in.lowPass.frequency = 0x2EE0;
    in.lowPass.family = 0;
    in.lowPass.slope = 2;
    in.gateThreshold = 90;
    in.gateOff = 1;
    in.name = "Kick";
    OutChannelRecord& out = r.outputs[0];
    out.route = 0x0C;
    out.spare = 0x5A;
    out.threshold = 0x0190;
    out.attack = 77;
    out.release = 3;
    out.level2 = 33;
    out.ratio = 5;
    out.mode = 1;
    out.autoTimes = 1;
    out.name = "Sub";

    const Bytes file = doc->SaveProgramsFile();
    // The one-letter program name takes a length byte and a character, so the first input starts
    // at 2.
    const std::size_t in0 = 2;
    EXPECT_EQ(Bytes(file.begin() + in0, file.begin() + in0 + 8), (Bytes{0x45, 0x01, 0x23, 0x01, 0x67, 0x00, 1, 2}));
    // The slice starts after the 64 bytes of bands and holds 18 bytes of fields and five of name,
    // which makes this block 87 bytes long.
    EXPECT_EQ(Bytes(file.begin() + in0 + 64, file.begin() + in0 + 87),
              (Bytes{0, 1, 0x34, 0x12, 0xA0, 0x01, 1, 0xAB, 0x50, 0x00, 1, 3, 0xE0, 0x2E, 0, 2, 90, 1,
                     4, 'K', 'i', 'c', 'k'}));
    // One block of 87 bytes and three of 83 put the first output at 2 + 87 + 249 = 338.
    const std::size_t out0 = in0 + 87 + 3 * 83;
    // The pair 0x90, 0x01 stands for two fields: first the gain, still at its starting 400, and
    // later the threshold set above.
    EXPECT_EQ(Bytes(file.begin() + out0 + 48, file.begin() + out0 + 76),
              (Bytes{1, 1, 0, 0, 0x90, 0x01, 0x0C, 0x5A, 20, 0, 2, 0, 0x20, 0x4E, 2, 0, 0x90, 0x01, 77, 3, 33, 5, 1,
                     1, 3, 'S', 'u', 'b'}));
}

TEST(ProgramsFile, RoundTripKeepsAllThirtyProgramsOnEachModel)
{
    for (int model : ModelCodes()) {
        auto source = MakeDoc(model);
        FillSlots(*source, model);
        const Bytes file = source->SaveProgramsFile();

        auto target = MakeDoc(model);
        ASSERT_TRUE(target->LoadProgramsFile(file)) << model;
        EXPECT_EQ(target->m_Programs, source->m_Programs) << model;
        // A load leaves the last program of the file as the working program.
        EXPECT_EQ(target->m_WorkProgram, source->m_Programs[29]) << model;
        EXPECT_EQ(target->SaveProgramsFile(), file) << model;
    }
}

TEST(ProgramsFile, K240WritesAndLoadsNoGateButKeepsTheSlots)
{
    auto doc = MakeDoc(kModelK240);
    for (ProgramRecord& r : doc->m_Programs)
        for (InChannelRecord& in : r.inputs) {
            in.gateThreshold = 90;
            in.gateOff = 1;
        }
    const Bytes file = doc->SaveProgramsFile();
    // The gates go out as zeros although the slots hold 90 and 1, and the save leaves the slots
    // themselves unchanged.
    EXPECT_EQ(file, StartingFile());
    EXPECT_EQ(doc->m_Programs[17].inputs[2].gateThreshold, 90);
    EXPECT_EQ(doc->m_Programs[17].inputs[2].gateOff, 1);

    // A K480 document with the same slots does write its gates, which gives the K240 a file with
    // nonzero gates to clear on loading.
    auto k480 = MakeDoc(kModelK480);
    k480->m_Programs = doc->m_Programs;
    const Bytes gated = k480->SaveProgramsFile();
    ASSERT_TRUE(doc->LoadProgramsFile(gated));
    for (const ProgramRecord& r : doc->m_Programs)
        for (const InChannelRecord& in : r.inputs) {
            EXPECT_EQ(in.gateThreshold, 0);
            EXPECT_EQ(in.gateOff, 0);
        }
}

TEST(ProgramsFile, ValuesOutsideTheRangesAreHeld)
{
    // The offset counts from the start of a section. The read bytes go into the file, and the held
    // bytes are what a save gives back after the load.
    struct Case { const char* what; int model; std::size_t offset; Bytes read; Bytes held; };
    const std::size_t band = kInA;
    // The frequency is read as signed: 0x8000 means -32768 and rises to 10 instead of dropping to
    // 30000. Where a limit depends on the model, the row names the model that has it.
    const Case cases[] = {
        {"band gain index", kModelK480, band, Le16(500), Le16(450)},
        {"band frequency zero", kModelK480, band + 2, Le16(0), Le16(10)},
        {"band frequency negative", kModelK480, band + 2, Le16(0x8000), Le16(10)},
        {"band frequency high", kModelK480, band + 2, Le16(30001), Le16(30000)},
        {"coarse bandwidth", kModelK360, band + 4, Le16(100), Le16(59)},
        {"fine bandwidth", kModelK480, band + 4, Le16(300), Le16(295)},
        {"band slope", kModelK480, band + 6, {3}, {1}},
        {"band type", kModelK480, band + 7, {5}, {2}},
        {"mute", kModelK480, kInA + 64, {2}, {1}},
        {"polarity", kModelK480, kInA + 65, {9}, {1}},
        {"delay", kModelK480, kInA + 66, Le16(60000), Le16(52473)},
        {"coarse delay", kModelK240, kInA + 66, Le16(1466), Le16(1465)},
        {"input gain", kModelK480, kInA + 68, Le16(470), Le16(460)},
        {"device byte 70", kModelK480, kInA + 70, {3}, {1}},
        {"high-pass frequency", kModelK480, kInA + 72, Le16(5), Le16(10)},
        {"high-pass family", kModelK480, kInA + 74, {3}, {2}},
        {"low-pass slope", kModelK480, kInA + 79, {7}, {3}},
        {"output gain", kModelK360, kOut1 + 52, Le16(561), Le16(560)},
        {"threshold", kModelK480, kOut1 + 64, Le16(450), Le16(400)},
        {"attack", kModelK480, kOut1 + 66, {107}, {106}},
        {"release", kModelK480, kOut1 + 67, {6}, {5}},
        {"ratio", kModelK480, kOut1 + 69, {9}, {7}},
        {"level 2", kModelK480, kOut1 + 68, {200}, {100}},
        {"mode", kModelK480, kOut1 + 70, {5}, {1}},
        {"auto", kModelK480, kOut1 + 71, {0xFF}, {1}},
        {"gate threshold", kModelK480, kInA + 80, {200}, {GateMax(kModelK480)}},
        {"coarse gate threshold", kModelK360, kInA + 80, {200}, {GateMax(kModelK360)}},
        {"no gate", kModelK240, kInA + 80, {200}, {0}},
    };
    for (const Case& c : cases) {
        auto doc = MakeDoc(c.model);
        const std::size_t last = 29 * kSection;  // the last slot too
        ASSERT_TRUE(doc->LoadProgramsFile(Patched(Patched(StartingFile(), c.offset, c.read), last + c.offset, c.read)))
            << c.what;
        // Comparing the whole file also shows that holding one field leaves its neighbours and the
        // other slots alone.
        EXPECT_EQ(doc->SaveProgramsFile(), Patched(Patched(StartingFile(), c.offset, c.held), last + c.offset, c.held))
            << c.what;
    }
}

TEST(ProgramsFile, KeepsCodesOfAnotherModelThatLieInRange)
{
    Bytes file = StartingFile();
    file = Patched(file, kInA + 4, Le16(40));       // a coarse step on every model
    file = Patched(file, kInA + 68, Le16(550));     // above the K480's input range
    // The limits come from the model of the loading document, not from the file: the same 550
    // stays on the K360 and becomes 460 on the K480.
    auto k360 = MakeDoc(kModelK360);
    ASSERT_TRUE(k360->LoadProgramsFile(file));
    EXPECT_EQ(k360->m_Programs[0].inputs[0].bands[0].bandwidthIndex, 40);
    EXPECT_EQ(k360->m_Programs[0].inputs[0].gain, 550);
    auto k480 = MakeDoc(kModelK480);
    ASSERT_TRUE(k480->LoadProgramsFile(file));
    EXPECT_EQ(k480->m_Programs[0].inputs[0].gain, 460);
}

TEST(ProgramsFile, ChannelNamesKeepTheirBytesUpToEight)
{
    auto doc = MakeDoc(kModelK480);
    // The limit counts bytes, so B2 and E2 take one place each and the space another, which leaves
    // room for "LongN".
    doc->m_Programs[4].inputs[1].name = "\xB2\xE2 LongName";
    doc->m_Programs[4].outputs[7].name = "12345678";
    // The limit of eight does not apply to program names, and 300 characters are more than a
    // single length byte can count.
    doc->m_Programs[4].name = std::string(300, 'P');
    auto target = MakeDoc(kModelK480);
    ASSERT_TRUE(target->LoadProgramsFile(doc->SaveProgramsFile()));
    EXPECT_EQ(target->m_Programs[4].inputs[1].name, "\xB2\xE2 LongN");
    EXPECT_EQ(target->m_Programs[4].outputs[7].name, "12345678");
    EXPECT_EQ(target->m_Programs[4].name, std::string(300, 'P'));
}

TEST(ProgramsFile, ShortOrLongerFilesFailAndLeaveTheSlots)
{
    auto doc = MakeDoc(kModelK480);
    // The filled slots differ from the starting file, so a partly applied load would show in the
    // comparisons at the end.
    FillSlots(*doc, kModelK480);
    const auto slots = doc->m_Programs;
    const ProgramRecord work = doc->m_WorkProgram;
    const Bytes good = StartingFile();

    std::vector<std::size_t> cuts;
    for (std::size_t cut = 0; cut <= kSection + 1; ++cut)  // every cut of the first section
        cuts.push_back(cut);
    // 89 does not divide 917, so the cuts fall at shifting places in the later sections without
    // trying each length.
    for (std::size_t cut = kSection + 1; cut < good.size(); cut += 89)
        cuts.push_back(cut);
    cuts.push_back(good.size() - 1);
    for (std::size_t cut : cuts) {
        const Bytes shorter(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        ASSERT_FALSE(doc->LoadProgramsFile(shorter)) << cut;
    }
    // The thirty sections have to use up the file exactly, so even one extra zero byte is refused.
    Bytes longer = good;
    longer.push_back(0);
    EXPECT_FALSE(doc->LoadProgramsFile(longer));
    // This patches the last byte of the file, the length of the last output name: 26593 + 333 +
    // 511 + 72 = 27509. A length of 5 promises characters that the file does not have.
    EXPECT_FALSE(doc->LoadProgramsFile(Patched(good, 29 * kSection + kOut1 + 7 * 73 + 72, {0x05})));
    // Nothing resets the document between attempts, so one comparison here covers all the failed
    // loads.
    EXPECT_EQ(doc->m_Programs, slots);
    EXPECT_EQ(doc->m_WorkProgram, work);
}
