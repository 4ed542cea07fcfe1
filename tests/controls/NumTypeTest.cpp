/*
 * Checks the rules that turn a field's code into display text and typed text back into a code.
 * NumTypeText gives the text, or nothing for a type without a display rule. NumTypeEntry judges
 * the text on loss of focus: it limits the value, may report "Out of Range", and says whether the
 * code is to be stored, taken, restored or left alone. NumTypeReread reads the text again and
 * gives a code or nothing, with a message for a few types. Limits, step, offset and temperature
 * travel in NumFields, and CMessageRecorder catches the messages.
 */
#include "controls/NumType.h"

#include "model/AudioOutData.h"
#include "model/CompressorScale.h"
#include "model/Message.h"
#include "model/ModelValues.h"
#include "model/ValueLimits.h"

#include <gtest/gtest.h>

namespace {

// Scaled types show value * step - offset, so Fields(560, 0, 560, 0.1, 36.0) reads 56 - 36 = 20.0.
// The temperature matters to the distance types, because the speed of sound depends on it.
NumFields Fields(int value, int minimum, int maximum, double step = 0.0, double offset = 0.0, int celsius = 0)
{
    NumFields f;
    f.value = value;
    f.minimum = minimum;
    f.maximum = maximum;
    f.step = step;
    f.offset = offset;
    f.temperature = celsius;
    return f;
}

struct TextCase {
    int type;
    NumFields fields;
    const char* text;
};

// Entry that a user typed into a modified field.
struct EntryCase {
    int type;
    NumFields fields;
    const char* typed;
    int code;          // the code stored
    bool outOfRange;   // "Out of Range" shown once
};

// Codes up to 9616 are 0.0104 ms apart and later ones 0.021 ms: 9616 * 0.0104 = 100.0064, and 9617
// reads 100.0274. The last code, 52473, reads 1000.
const NumFields k480Delay = Fields(0, 0, 52473, 0, 0, 25);
// Codes up to 475 are 0.021 ms apart (475 * 0.021 = 9.975). Code 476 starts at 10 ms with steps of
// 1 ms, so 1465 is 10 + 989 = 999 ms.
const NumFields kShortDelay = Fields(0, 0, 1465, 0, 0, 25);
const NumFields kGain360 = Fields(0, 0, 560, 0.1, 36.0);

NumFields With(NumFields f, int value)
{
    f.value = value;
    return f;
}

}  // namespace

