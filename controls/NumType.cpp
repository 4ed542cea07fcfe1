#include "controls/NumType.h"

#include "model/DataDefine.h"
#include "model/CompressorScale.h"
#include "model/DelayScale.h"
#include "model/Message.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace DelayScale;

const std::string kOutOfRange = "Out of Range";

// The application's message box (the framework adds its exclamation icon).
void OutOfRange(MessageIcon icon = MessageIcon::Warning)
{
    ShowMessage(kOutOfRange, icon);
}

// printf's "%0.<decimals>f", without the C locale's decimal separator.
std::string Fixed(double v, int decimals)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}

std::string Int(int v)
{
    return std::to_string(v);
}

// Speed of sound in m/s: the display uses 331.0, the K480 entry 331.4.
double SoundShown(int celsius)
{
    return 331.0 + 0.6 * celsius;
}
double SoundEntry480(int celsius)
{
    return 331.4 + 0.6 * celsius;
}
constexpr double kFeetShown = 3.28;   // metres to feet on display
constexpr double kFeetEntry = 3.2808; // typed feet back to metres

bool IsDelayType(int type)
{
    switch (type) {
    case NUMTYPE_DELAY_MS: case NUMTYPE_DELAY_M: case NUMTYPE_DELAY_FT:
    case NUMTYPE_DELAY_MS_SHORT: case NUMTYPE_DELAY_M_SHORT: case NUMTYPE_DELAY_FT_SHORT:
        return true;
    default:
        return false;
    }
}

// The limits a type puts on the number typed, and the code a number inside
// them gives (nothing: keep the code).
struct Span {
    using Convert = std::function<std::optional<int>(double)>;
    Span(double l, double h, Convert c, std::optional<int> top = std::nullopt)
        : lo(l), hi(h), convert(std::move(c)), topCode(top)
    {
    }
    double lo;
    double hi;
    Convert convert;
    std::optional<int> topCode; // the code an entry limited to hi takes, where convert(hi) misses it
    bool quietMessage = false;  // the quiet reading shows the message outside the span
};

std::optional<int> AttackCode(double x)
{
    if (x >= 0.3 && x <= 0.9)
        return static_cast<int>((x - 0.3) / 0.1 + 0.0005);
    if (x >= 1.0 && x <= 106.0)
        return static_cast<int>(x) + CompressorScale::kLastTenthAttack;
    return std::nullopt;
}

std::optional<Span> SpanOf(int type, const NumFields& f, bool quiet)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    switch (type) {
    case NUMTYPE_DELAY_M:
    case NUMTYPE_DELAY_FT: {
        const double c = SoundEntry480(f.temperature);
        const double feet = type == NUMTYPE_DELAY_FT ? kFeetEntry : 1.0;
        return Span{0.0, c / 1000.0 * kFineMaxMs * feet,
                    [c, feet](double x) { return FineMsToCode(1000.0 * (x / feet) / c); }};
    }
    case NUMTYPE_DELAY_MS_SHORT: // quiet reading only; the entry rule clamps to codes
        return Span{0.0, kShortMaxMs, [](double x) { return ShortMsToCode(x); }};
    case NUMTYPE_DELAY_M_SHORT:
    case NUMTYPE_DELAY_FT_SHORT: {
        const double c = SoundShown(f.temperature);
        const bool ft = type == NUMTYPE_DELAY_FT_SHORT;
        // The quiet reading turns feet back with the display's 3.28.
        const double feet = ft ? (quiet ? kFeetShown : kFeetEntry) : 1.0;
        // The feet limit is taken with 3.28 but typed feet go back with
        // 3.2808, which would put a corrected entry one code below the
        // maximum; the corrected entry takes the maximum distance's code.
        return Span{0.0, c / 1000.0 * kShortMaxMs * (ft ? kFeetShown : 1.0),
                    [c, feet](double x) { return ShortMsToCode(1000.0 * (x / feet) / c); },
                    ShortMsToCode(kShortMaxMs)};
    }
    case NUMTYPE_ATTACK:
        if (quiet)
            return Span{-inf, inf, AttackCode};
        return Span{0.3, static_cast<double>(CompressorScale::AttackWholeMs(f.maximum)), AttackCode};
    case NUMTYPE_BW_FINE:
        return Span{0.05, 3.0, [](double x) { return static_cast<int>((x - 0.05) * 1000 / 10 + 0.5); }};
    case NUMTYPE_BW_COARSE:
        return Span{0.05, 3.0, [](double x) { return static_cast<int>((x - 0.05) * 1000 / 50 + 0.5); }};
    case NUMTYPE_SCALED: {
        const double step = f.step, offset = f.offset;
        const int minimum = f.minimum;
        return Span{minimum * step - offset, f.maximum * step - offset,
                    [step, offset, minimum](double x) -> std::optional<int> {
                        if (step == 0.0) // every code shows the same value
                            return minimum;
                        return static_cast<int>((x + offset) * 10 / (step * 10) + 0.0005);
                    }};
    }
    case NUMTYPE_Q_FINE:
    case NUMTYPE_Q_COARSE: {
        const bool fine = type == NUMTYPE_Q_FINE;
        // The tables fall from 28.852 (index 0) to 0.404 (the last index).
        Span span(fine ? g_QTableFine.back() : g_QTableCoarse.back(), fine ? g_QTableFine.front() : g_QTableCoarse.front(),
                  [fine](double q) { return fine ? QToBandwidthIndexFine(q) : QToBandwidthIndexCoarse(q); });
        span.quietMessage = true;
        return span;
    }
    default:
        return std::nullopt;
    }
}

