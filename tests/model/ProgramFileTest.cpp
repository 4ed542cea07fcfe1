// The single-program file, through the document that reads and writes it.
#include "model/Wyx48Doc.h"

#include "model/Archive.h"
#include "model/Filter.h"
#include "model/ByteWriter.h"
#include "model/ModelValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Offsets in the file of a new image (program name "NewProgram", one-letter
// channel names): input A's fields follow its name at 13, its filters at 32;
// output 1 starts at 11 + 4 × 461 and its fields follow its name.
constexpr std::size_t kInA = 13;
// The 19 bytes are mute 1, polarity 1, delay 4, gain 4, extra1 1, extra2 4, gate threshold 1, gate
// off 1, group code 1 and channel code 1.
constexpr std::size_t kInAFilters = kInA + 19;
// An input takes 2 bytes of name, 19 of fields and 10 filters of 44, together 461. The last 2
// skips output 1's own name, so the offset holds only while the names keep these lengths.
constexpr std::size_t kOut1 = 11 + 4 * 461 + 2;
// An output has 45 bytes of fields before its six bands and two crossovers.
constexpr std::size_t kOut1Filters = kOut1 + 45;
// Inside a record the type is at 0, frequency at 4, sent frequency at 8, gain at 12, bypass at 20,
// bandwidth at 24, family at 32, slope at 36 and band number at 40. The tests add these to a
// filter's start.
constexpr std::size_t kFilterSize = 44;

// The image and the document each take the model through a call of their own, so both are set.
// Saving such a document gives a new image's file.
std::unique_ptr<CWyx48Doc> MakeDoc(int model)
{
    auto doc = std::make_unique<CWyx48Doc>();
    doc->m_AudioData.SetModel(model);
    doc->SetModel(model);
    return doc;
}

// Writes an untouched filter: 0 dB, bypassed, 0.05 octave, family 2, slope 0. Bands and crossovers
// both start like this, so only the type, the frequencies and the band number vary.
ByteWriter& Filter(ByteWriter& w, int type, int freq, int sent, int band)
{
    return w.u32(type).u32(freq).u32(sent).f64(0.0).u32(1).f64(0.05).u32(2).u32(0).u32(band);
}

// A new image's file, written from the layout tables.
Bytes NewImageFile()
{
    // Built field by field without the document's own writer, so a change in that writer shows as
    // a difference instead of appearing on both sides.
    ByteWriter w;
    w.str("NewProgram");
    for (int i = 0; i < 4; ++i) {
        w.str(std::string(1, char('A' + i)));
        w.u8(1).u8(0).u32(0).u32(400).u8(0).u32(0).u8(0).u8(0).u8(8).u8(i);
        for (int b = 0; b < 8; ++b)
            Filter(w, 0, 10, 10, b);
        // Both crossovers of an input carry band number 9, after bands 0 to 7. They start off, the
        // high-pass at 10 Hz and the low-pass at 30000 Hz.
        Filter(w, 3, 10, 10, 9);
        Filter(w, 4, 30000, 30000, 9);
    }
    // Outputs have six bands, and their crossovers carry band number 7. The bytes 9, 6 and 8 among
    // the fields are group codes and the final byte is the channel code; the loader checks all of
    // these.
    for (int i = 0; i < 8; ++i) {
        w.str(std::string(1, char('1' + i)));
        w.u32(0).u8(9).u8(1).u32(400).u8(0).u8(1).u32(0).u8(6).u32(0).u32(400).u8(0).u8(0).u32(20).u32(0)
            .u32(0).u32(0).u8(8).u8(i);
        for (int b = 0; b < 6; ++b)
            Filter(w, 0, 10, 10, b);
        Filter(w, 3, 10, 10, 7);
        Filter(w, 4, 30000, 30000, 7);
    }
    return w.bytes;
}