TEST(NumType, DisplayRules)
{
    // At 25 degrees the display takes sound at 331.0 + 0.6 * 25 = 346 m/s, so 100.0064 ms reads
    // 34.6022 m and, times 3.28, 113.4953 ft. Attack has two segments: codes 0 to 6 read 0.3 to
    // 0.9 in tenths, 7 to 106 read 1 to 100 in ones. Bandwidth starts at 0.05 and rises by 0.01
    // (fine) or 0.05 (coarse) per code. A Q, slope or ratio code outside its table gives an empty
    // text.
    const TextCase cases[] = {
        {NUMTYPE_DELAY_MS, With(k480Delay, 0), "0.0000"},
        {NUMTYPE_DELAY_MS, With(k480Delay, 9616), "100.0064"},
        {NUMTYPE_DELAY_MS, With(k480Delay, 9617), "100.0274"},
        {NUMTYPE_DELAY_MS, With(k480Delay, 52472), "999.9824"},
        {NUMTYPE_DELAY_MS, With(k480Delay, 52473), "1000"},
        {NUMTYPE_DELAY_M, With(k480Delay, 9616), "34.6022"},
        {NUMTYPE_DELAY_FT, With(k480Delay, 9616), "113.4953"},
        {NUMTYPE_DELAY_MS_SHORT, With(kShortDelay, 475), "9.975"},
        {NUMTYPE_DELAY_MS_SHORT, With(kShortDelay, 476), "10.0"},
        {NUMTYPE_DELAY_MS_SHORT, With(kShortDelay, 1465), "999.0"},
        // 9.975 ms at 346 m/s; from 476 on one decimal.
        {NUMTYPE_DELAY_M_SHORT, With(kShortDelay, 475), "3.451"},
        {NUMTYPE_DELAY_M_SHORT, With(kShortDelay, 1465), "345.7"},
        {NUMTYPE_DELAY_FT_SHORT, With(kShortDelay, 475), "11.320"},
        {NUMTYPE_DELAY_FT_SHORT, With(kShortDelay, 476), "11.3"},
        {NUMTYPE_INT, Fields(1000, 10, 30000), "1000"},
        {NUMTYPE_HPF_FREQ, Fields(10, 10, 30000), "10"},
        {NUMTYPE_LPF_FREQ, Fields(30000, 10, 30000), "30000"},
        {NUMTYPE_ATTACK, Fields(0, 0, 106), "0.3"},
        {NUMTYPE_ATTACK, Fields(6, 0, 106), "0.9"},
        {NUMTYPE_ATTACK, Fields(7, 0, 106), "1"},
        {NUMTYPE_ATTACK, Fields(106, 0, 106), "100"},
        {NUMTYPE_BW_FINE, Fields(0, 0, 295), "0.05"},
        {NUMTYPE_BW_FINE, Fields(295, 0, 295), "3.00"},
        {NUMTYPE_BW_COARSE, Fields(19, 0, 59), "1.00"},
        {NUMTYPE_BW_COARSE, Fields(59, 0, 59), "3.00"},
        {NUMTYPE_SCALED, With(kGain360, 0), "-36.0"},
        {NUMTYPE_SCALED, With(kGain360, 560), "20.0"},
        {NUMTYPE_SCALED, Fields(400, 0, 550, 0.1, 40.0), "0.0"},
        {NUMTYPE_SCALED, Fields(100, 0, 100, 0.1, -2.0), "12.0"},
        {NUMTYPE_Q_FINE, Fields(0, 0, 295), "28.852"},
        {NUMTYPE_Q_FINE, Fields(95, 0, 295), "1.414"},
        {NUMTYPE_Q_FINE, Fields(295, 0, 295), "0.404"},
        {NUMTYPE_Q_FINE, Fields(296, 0, 295), ""},
        {NUMTYPE_Q_COARSE, Fields(19, 0, 59), "1.414"},
        {NUMTYPE_Q_COARSE, Fields(60, 0, 59), ""},
        {NUMTYPE_Q_COARSE, Fields(-1, 0, 59), ""},
        {NUMTYPE_SLOPE, Fields(2, 0, 3), "24"},
        {NUMTYPE_SLOPE, Fields(4, 0, 3), ""},
        {NUMTYPE_RATIO, Fields(0, 0, 7), "1:1"},
        {NUMTYPE_RATIO, Fields(7, 0, 7), "1:maximum"},
        {NUMTYPE_RATIO, Fields(-1, 0, 7), ""},
    };
    for (const TextCase& c : cases) {
        std::optional<std::string> text = NumTypeText(c.type, c.fields);
        // An empty text comes from a rule whose code is off its table; no text at all means a type
        // without a display rule. The check also guards the dereference below.
        ASSERT_TRUE(text) << "type " << c.type;
        EXPECT_EQ(*text, c.text) << "type " << c.type << " code " << c.fields.value;
    }
    EXPECT_FALSE(NumTypeText(NUMTYPE_RELEASE, Fields(3, 0, 5)));
    EXPECT_FALSE(NumTypeText(3, Fields(3, 0, 5)));
}