// Limits x to [lo, hi], with the message for a correction.
double Limit(double x, double lo, double hi)
{
    if (x > hi) {
        OutOfRange();
        return hi;
    }
    if (x < lo) {
        OutOfRange();
        return lo;
    }
    return x;
}

NumEntry Stored(int code, bool clearModified)
{
    return {NumEntry::Action::Store, code, clearModified};
}

const char* const kSlopeTexts[] = {"12", "18", "24", "48"};
const char* const kRatioTexts[] = {"1:1", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:maximum"};

template <std::size_t N>
std::string Listed(const char* const (&texts)[N], int code)
{
    return code >= 0 && code < static_cast<int>(N) ? texts[code] : "";
}

// A table's Q by bandwidth index; an index outside the table shows nothing.
template <std::size_t N>
std::string QText(const std::array<double, N>& table, int code)
{
    return code >= 0 && code < static_cast<int>(N) ? Fixed(table[code], 3) : "";
}

}  // namespace

double ReadLeadingNumber(const std::string& text)
{
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos)
        return 0.0;
    const std::size_t signAt = i;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    const std::size_t digitsAt = i;
    auto digits = [&] {
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
    };
    digits();
    std::size_t mantissa = i - digitsAt;
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t fracAt = i;
        digits();
        mantissa += i - fracAt;
    }
    if (mantissa == 0)
        return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            i = j;
            digits();
        }
    }
    // from_chars takes a minus sign but no plus sign.
    const bool negative = text[signAt] == '-';
    double v = 0.0;
    auto res = std::from_chars(text.data() + digitsAt, text.data() + i, v);
    if (res.ec == std::errc::result_out_of_range)
        v = std::numeric_limits<double>::infinity();
    return negative ? -v : v;
}

int ReadLeadingInteger(const std::string& text)
{
    std::size_t i = text.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string::npos)
        return 0;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-')
        ++i;
    long long v = 0;
    auto res = std::from_chars(text.data() + i, text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range)
        v = LLONG_MAX;
    else if (res.ec != std::errc())
        return 0;
    if (negative)
        v = -v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

std::optional<std::string> NumTypeText(int type, const NumFields& f)
{
    const int code = f.value;
    switch (type) {
    case NUMTYPE_DELAY_MS: {
        const double ms = FineCodeToMs(code);
        // The maximum reads "1000"; the tolerance absorbs the sum's last bit.
        return ms >= kFineMaxMs - 1e-9 ? Fixed(ms, 0) : Fixed(ms, 4);
    }
    case NUMTYPE_DELAY_M:
        return Fixed(FineCodeToMs(code) * SoundShown(f.temperature) / 1000.0, 4);
    case NUMTYPE_DELAY_FT:
        return Fixed(FineCodeToMs(code) * SoundShown(f.temperature) / 1000.0 * kFeetShown, 4);
    case NUMTYPE_DELAY_MS_SHORT: {
        const double ms = ShortCodeToMs(code);
        return ms >= 10.0 ? Fixed(ms, 1) : Fixed(ms, 3);
    }
    case NUMTYPE_DELAY_M_SHORT:
    case NUMTYPE_DELAY_FT_SHORT: {
        double v = ShortCodeToMs(code) * SoundShown(f.temperature) / 1000.0;
        if (type == NUMTYPE_DELAY_FT_SHORT)
            v *= kFeetShown;
        return Fixed(v, code < kShortKneeCode ? 3 : 1);
    }
    case NUMTYPE_INT:
    case NUMTYPE_HPF_FREQ:
    case NUMTYPE_LPF_FREQ:
        return Int(code);
    case NUMTYPE_ATTACK:
        return code <= CompressorScale::kLastTenthAttack ? Fixed(CompressorScale::AttackTenthsMs(code) * 0.1, 1)
                                                         : Int(CompressorScale::AttackWholeMs(code));
    case NUMTYPE_BW_FINE:
        return Fixed(code * 0.01 + 0.05, 2);
    case NUMTYPE_BW_COARSE:
        return Fixed(code * 0.05 + 0.05, 2);
    case NUMTYPE_SCALED:
        return Fixed(code * f.step - f.offset, 1);
    case NUMTYPE_Q_FINE:
        return QText(g_QTableFine, code);
    case NUMTYPE_Q_COARSE:
        return QText(g_QTableCoarse, code);
    case NUMTYPE_SLOPE:
        return Listed(kSlopeTexts, code);
    case NUMTYPE_RATIO:
        return Listed(kRatioTexts, code);
    default: // NUMTYPE_RELEASE and unknown types: the owner's text stays
        return std::nullopt;
    }
}