Bytes Patched(Bytes bytes, std::size_t offset, const Bytes& patch)
{
    // The patch has to fit inside the bytes, since std::copy does not make them grow. The
    // parameter is a copy, so the caller's file stays as it was.
    std::copy(patch.begin(), patch.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return bytes;
}

// Negative fields are passed as their two's complement pattern, 0xFFFFFFFF for -1.
Bytes Le32(std::uint32_t v) { return ByteWriter().u32(v).bytes; }
Bytes Le64(double v) { return ByteWriter().f64(v).bytes; }

// Crossovers step toward a new frequency one octave per clearing of flags;
// settle them so the image holds what a file it loads from would.
void Settle(CAudio_Data& image)
{
    // The longest walk, from 10 to 30000 Hz, takes 12 steps and one more clearing to drop the
    // flag, so 16 rounds cover it.
    for (int i = 0; i < 16; ++i)
        image.ClearChangeFlags();
}

// Distinct values, within the model's ranges, in every stored field.
void FillImage(CAudio_Data& image, int model)
{
    const CModelValues& v = GetModelValues(model);
    // One set of values cannot suit every model: the K480 holds an input gain to 460, and the K360
    // holds a delay to 1465. This flag picks between two sets.
    const bool fine = v.fineBandwidth;
    image.SetName("Stage left");
    for (int i = 0; i < image.GetInCount(); ++i) {
        CAudio_InData& in = *image.GetInData(i);
        // Eleven characters, of which a channel name keeps eight: In3abcdefgh is stored as
        // In3abcde.
        in.SetName("In" + std::to_string(i) + "abcdefgh");
        in.SetMute(static_cast<std::uint8_t>(i % 2));
        in.SetPolarity(static_cast<std::uint8_t>((i + 1) % 2));
        in.SetDelay(fine ? 9617u + i : 475u + i);
        in.SetGain(fine ? 123 + i : 555 - i);
        in.SetExtra1(1);
        in.SetExtra2(0xA0 + i);
        in.SetGateThreshold(static_cast<std::uint8_t>(v.gateThresholdMax - i));
        in.SetGateOff(static_cast<std::uint8_t>(i % 2));
        for (int b = 0; b < 8; ++b) {
            CFilter& f = *in.GetFilter(b);
            f.SetType(b % 3);
            f.SetFreq(31 + 997 * b + i);
            // Runs from 290 to 342. Band 1 of the fourth input lands on 290 + 7 + 3 = 300, which
            // is 0 dB and so bypassed.
            f.SetGainIndex(290 + 7 * b + i);
            // The highest values are 10 + 245 + 3 = 258, below the fine limit of 295, and 5 + 49 +
            // 3 = 57, below the coarse limit of 59.
            f.SetBandwidthIndex(fine ? 10 + 35 * b + i : 5 + 7 * b + i);
            f.SetSlope(b % 2);
        }
        in.GetHighPass()->SetFreq(80 + i);
        in.GetHighPass()->SetFamily(1);
        in.GetHighPass()->SetSlope(2);
        in.GetLowPass()->SetFreq(12000 - i);
        in.GetLowPass()->SetFamily(0);
        in.GetLowPass()->SetSlope(3);
    }
    for (int i = 0; i < image.GetOutCount(); ++i) {
        CAudio_OutData& out = *image.GetOutData(i);
        out.SetName(std::string(1, char('p' + i)) + "x");
        out.SetMute(static_cast<std::uint8_t>(i % 2));
        out.SetPolarity(static_cast<std::uint8_t>((i + 1) % 2));
        out.SetRoute(static_cast<std::uint8_t>(i + 3));
        out.SetDelay(v.delayMax - i);
        out.SetGain(fine ? 550 - i : 17 + i);
        out.SetThreshold(499 - i);
        out.SetAttack(static_cast<std::uint8_t>(100 + i % 7));
        out.SetRelease(static_cast<std::uint8_t>(i % 6));
        out.SetLevel2(33 + i);
        out.SetRatio(i % 8);
        out.SetCompMode(i % 2);
        // Changes with every second output while the mode changes with every output, so all four
        // pairs occur.
        out.SetAuto((i / 2) % 2);
        for (int b = 0; b < 6; ++b) {
            CFilter& f = *out.GetFilter(b);
            f.SetType((b + 1) % 3);
            f.SetFreq(20000 - 1500 * b - i);
            // Band 2 sits at 0 dB and gives each output a bypassed band; band 0 of the first
            // output sits at the top of the range.
            f.SetGainIndex(b == 2 ? 300 : 450 - 9 * b - i);
            // The lowest values are 295 - 200 - 7 = 88 and 59 - 40 - 7 = 12, so no index goes
            // negative.
            f.SetBandwidthIndex(fine ? 295 - 40 * b - i : 59 - 8 * b - i);
            f.SetSlope((b + 1) % 2);
        }
        out.GetHighPass()->SetFreq(2000 + i);
        out.GetHighPass()->SetFamily(2);
        out.GetHighPass()->SetSlope(1);
        out.GetLowPass()->SetFreq(25000 + i);
        out.GetLowPass()->SetFamily(1);
        out.GetLowPass()->SetSlope(0);
    }
    // Has to come last. Loading sets a crossover's sent frequency to its frequency, so a file
    // saved in the middle of a walk would not come back byte for byte.
    Settle(image);
}

}  // namespace