TEST(NumType, EntryRulesWithOutOfRangeCorrections)
{
    // Text without a leading number reads as 0: "abc" is then a valid delay of 0, while "nothing"
    // in a frequency field is raised to 10 with the message. Scaled entry is (typed + offset) /
    // step, so -35.7 gives 0.3 / 0.1 = 3. Q falls as its code rises, so a Q that is too large
    // takes code 0 and one too small the last code. 578.79 ft is divided by 3.2808 and 346 m/s,
    // about 509.88 ms, which cuts to 476 + 499 = 975.
    const EntryCase cases[] = {
        {NUMTYPE_DELAY_MS, k480Delay, "1000", 52473, false},
        {NUMTYPE_DELAY_MS, k480Delay, "1000.01", 52473, true},
        {NUMTYPE_DELAY_MS, k480Delay, "-1", 0, true},
        {NUMTYPE_DELAY_MS, k480Delay, "100.0064", 9616, false},
        {NUMTYPE_DELAY_MS, k480Delay, "abc", 0, false},
        // Entry uses 331.4 m/s, the display 331.0: the text of 9616 reads 9604.
        {NUMTYPE_DELAY_M, k480Delay, "34.6022", 9604, false},
        {NUMTYPE_DELAY_M, k480Delay, "400", 52473, true},
        {NUMTYPE_DELAY_M, k480Delay, "-3", 0, true},
        {NUMTYPE_DELAY_FT, k480Delay, "5000", 52473, true},
        {NUMTYPE_DELAY_MS_SHORT, kShortDelay, "10", 476, false},
        {NUMTYPE_DELAY_MS_SHORT, kShortDelay, "9.975", 475, false},
        {NUMTYPE_DELAY_MS_SHORT, kShortDelay, "999", 1465, false},
        {NUMTYPE_DELAY_MS_SHORT, kShortDelay, "1000", 1465, true},
        {NUMTYPE_DELAY_MS_SHORT, kShortDelay, "-0.5", 0, true},
        {NUMTYPE_DELAY_M_SHORT, kShortDelay, "3.451", 475, false},
        {NUMTYPE_DELAY_M_SHORT, kShortDelay, "346", 1465, true},
        {NUMTYPE_DELAY_FT_SHORT, kShortDelay, "578.79", 975, false},
        // Limited to the maximum distance, the entry takes the maximum code.
        {NUMTYPE_DELAY_FT_SHORT, kShortDelay, "2000", 1465, true},
        {NUMTYPE_INT, Fields(1000, 10, 30000), "440 Hz", 440, false},
        {NUMTYPE_INT, Fields(1000, 10, 30000), "5", 10, true},
        {NUMTYPE_HPF_FREQ, Fields(1000, 10, 30000), "40000", 30000, true},
        {NUMTYPE_HPF_FREQ, Fields(1000, 10, 30000), "nothing", 10, true},
        {NUMTYPE_LPF_FREQ, Fields(1000, 10, 30000), "99999999999", 30000, true},
        {NUMTYPE_ATTACK, Fields(0, 0, 106), "0.6", 3, false},
        {NUMTYPE_ATTACK, Fields(0, 0, 106), "0.3", 0, false},
        {NUMTYPE_ATTACK, Fields(0, 0, 106), "1", 7, false},
        {NUMTYPE_ATTACK, Fields(0, 0, 106), "101", 106, true},
        {NUMTYPE_ATTACK, Fields(0, 0, 106), "0.1", 0, true},
        {NUMTYPE_BW_FINE, Fields(0, 0, 295), "1", 95, false},
        {NUMTYPE_BW_FINE, Fields(0, 0, 295), "3.5", 295, true},
        {NUMTYPE_BW_FINE, Fields(0, 0, 295), "0", 0, true},
        {NUMTYPE_BW_COARSE, Fields(0, 0, 59), "2", 39, false},
        {NUMTYPE_SCALED, kGain360, "-35.7", 3, false},
        {NUMTYPE_SCALED, kGain360, "25", 560, true},
        {NUMTYPE_SCALED, kGain360, "-40", 0, true},
        {NUMTYPE_SCALED, Fields(0, 0, 130, 1.0, 120.0), "-10", 110, false},
        {NUMTYPE_Q_FINE, Fields(0, 0, 295), "50", 0, true},
        {NUMTYPE_Q_FINE, Fields(0, 0, 295), "0.1", 295, true},
        {NUMTYPE_Q_FINE, Fields(0, 0, 295), "1.5", 90, false},
        {NUMTYPE_Q_COARSE, Fields(0, 0, 59), "1.5", 18, false},
        {NUMTYPE_Q_COARSE, Fields(0, 0, 59), "0.404", 59, false},
        {NUMTYPE_Q_COARSE, Fields(0, 0, 59), "-2", 59, true},
    };
    for (const EntryCase& c : cases) {
        // One recorder per case, so comparing the whole list also fails on a second message or one
        // left from another case.
        CMessageRecorder rec;
        NumEntry e = NumTypeEntry(c.type, c.fields, c.typed, true);
        EXPECT_EQ(e.action, NumEntry::Action::Store) << "type " << c.type << " typed " << c.typed;
        EXPECT_EQ(e.code, c.code) << "type " << c.type << " typed " << c.typed;
        EXPECT_EQ(rec.Texts(), c.outOfRange ? std::vector<std::string>{"Out of Range"} : std::vector<std::string>{})
            << "type " << c.type << " typed " << c.typed;
    }
}

TEST(NumType, EveryK480DelayCodeReadsBackToItself)
{
    NumFields f = k480Delay;
    // Both ends are included. The text keeps four decimals, so this fails if reading it back lands
    // just under a step and is cut to the code below, on either side of the change of step after
    // 9616.
    for (int code = 0; code <= 52473; ++code) {
        f.value = code;
        NumEntry e = NumTypeEntry(NUMTYPE_DELAY_MS, f, *NumTypeText(NUMTYPE_DELAY_MS, f), true);
        ASSERT_EQ(e.code, code);
    }
}