NumEntry NumTypeEntry(int type, const NumFields& f, const std::string& text, bool modified)
{
    const bool delay = IsDelayType(type);
    if (delay && !modified)
        return {};
    // The distance types clear the flag as they begin; the others leave it
    // for GetValue's quiet re-reading.
    const bool clear = type == NUMTYPE_DELAY_M || type == NUMTYPE_DELAY_FT || type == NUMTYPE_DELAY_M_SHORT ||
                       type == NUMTYPE_DELAY_FT_SHORT;
    switch (type) {
    case NUMTYPE_DELAY_MS: {
        double x = ReadLeadingNumber(text);
        if (x < 0) {
            OutOfRange();
            return Stored(f.minimum, clear);
        }
        if (x == 1000.0) // the maximum's own text
            x = kFineMaxMs;
        if (x > kFineMaxMs) {
            OutOfRange();
            return Stored(f.maximum, clear);
        }
        return Stored(FineMsToCode(x), clear);
    }
    case NUMTYPE_DELAY_MS_SHORT: {
        const double x = ReadLeadingNumber(text);
        if (x < 0) {
            OutOfRange();
            return Stored(f.minimum, clear);
        }
        if (x > kShortMaxMs) {
            OutOfRange();
            return Stored(f.maximum, clear);
        }
        return Stored(ShortMsToCode(x), clear);
    }
    case NUMTYPE_INT:
    case NUMTYPE_HPF_FREQ:
    case NUMTYPE_LPF_FREQ: {
        if (text == "OFF")
            return {};
        const int v = ReadLeadingInteger(text);
        int code = v;
        if (v > 30000) {
            // The frequency fields of the EQ and the low-pass use a plain box.
            OutOfRange(type == NUMTYPE_HPF_FREQ ? MessageIcon::Warning : MessageIcon::None);
            code = f.maximum;
        } else if (v < f.minimum) {
            OutOfRange();
            code = f.minimum;
        }
        return {modified ? NumEntry::Action::Store : NumEntry::Action::Take, code, false};
    }
    default:
        break;
    }
    std::optional<Span> span = SpanOf(type, f, false);
    if (!span)
        return {};
    const double typed = ReadLeadingNumber(text);
    const double x = Limit(typed, span->lo, span->hi);
    std::optional<int> code = typed > span->hi && span->topCode ? span->topCode : span->convert(x);
    if (!modified)
        return {NumEntry::Action::None, 0, clear};
    // A number between two of the type's values (an attack between 0.9 and
    // 1 ms) keeps the code. The field then shows the code's text again and
    // the entry is done with, so the typed text never stands over a value
    // it does not mean and is not read again at the next focus change.
    if (!code)
        return {NumEntry::Action::Restore, f.value, true};
    return Stored(*code, clear);
}

std::optional<int> NumTypeReread(int type, const NumFields& f, const std::string& text)
{
    switch (type) {
    case NUMTYPE_DELAY_MS: {
        double x = ReadLeadingNumber(text);
        if (x == 1000.0)
            x = kFineMaxMs;
        if (x > kFineMaxMs) {
            OutOfRange();
            return f.maximum;
        }
        if (x < 0)
            return std::nullopt;
        return FineMsToCode(x);
    }
    case NUMTYPE_INT: {
        const int v = ReadLeadingInteger(text);
        if (v >= f.minimum && v <= f.maximum)
            return v;
        return std::nullopt;
    }
    default:
        break;
    }
    std::optional<Span> span = SpanOf(type, f, true);
    if (!span)
        return std::nullopt;
    const double x = ReadLeadingNumber(text);
    if (x < span->lo || x > span->hi) {
        if (span->quietMessage)
            OutOfRange();
        return std::nullopt;
    }
    return span->convert(x);
}