TEST(ProgramFile, NewK480ImageWritesTheLayoutTables)
{
    auto doc = MakeDoc(kModelK480);
    const Bytes file = doc->SaveProgramFile();
    // The program name takes 11 bytes, the inputs 4 * 461 = 1844, and the outputs 8 * (2 + 45 + 8
    // * 44) = 3192, which makes 5047.
    ASSERT_EQ(file.size(), 5047u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 13),
              (Bytes{0x0A, 'N', 'e', 'w', 'P', 'r', 'o', 'g', 'r', 'a', 'm', 0x01, 'A'}));
    const Bytes firstFilter{0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                            0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xA9, 0x3F, 0x02, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(Bytes(file.begin() + kInAFilters, file.begin() + kInAFilters + kFilterSize), firstFilter);
    EXPECT_EQ(file, NewImageFile());
}

TEST(ProgramFile, FieldsTakeTheirOwnWidthAndOrder)
{
    auto doc = MakeDoc(kModelK480);
    CAudio_InData& in = *doc->m_AudioData.GetInData(0);
    in.SetMute(0);
    in.SetPolarity(1);
    in.SetDelay(0x1234);
    in.SetGain(0x0155);
    in.SetExtra1(1);
    in.SetExtra2(0xAB);  // device byte 71 takes 4 bytes, byte 70 one
    in.SetGateThreshold(90);
    in.SetGateOff(1);
    CFilter& band = *in.GetFilter(0);
    band.SetType(1);
    band.SetFreq(1234);
    band.SetGainIndex(350);
    band.SetBandwidthIndex(10);  // 0.05 + 0.01 × 10 without a fused multiply-add
    band.SetSlope(1);
    CAudio_OutData& out = *doc->m_AudioData.GetOutData(0);
    out.SetThreshold(450);
    out.SetAttack(77);
    out.SetRelease(3);
    out.SetLevel2(33);
    out.SetRatio(5);
    out.SetCompMode(1);
    out.SetAuto(1);
    out.SetRoute(0x0B);

    const Bytes file = doc->SaveProgramFile();
    ASSERT_EQ(file.size(), 5047u);
    // Delay and gain take 4 bytes each, low byte first, so 0x1234 goes out as 34 12 00 00.
    EXPECT_EQ(Bytes(file.begin() + kInA, file.begin() + kInAFilters),
              (Bytes{0x00, 0x01, 0x34, 0x12, 0, 0, 0x55, 0x01, 0, 0, 0x01, 0xAB, 0, 0, 0, 90, 0x01, 0x08, 0x00}));
    // The sent frequency stays at 10 because an EQ band does not slew. The gain is 350 * 0.1 - 30
    // = 5.0, and leaving 0 dB puts the bypass field at 0.
    EXPECT_EQ(Bytes(file.begin() + kInAFilters, file.begin() + kInAFilters + kFilterSize),
              ByteWriter()
                  .u32(1).u32(1234).u32(10).f64(5.0).u32(0)
                  .raw({0x34, 0x33, 0x33, 0x33, 0x33, 0x33, 0xC3, 0x3F})
                  .u32(2).u32(1).u32(0).bytes);
    // From 450 on, the fields follow the order of the setters above: threshold, attack, release,
    // level 2, ratio, mode, auto.
    EXPECT_EQ(Bytes(file.begin() + kOut1, file.begin() + kOut1Filters),
              ByteWriter()
                  .u32(0).u8(9).u8(1).u32(400).u8(0).u8(0x0B).u32(0).u8(6).u32(0)
                  .u32(450).u8(77).u8(3).u32(33).u32(5).u32(1).u32(1).u8(8).u8(0).bytes);
}