TEST(NumType, EveryShortDelayCodeReadsBackToItself)
{
    NumFields f = kShortDelay;
    // Crosses from 475 (9.975) to 476 (10.0), where the step and the number of decimals change
    // together.
    for (int code = 0; code <= 1465; ++code) {
        f.value = code;
        ASSERT_EQ(NumTypeEntry(NUMTYPE_DELAY_MS_SHORT, f, *NumTypeText(NUMTYPE_DELAY_MS_SHORT, f), true).code, code);
    }
}

TEST(NumType, DelayRulesRunOnlyOnModifiedTextAndDistanceRulesClearTheFlag)
{
    CMessageRecorder rec;
    EXPECT_EQ(NumTypeEntry(NUMTYPE_DELAY_MS, k480Delay, "-1", false).action, NumEntry::Action::None);
    EXPECT_EQ(NumTypeEntry(NUMTYPE_DELAY_M_SHORT, kShortDelay, "-1", false).action, NumEntry::Action::None);
    EXPECT_TRUE(rec.Entries().empty());
    EXPECT_FALSE(NumTypeEntry(NUMTYPE_DELAY_MS, k480Delay, "1", true).clearModified);
    EXPECT_FALSE(NumTypeEntry(NUMTYPE_DELAY_MS_SHORT, kShortDelay, "1", true).clearModified);
    // A distance text need not read back to its own code: 9616 shows 34.6022, which reads as 9604.
    // Judging the shown text once more as modified would move the code; with the flag cleared, the
    // delay rules tried above return None.
    for (int type : {NUMTYPE_DELAY_M, NUMTYPE_DELAY_FT, NUMTYPE_DELAY_M_SHORT, NUMTYPE_DELAY_FT_SHORT})
        EXPECT_TRUE(NumTypeEntry(type, k480Delay, "1", true).clearModified) << type;
    EXPECT_FALSE(NumTypeEntry(NUMTYPE_SCALED, kGain360, "1", true).clearModified);
}

// Modified text gives Store. Here the scaled field gives None and the integer field Take, although
// both texts were read.
TEST(NumType, UnmodifiedFieldsAreLimitedButNotStored)
{
    CMessageRecorder rec;
    // The limits (and their message) apply on every loss of focus...
    NumEntry e = NumTypeEntry(NUMTYPE_SCALED, kGain360, "25", false);
    EXPECT_EQ(e.action, NumEntry::Action::None);
    EXPECT_EQ(rec.Texts(), std::vector<std::string>{"Out of Range"});
    // ...and the integer types take the code from the text without a notice.
    e = NumTypeEntry(NUMTYPE_INT, Fields(1000, 10, 30000), "1200", false);
    EXPECT_EQ(e.action, NumEntry::Action::Take);
    EXPECT_EQ(e.code, 1200);
}

TEST(NumType, OffIsLeftAloneOnFrequencyFields)
{
    CMessageRecorder rec;
    for (int type : {NUMTYPE_INT, NUMTYPE_HPF_FREQ, NUMTYPE_LPF_FREQ})
        EXPECT_EQ(NumTypeEntry(type, Fields(1000, 10, 30000), "OFF", true).action, NumEntry::Action::None);
    // Only the exact text.
    EXPECT_EQ(NumTypeEntry(NUMTYPE_HPF_FREQ, Fields(1000, 10, 30000), "off", true).code, 10);
}

TEST(NumType, FrequencyFieldsUseAPlainBoxAboveTheirLimitExceptTheHighPass)
{
    for (int type : {NUMTYPE_INT, NUMTYPE_LPF_FREQ, NUMTYPE_HPF_FREQ}) {
        CMessageRecorder rec;
        NumTypeEntry(type, Fields(1000, 10, 30000), "40000", true);
        NumTypeEntry(type, Fields(1000, 10, 30000), "1", true);
        // Entry 0 is the notice for 40000, above the limit, and entry 1 the one for 1, below it.
        ASSERT_EQ(rec.Entries().size(), 2u);
        EXPECT_EQ(rec.Entries()[0].icon, type == NUMTYPE_HPF_FREQ ? MessageIcon::Warning : MessageIcon::None);
        EXPECT_EQ(rec.Entries()[1].icon, MessageIcon::Warning);
    }
}