TEST(ProgramFile, RoundTripKeepsEveryStoredFieldOnEachModel)
{
    for (int model : ModelCodes()) {
        auto source = MakeDoc(model);
        FillImage(source->m_AudioData, model);
        // On the K240 this save also clears the gates that FillImage set, so the file holds none
        // to compare.
        const Bytes file = source->SaveProgramFile();

        auto target = MakeDoc(model);
        ASSERT_TRUE(target->LoadProgramFile(file)) << model;
        // A second save covers every stored field at once. The checks below look at single values,
        // because two fields swapped in both reading and writing would cancel out here.
        EXPECT_EQ(target->SaveProgramFile(), file) << model;

        const CAudio_Data& a = source->m_AudioData;
        const CAudio_Data& b = target->m_AudioData;
        EXPECT_EQ(b.GetName(), "Stage left");
        EXPECT_EQ(b.GetInData(3)->GetName(), "In3abcde");
        EXPECT_EQ(b.GetOutData(7)->GetThreshold(), 492);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(b.GetInData(2)->GetFilter(i)->GetBandwidth(), a.GetInData(2)->GetFilter(i)->GetBandwidth());
            EXPECT_EQ(b.GetInData(2)->GetFilter(i)->GetGain(), a.GetInData(2)->GetFilter(i)->GetGain());
        }
        // 25000 + 5 on the sixth output, already reached because FillImage settled the walk.
        EXPECT_EQ(b.GetOutData(5)->GetLowPass()->GetSentFreq(), 25005);
    }
}

TEST(ProgramFile, K240ClearsTheGateInTheImageAndTheFile)
{
    auto doc = MakeDoc(kModelK240);
    CAudio_InData& in = *doc->m_AudioData.GetInData(0);
    in.SetGateThreshold(90);
    in.SetGateOff(1);
    const Bytes file = doc->SaveProgramFile();
    EXPECT_EQ(file[kInA + 15], 0);
    EXPECT_EQ(file[kInA + 16], 0);
    // Saving changes the image too: the gate is gone there and not just in the bytes.
    EXPECT_EQ(in.GetGateThreshold(), 0);
    EXPECT_EQ(in.GetGateOff(), 0);

    // A file that holds a gate loads with none on the K240, and keeps it on the K360.
    const Bytes gated = Patched(NewImageFile(), kInA + 15, {50, 1});
    ASSERT_TRUE(doc->LoadProgramFile(gated));
    EXPECT_EQ(in.GetGateThreshold(), 0);
    EXPECT_EQ(in.GetGateOff(), 0);
    auto k360 = MakeDoc(kModelK360);
    // The same bytes keep their gate here, so the clearing depends on the loading document's model
    // and not on the file.
    ASSERT_TRUE(k360->LoadProgramFile(gated));
    EXPECT_EQ(k360->m_AudioData.GetInData(0)->GetGateThreshold(), 50);
    EXPECT_EQ(k360->m_AudioData.GetInData(0)->GetGateOff(), 1);
}

TEST(ProgramFile, K480FileLoadsOnTheK360WithItsCodes)
{
    auto k480 = MakeDoc(kModelK480);
    CAudio_InData& in = *k480->m_AudioData.GetInData(0);
    in.SetGain(400);  // 0 dB on the K480, +4 dB on the K360
    in.GetFilter(0)->SetBandwidthIndex(24);  // 0.29 octave, between two coarse steps
    k480->m_AudioData.GetOutData(0)->SetGain(450);
    const Bytes file = k480->SaveProgramFile();

    auto k360 = MakeDoc(kModelK360);
    ASSERT_TRUE(k360->LoadProgramFile(file));
    EXPECT_EQ(k360->m_AudioData.GetInData(0)->GetGain(), 400);
    EXPECT_EQ(k360->m_AudioData.GetOutData(0)->GetGain(), 450);
    // The file stores octaves as a double, so 0.29 is not moved to its coarse neighbours 0.25 or
    // 0.30.
    EXPECT_EQ(k360->m_AudioData.GetInData(0)->GetFilter(0)->GetBandwidth(), 0.05 + 0.01 * 24);
    // Gain codes and bandwidths pass through unconverted, so the other model writes the same bytes
    // back.
    EXPECT_EQ(k360->SaveProgramFile(), file);
}

TEST(ProgramFile, LongProgramNameUsesTheWideLengthForm)
{
    auto doc = MakeDoc(kModelK480);
    const std::string name(300, 'n');
    doc->m_AudioData.SetName(name);
    const Bytes file = doc->SaveProgramFile();
    // The usual 1 + 10 bytes of program name give way to a 3-byte length and 300 characters, 5339
    // bytes in all.
    ASSERT_EQ(file.size(), 5047u - 11 + 3 + 300);
    // 0xFF announces a 16-bit length, low byte first: 0x012C is 300, too large for a single length
    // byte.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{0xFF, 0x2C, 0x01, 'n'}));

    auto target = MakeDoc(kModelK480);
    ASSERT_TRUE(target->LoadProgramFile(file));
    EXPECT_EQ(target->m_AudioData.GetName(), name);
}