TEST(NumType, AttackBetweenTheSegmentsKeepsTheCodeAndShowsItAgain)
{
    CMessageRecorder rec;
    // 0.95 lies between 0.9 (code 6) and 1 (code 7), so no code stands for it. Code 9 comes back
    // unchanged, and its text is 3.
    const NumEntry e = NumTypeEntry(NUMTYPE_ATTACK, Fields(9, 0, 106), "0.95", true);
    EXPECT_EQ(e.action, NumEntry::Action::Restore);
    EXPECT_EQ(e.code, 9);
    EXPECT_TRUE(e.clearModified);
    // Untyped, the same text is no entry at all.
    EXPECT_EQ(NumTypeEntry(NUMTYPE_ATTACK, Fields(9, 0, 106), "0.95", false).action, NumEntry::Action::None);
    EXPECT_FALSE(NumTypeReread(NUMTYPE_ATTACK, Fields(9, 0, 106), "0.95"));
    EXPECT_TRUE(rec.Entries().empty());
}

TEST(NumType, ScaledTypeWithStepZeroTakesTheMinimum)
{
    CMessageRecorder rec;
    // With a step of 0 the typed value cannot be divided into a code, so the minimum stands in for
    // it.
    NumEntry e = NumTypeEntry(NUMTYPE_SCALED, Fields(0, 5, 10, 0.0, 0.0), "3", true);
    EXPECT_EQ(e.code, 5);
    EXPECT_EQ(NumTypeReread(NUMTYPE_SCALED, Fields(0, 5, 10, 0.0, 0.0), "0"), 5);
}

TEST(NumType, TypesWithoutEntryRuleNeverReadTheText)
{
    CMessageRecorder rec;
    for (int type : {NUMTYPE_RELEASE, NUMTYPE_SLOPE, NUMTYPE_RATIO, 3, 19, -1}) {
        // 99 is above the maximum of 3, so a rule that limited the text would have something to
        // report; the recorder has to stay empty.
        EXPECT_EQ(NumTypeEntry(type, Fields(0, 0, 3), "99", true).action, NumEntry::Action::None) << type;
        EXPECT_FALSE(NumTypeReread(type, Fields(0, 0, 3), "1")) << type;
    }
    EXPECT_TRUE(rec.Entries().empty());
}

TEST(NumType, QuietRereadingTakesOnlyValuesInsideTheLimits)
{
    struct Case {
        int type;
        NumFields fields;
        const char* typed;
        std::optional<int> code;
    };
    // No value means that no code is taken from the text. The high-pass type gives none even for
    // 200, which is inside its limits. With 3.28, 578.79 ft is about 176.46 m or 510.001 ms, which
    // cuts to 476 + 500 = 976, one code above the entry rule's result.
    const Case cases[] = {
        {NUMTYPE_DELAY_MS, k480Delay, "1000", 52473},
        {NUMTYPE_DELAY_MS, k480Delay, "-1", std::nullopt},
        {NUMTYPE_DELAY_M, k480Delay, "34.6022", 9604},
        {NUMTYPE_DELAY_M, k480Delay, "400", std::nullopt},
        {NUMTYPE_DELAY_MS_SHORT, kShortDelay, "10", 476},
        {NUMTYPE_DELAY_MS_SHORT, kShortDelay, "1000", std::nullopt},
        {NUMTYPE_DELAY_M_SHORT, kShortDelay, "-1", std::nullopt},
        // Feet go back to metres with 3.28 here, with 3.2808 on loss of focus.
        {NUMTYPE_DELAY_FT_SHORT, kShortDelay, "578.79", 976},
        {NUMTYPE_INT, Fields(0, 10, 30000), "20000", 20000},
        {NUMTYPE_INT, Fields(0, 10, 30000), "5", std::nullopt},
        {NUMTYPE_INT, Fields(0, 10, 30000), "OFF", std::nullopt},
        {NUMTYPE_HPF_FREQ, Fields(0, 10, 30000), "200", std::nullopt},
        {NUMTYPE_ATTACK, Fields(0, 0, 106), "0.6", 3},
        {NUMTYPE_ATTACK, Fields(0, 0, 106), "101", 107},
        {NUMTYPE_BW_FINE, Fields(0, 0, 295), "3.5", std::nullopt},
        {NUMTYPE_BW_COARSE, Fields(0, 0, 59), "0.1", 1},
        {NUMTYPE_SCALED, kGain360, "25", std::nullopt},
        {NUMTYPE_SCALED, kGain360, "-35.7", 3},
    };
    for (const Case& c : cases) {
        CMessageRecorder rec;
        EXPECT_EQ(NumTypeReread(c.type, c.fields, c.typed), c.code) << "type " << c.type << " typed " << c.typed;
        EXPECT_TRUE(rec.Entries().empty()) << "type " << c.type << " typed " << c.typed;
    }
}