TEST(ProgramFile, NamesKeepTheirBytesAndChannelNamesTheirFirstEight)
{
    // Program name bytes above 0x7F stay; input A's 11-character name keeps 8.
    Bytes file = NewImageFile();
    // Cuts out input A's length byte and its one letter. The 12 bytes put in their place move
    // everything behind them by 10, so the offset constants no longer fit this file.
    file.erase(file.begin() + 11, file.begin() + 13);
    const Bytes longName{0x0B, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'};
    file.insert(file.begin() + 11, longName.begin(), longName.end());
    // Byte 0 is the length, so this is the first letter of the program name.
    file[1] = 0xB2;

    auto doc = MakeDoc(kModelK480);
    ASSERT_TRUE(doc->LoadProgramFile(file));
    // The literal is split because a hex escape takes in every hex digit that follows, and the e
    // of ewProgram is one.
    EXPECT_EQ(doc->m_AudioData.GetName(), "\xB2" "ewProgram");
    EXPECT_EQ(doc->m_AudioData.GetInData(0)->GetName(), "ABCDEFGH");

    Bytes expected = NewImageFile();
    expected[1] = 0xB2;
    expected.erase(expected.begin() + 11, expected.begin() + 13);
    const Bytes cut{0x08, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    expected.insert(expected.begin() + 11, cut.begin(), cut.end());
    // The name goes out with length 8, so the saved file is 3 bytes shorter than the one read.
    EXPECT_EQ(doc->SaveProgramFile(), expected);
}

// A value outside the processor's range is held to it; the file saved after
// loading differs from the one read only there.
TEST(ProgramFile, ValuesOutsideTheRangesAreHeld)
{
    // The bytes in read are patched into a new image's file, and held is what a later save must
    // show at the same offset. Both have the field's full width, because Patched does not resize.
    struct Case { const char* what; std::size_t offset; Bytes read; Bytes held; };
    const std::size_t hp = kInAFilters + 8 * kFilterSize;
    // Not every value goes to the nearest end of a range. Byte 71 keeps its low byte, 0x1234
    // giving 0x34. The auto switch turns -1 into 1, while a negative ratio becomes 0. A
    // crossover's type follows from its position, and its stale sent frequency of 20 becomes the
    // frequency, 10. Slopes reach 1 on a band but 3 on a crossover.
    const Case cases[] = {
        {"mute", kInA, {5}, {1}},
        {"polarity", kInA + 1, {2}, {1}},
        {"delay", kInA + 2, Le32(60000), Le32(52473)},
        {"gain", kInA + 6, Le32(9999), Le32(460)},
        {"negative gain", kInA + 6, Le32(0xFFFFFFFF), Le32(0)},
        {"device byte 70", kInA + 10, {7}, {1}},
        {"device byte 71", kInA + 11, Le32(0x1234), Le32(0x34)},
        {"band type", kInAFilters, Le32(7), Le32(2)},
        {"band frequency low", kInAFilters + 4, Le32(5), Le32(10)},
        {"band frequency high", kInAFilters + 4, Le32(40000), Le32(30000)},
        {"band gain", kInAFilters + 12, Le64(99.0), Le64(15.0)},
        {"band gain low", kInAFilters + 12, Le64(-45.5), Le64(-30.0)},
        {"bandwidth", kInAFilters + 24, Le64(0.01), Le64(0.05)},
        {"bandwidth high", kInAFilters + 24, Le64(7.5), Le64(3.0)},
        {"family", kInAFilters + 32, Le32(5), Le32(2)},
        {"shelf slope", kInAFilters + 36, Le32(4), Le32(1)},
        {"crossover type", hp, Le32(0), Le32(3)},
        {"crossover slope", hp + 36, Le32(9), Le32(3)},
        {"stale sent frequency", hp + 8, Le32(20), Le32(10)},
        {"output gain", kOut1 + 6, Le32(551), Le32(550)},
        {"threshold", kOut1 + 21, Le32(600), Le32(500)},
        {"attack", kOut1 + 25, {200}, {106}},
        {"release", kOut1 + 26, {9}, {5}},
        {"ratio", kOut1 + 31, Le32(8), Le32(7)},
        {"negative ratio", kOut1 + 31, Le32(0xFFFFFFFE), Le32(0)},
        {"level 2", kOut1 + 27, Le32(300), Le32(100)},
        {"negative level 2", kOut1 + 27, Le32(0xFFFFFFFF), Le32(0)},
        {"mode", kOut1 + 35, Le32(5), Le32(1)},
        {"auto", kOut1 + 39, Le32(0xFFFFFFFF), Le32(1)},
    };
    for (const Case& c : cases) {
        auto doc = MakeDoc(kModelK480);
        ASSERT_TRUE(doc->LoadProgramFile(Patched(NewImageFile(), c.offset, c.read))) << c.what;
        // Comparing whole files also shows that holding one value disturbs no other field.
        EXPECT_EQ(doc->SaveProgramFile(), Patched(NewImageFile(), c.offset, c.held)) << c.what;
    }
}

TEST(ProgramFile, HeldValuesPlaceTheHandles)
{
    // Band 0 of input A, switched on, on a laid-out graph: a value held to its
    // range puts the handles where the held value itself would.
    struct Case { const char* what; std::size_t offset; Bytes read; Bytes held; };
    const Case cases[] = {
        {"frequency", kInAFilters + 4, Le32(40000), Le32(30000)},
        {"gain", kInAFilters + 12, Le64(1e300), Le64(15.0)},
        {"wide bandwidth", kInAFilters + 24, Le64(1e300), Le64(3.0)},
        {"narrow bandwidth", kInAFilters + 24, Le64(-1e300), Le64(0.05)},
    };
    // Offset 20 is the bypass field. A bypassed handle rests on the zero line whatever its gain,
    // which would hide the gain case.
    const Bytes on = Patched(NewImageFile(), kInAFilters + 20, Le32(0));
    for (const Case& c : cases) {
        auto expected = MakeDoc(kModelK480);
        auto doc = MakeDoc(kModelK480);
        // Both images get the same rectangle before loading, so the load itself has to lay out the
        // handles.
        for (CWyx48Doc* d : {expected.get(), doc.get()})
            d->m_AudioData.SetGraphRect(CRect(0, 0, 600, 300));
        ASSERT_TRUE(expected->LoadProgramFile(Patched(on, c.offset, c.held))) << c.what;
        ASSERT_TRUE(doc->LoadProgramFile(Patched(on, c.offset, c.read))) << c.what;
        const CFilter& a = *expected->m_AudioData.GetInData(0)->GetFilter(0);
        const CFilter& b = *doc->m_AudioData.GetInData(0)->GetFilter(0);
        // A position worked out from 1e300 would not match, so the value has to be held before the
        // handles are placed.
        EXPECT_EQ(b.GetBandRect(), a.GetBandRect()) << c.what;
        EXPECT_EQ(b.GetLeftBandwidthRect(), a.GetLeftBandwidthRect()) << c.what;
        EXPECT_EQ(b.GetRightBandwidthRect(), a.GetRightBandwidthRect()) << c.what;
    }
}

TEST(ProgramFile, RangesFollowTheLoadingModel)
{
    // Delay 1500 and bandwidth 2.99 suit the K480; the K360 holds the delay.
    const Bytes file = Patched(Patched(NewImageFile(), kInA + 2, Le32(1500)), kInAFilters + 24, Le64(2.99));
    auto k480 = MakeDoc(kModelK480);
    ASSERT_TRUE(k480->LoadProgramFile(file));
    EXPECT_EQ(k480->m_AudioData.GetInData(0)->GetDelay(), 1500u);
    auto k360 = MakeDoc(kModelK360);
    ASSERT_TRUE(k360->LoadProgramFile(file));
    // 1465 is the K360's longest delay, so the 1500 kept above is cut here.
    EXPECT_EQ(k360->m_AudioData.GetInData(0)->GetDelay(), 1465u);
    // 2.99 lies between the coarse steps 2.95 and 3.00 and still stays, since loading holds a
    // bandwidth to the range and not to a step.
    EXPECT_EQ(k360->m_AudioData.GetInData(0)->GetFilter(0)->GetBandwidth(), 2.99);

    // The gate threshold is held to the model's own range (the K240 has no gate).
    for (int model : ModelCodes()) {
        const CModelValues& v = GetModelValues(model);
        auto doc = MakeDoc(model);
        ASSERT_TRUE(doc->LoadProgramFile(Patched(NewImageFile(), kInA + 15, {200}))) << model;
        // Where the model clears gates the result is 0, not the upper end of a range.
        EXPECT_EQ(doc->m_AudioData.GetInData(0)->GetGateThreshold(), v.clearsGates ? 0 : v.gateThresholdMax) << model;
    }
}

TEST(ProgramFile, LoadingRaisesNoFlagAndSendsCrossoversFromWhereTheyAre)
{
    auto doc = MakeDoc(kModelK480);
    CAudio_Data& image = doc->m_AudioData;
    // With the flags down beforehand, one found raised after the load can only come from loading.
    image.ClearChangeFlags();
    // The file's high-pass of input A sits at 2000 Hz but was last sent at 20.
    const std::size_t hp = kInAFilters + 8 * kFilterSize;
    const Bytes file = Patched(Patched(NewImageFile(), hp + 4, Le32(2000)), hp + 8, Le32(20));
    ASSERT_TRUE(doc->LoadProgramFile(file));
    for (int i = 0; i < image.GetInCount(); ++i) {
        const CAudio_InData& in = *image.GetInData(i);
        EXPECT_FALSE(in.IsLevelChanged() || in.IsNameChanged() || in.IsGateChanged()) << i;
        for (int f = 0; f < in.GetFilterCount(); ++f)
            EXPECT_FALSE(in.GetFilter(f)->IsChanged()) << i << " " << f;
    }
    for (int i = 0; i < image.GetOutCount(); ++i) {
        const CAudio_OutData& out = *image.GetOutData(i);
        EXPECT_FALSE(out.IsLevelChanged() || out.IsNameChanged() || out.IsCompChanged()) << i;
    }
    EXPECT_EQ(image.GetInData(0)->GetHighPass()->GetSentFreq(), 2000);
    image.GetInData(0)->GetHighPass()->SetFreq(2500);
    // From 2000 to 2500 is less than an octave, so one clearing arrives. From the stored 20 it
    // would only have reached 40.
    image.GetInData(0)->GetHighPass()->SetChanged(0);
    EXPECT_EQ(image.GetInData(0)->GetHighPass()->GetSentFreq(), 2500);
}

TEST(ProgramFile, DamagedFilesAreRefusedAndChangeNothing)
{
    struct Case { const char* what; Bytes file; };
    const Bytes good = NewImageFile();
    Bytes longer = good;
    longer.push_back(0);
    const std::size_t hp = kInAFilters + 8 * kFilterSize;
    // Group, channel and band codes fix a place in the layout, so a wrong one refuses the file
    // where a wrong setting would be held. 0x100 shares its low byte with the expected 0, so the
    // band number has to be compared in full. NaN and infinity are refused, though a finite 1e300
    // is held. The last output starts 399 bytes before the end, and its name is given a length of
    // 0x7FFF, far more than what is left.
    const Case cases[] = {
        {"a byte left over", longer},
        {"input channel code", Patched(good, kInA + 18, {1})},
        {"input level group code", Patched(good, kInA + 17, {7})},
        {"band number", Patched(good, kInAFilters + 40, Le32(1))},
        {"crossover band number", Patched(good, hp + 40, Le32(8))},
        {"wide band number", Patched(good, kInAFilters + 40, Le32(0x100))},
        {"output name group code", Patched(good, kOut1 + 4, {0})},
        {"output level group code", Patched(good, kOut1 + 16, {8})},
        {"output compressor group code", Patched(good, kOut1 + 43, {9})},
        {"output channel code", Patched(good, kOut1 + 44, {1})},
        {"output band number", Patched(good, kOut1Filters + 6 * kFilterSize + 40, Le32(9))},
        {"gain not a number", Patched(good, kInAFilters + 12, Le64(std::numeric_limits<double>::quiet_NaN()))},
        {"infinite bandwidth", Patched(good, kOut1Filters + 24, Le64(std::numeric_limits<double>::infinity()))},
        {"channel name past the end", Patched(good, good.size() - 399, {0xFF, 0xFF, 0x7F})},
        {"wide-character name", Patched(good, 0, {0xFF, 0xFE, 0xFF})},
    };
    for (const Case& c : cases) {
        auto doc = MakeDoc(kModelK480);
        // The image is first filled with distinct values, so a load that stopped halfway would
        // leave traces for the second save to show.
        FillImage(doc->m_AudioData, 1);
        const Bytes before = doc->SaveProgramFile();
        EXPECT_FALSE(doc->LoadProgramFile(c.file)) << c.what;
        EXPECT_EQ(doc->SaveProgramFile(), before) << c.what;
    }
}

TEST(ProgramFile, EveryTruncationFailsAndLeavesTheImage)
{
    auto doc = MakeDoc(kModelK480);
    FillImage(doc->m_AudioData, 1);
    const Bytes before = doc->SaveProgramFile();
    const Bytes good = NewImageFile();
    // Runs from the empty file to one byte short of the full one. Each cut must fail, since the
    // layout has fixed counts of channels and filters and no optional tail.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        const Bytes shorter(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        ASSERT_FALSE(doc->LoadProgramFile(shorter)) << cut;
    }
    // Checked once at the end, as the same document took every cut.
    EXPECT_EQ(doc->SaveProgramFile(), before);
}

TEST(ProgramFile, ThirtyProgramFileIsNotASingleProgramFile)
{
    auto doc = MakeDoc(kModelK480);
    const Bytes programs = doc->SaveProgramsFile();
    const Bytes before = doc->SaveProgramFile();
    EXPECT_FALSE(doc->LoadProgramFile(programs));
    EXPECT_EQ(doc->SaveProgramFile(), before);
    // The refusal works both ways: the single-program bytes are no thirty-program file either.
    EXPECT_FALSE(doc->LoadProgramsFile(before));
}

TEST(ProgramFile, SerializeFailsTheArchiveOnADamagedFile)
{
    auto doc = MakeDoc(kModelK480);
    // Input A's channel code is 0, so a 3 there is refused. Through Serialize the outcome is read
    // from the archive's failed state.
    CArchive ar(Patched(NewImageFile(), kInA + 18, {3}));
    doc->Serialize(ar);
    EXPECT_TRUE(ar.Failed());
}