TEST(NumType, QuietRereadingShowsTheMessageForTheK480MsAndQTypes)
{
    CMessageRecorder rec;
    // Above the maximum, the millisecond type limits the value and reports it, while the Q types
    // report and give no code. The three calls therefore leave three equal messages.
    EXPECT_EQ(NumTypeReread(NUMTYPE_DELAY_MS, k480Delay, "2000"), 52473);
    // A Q outside the table keeps the code.
    EXPECT_FALSE(NumTypeReread(NUMTYPE_Q_FINE, Fields(7, 0, 295), "50"));
    EXPECT_FALSE(NumTypeReread(NUMTYPE_Q_COARSE, Fields(7, 0, 59), "0.2"));
    EXPECT_EQ(rec.Texts(), std::vector<std::string>(3, "Out of Range"));
    rec.Clear();
    // Five fine codes span one coarse code, so a Q of 10 is fine code 10 and coarse code 2.
    EXPECT_EQ(NumTypeReread(NUMTYPE_Q_FINE, Fields(7, 0, 295), "10"), 10);
    EXPECT_EQ(NumTypeReread(NUMTYPE_Q_COARSE, Fields(7, 0, 59), "10"), 2);
    EXPECT_TRUE(rec.Entries().empty());
}

TEST(NumType, NumbersAreReadFromTheStartOfTheText)
{
    EXPECT_EQ(ReadLeadingNumber("  12.5 ms"), 12.5);
    EXPECT_EQ(ReadLeadingNumber("+3"), 3.0);
    EXPECT_EQ(ReadLeadingNumber("-.5x"), -0.5);
    EXPECT_EQ(ReadLeadingNumber("1e2"), 100.0);
    EXPECT_EQ(ReadLeadingNumber("2e"), 2.0);
    // The C library's strtod would accept inf and nan; here they count as text without a number
    // and give 0.
    EXPECT_EQ(ReadLeadingNumber("inf"), 0.0);
    EXPECT_EQ(ReadLeadingNumber("nan"), 0.0);
    EXPECT_EQ(ReadLeadingNumber("."), 0.0);
    EXPECT_EQ(ReadLeadingNumber(""), 0.0);
    EXPECT_EQ(ReadLeadingNumber("1,5"), 1.0);
    EXPECT_EQ(ReadLeadingInteger(" 440.7"), 440);
    EXPECT_EQ(ReadLeadingInteger("-12"), -12);
    EXPECT_EQ(ReadLeadingInteger("x12"), 0);
    // Too many digits stop at INT_MAX instead of wrapping, so a limit check still sees a value
    // above the maximum.
    EXPECT_EQ(ReadLeadingInteger("99999999999999999999"), INT_MAX);
}

// The output dialog's threshold and clip-limit fields and the output's texts
// (the data table, the printed list) show every code alike.
TEST(NumType, CompressorFieldsShowTheOutputsTexts)
{
    CAudio_OutData out;
    out.SetCompMode(1);
    const int maxThreshold = GetModelValues(kModelK480).maxLiveThreshold;
    for (int code = 0; code <= maxThreshold; ++code) {
        out.SetThreshold(code);
        const NumFields f = Fields(code, 0, maxThreshold, CompressorScale::kThresholdStep, CompressorScale::kThresholdOffset);
        ASSERT_EQ(NumTypeText(NUMTYPE_SCALED, f), out.GetThresholdText()) << code;
    }
    for (int code = 0; code <= ValueLimits::kMaxLevel2; ++code) {
        out.SetLevel2(code);
        // The display subtracts the offset, so a base that has to be added goes in negated.
        const NumFields f = Fields(code, 0, ValueLimits::kMaxLevel2, CompressorScale::kClipStep, -CompressorScale::kClipBase);
        ASSERT_EQ(NumTypeText(NUMTYPE_SCALED, f), out.GetLevel2Text()) << code;
    }
}
