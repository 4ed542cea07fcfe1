/*
 * Turns reply payloads into channel records, clean text and meter levels. The two record readers
 * check the exact payload length, then take the fields in wire order through one cursor, limiting
 * or converting many of them on the way. They fill a local record and hand it over only when
 * complete, so a rejected payload leaves the caller's record as it was.
 */
#include "link/ReplyParser.h"

#include "link/WireFrame.h"
#include "link/WireScale.h"

#include "model/ModelValues.h"
#include "model/ValueLimits.h"

#include <algorithm>

namespace Reply {

namespace {

using namespace ValueLimits;

constexpr const char* kBlanks = " \t\r\n\v\f";

// Reads the fields of a record in payload order.
class CFieldReader {
public:
    // The reader checks no bounds and only views the payload: callers verify the length first and
    // keep the bytes alive. Each call advances the cursor, so the order of calls is the wire
    // layout.
    explicit CFieldReader(std::span<const std::uint8_t> payload) : m_p(payload) {}
    int U8() { return m_p[m_at++]; }
    int U16()
    {
        const int v = Wire::Read16(&m_p[m_at]);
        m_at += 2;
        return v;
    }
    std::span<const std::uint8_t> Bytes(int n)
    {
        auto s = m_p.subspan(m_at, n);
        m_at += n;
        return s;
    }
    void Skip(int n) { m_at += n; }

private:
    std::span<const std::uint8_t> m_p;
    std::size_t m_at = 0;
};

template <class T>
T Limit(int v, int lo, int hi)
{
    // Clamps while still an int, then narrows. Cast first, a frequency of 40000 would turn
    // negative in an int16_t and end up at the lower limit.
    return static_cast<T>(std::clamp(v, lo, hi));
}

std::uint8_t Flag(int v) { return v != 0 ? 1 : 0; }

BandRecord ReadBand(CFieldReader& r, int model)
{
    // A band takes eight bytes: three 16-bit values, then two single bytes.
    BandRecord b;
    b.frequency = Limit<std::int16_t>(r.U16(), kMinFreq, kMaxFreq);
    b.gainIndex = static_cast<std::uint16_t>(Wire::BandGainFromWire(r.U16()));
    b.bandwidthIndex = static_cast<std::uint16_t>(Wire::BandwidthFromWire(model, r.U16()));
    b.slope = Limit<std::uint8_t>(r.U8(), 0, kMaxShelfSlope);
    b.type = Limit<std::uint8_t>(r.U8(), 0, kMaxBandType);
    return b;
}

XoverRecord ReadXover(CFieldReader& r)
{
    XoverRecord x;
    x.frequency = Limit<std::uint16_t>(r.U16(), kMinFreq, kMaxFreq);
    x.family = Limit<std::uint8_t>(r.U8(), 0, kMaxFamily);
    x.slope = Limit<std::uint8_t>(r.U8(), 0, kMaxXoverSlope);
    return x;
}

// The fields both channel records open with: bands, mute, polarity, gain, delay.
template <class Record>
void ReadChannelHead(CFieldReader& r, int model, int gainMax, Record& rec)
{
    // The record type sets how many bands are read, so its array size must match the wire layout
    // or every later field shifts.
    for (BandRecord& band : rec.bands)
        band = ReadBand(r, model);
    rec.mute = Flag(r.U8());
    rec.polarity = Flag(r.U8());
    rec.gain = static_cast<std::uint16_t>(Wire::ChannelGainFromWire(model, r.U16(), gainMax));
    rec.delay = static_cast<std::uint16_t>(std::min(r.U16(), static_cast<int>(GetModelValues(model).delayMax)));
}

// The high-pass, then the low-pass crossover, in either record.
template <class Record>
void ReadCrossovers(CFieldReader& r, Record& rec)
{
    rec.highPass = ReadXover(r);
    rec.lowPass = ReadXover(r);
}

}  // namespace

std::string CleanText(std::span<const std::uint8_t> bytes)
{
    // Each bad byte becomes one space, so the length and the column positions stay the same.
    std::string s(bytes.size(), ' ');
    std::transform(bytes.begin(), bytes.end(), s.begin(),
                   [](std::uint8_t c) { return c < 0x20 || c > 0x7F ? ' ' : static_cast<char>(c); });
    return s;
}

std::string TrimRight(std::string text)
{
    // For all-blank text the search gives npos, and npos + 1 wraps to 0, so everything is erased.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text;
}

std::string Trim(std::string text)
{
    text = TrimRight(std::move(text));
    text.erase(0, text.find_first_not_of(kBlanks));
    return text;
}

std::string ReadName(std::span<const std::uint8_t> bytes)
{
    return TrimRight(CleanText(bytes.first(std::min<std::size_t>(bytes.size(), 8))));
}

bool ReadInRecord(std::span<const std::uint8_t> payload, int model, InChannelRecord& out)
{
    if (payload.size() != Wire::kInChannelPayload)
        return false;
    CFieldReader r(payload);
    InChannelRecord rec;
    ReadChannelHead(r, model, GetModelValues(model).inGainMax, rec);
    rec.extra1 = Flag(r.U8());
    rec.extra2 = static_cast<std::uint8_t>(r.U8());
    ReadCrossovers(r, rec);
    rec.gateThreshold = static_cast<std::uint8_t>(r.U8());
    rec.gateOff = static_cast<std::uint8_t>(r.U8());
    // These six bytes are not stored, but must be passed over for the name to start at the right
    // place.
    r.Skip(6);
    rec.name = ReadName(r.Bytes(8));
    out = std::move(rec);
    return true;
}

bool ReadOutRecord(std::span<const std::uint8_t> payload, int model, int thresholdMax, OutChannelRecord& out)
{
    if (payload.size() != Wire::kOutChannelPayload)
        return false;
    CFieldReader r(payload);
    OutChannelRecord rec;
    ReadChannelHead(r, model, GetModelValues(model).outGainMax, rec);
    rec.route = static_cast<std::uint8_t>(r.U8());
    rec.spare = static_cast<std::uint8_t>(r.U8());
    ReadCrossovers(r, rec);
    // The caller supplies the ceiling, since live and stored records have different threshold
    // limits.
    rec.threshold = Limit<std::uint16_t>(r.U16(), 0, thresholdMax);
    rec.attack = Limit<std::uint8_t>(r.U8(), 0, kMaxAttack);
    rec.release = Limit<std::uint8_t>(r.U8(), 0, kMaxRelease);
    rec.level2 = static_cast<std::uint8_t>(r.U8());
    rec.ratio = static_cast<std::uint8_t>(r.U8());
    rec.mode = static_cast<std::uint8_t>(r.U8());
    rec.autoTimes = static_cast<std::uint8_t>(r.U8());
    rec.name = ReadName(r.Bytes(8));
    out = std::move(rec);
    return true;
}

int ReadMeters(std::span<const std::uint8_t> payload, std::span<int, kMeterCount> meters)
{
    // A short payload updates only the first meters; the others keep their earlier levels.
    const int n = std::min<int>(static_cast<int>(payload.size()), kMeterCount);
    // Levels below 17 are capped at 9 and the rest at 25: 12 gives 9, 20 stays 20, 40 gives 25.
    for (int i = 0; i < n; ++i)
        meters[i] = std::min<int>(payload[i], payload[i] >= 17 ? 25 : 9);
    return n;
}

int MinimumPayload(int item)
{
    // ParseSystemData relies on these minimums before it indexes or slices the payload; 80 is four
    // lines of 20 bytes. Meters need just one byte because ReadMeters copes with a short list, and
    // an unlisted item passes with 0.
    switch (item) {
    case kItemProgramName: return 8;
    case kItemInputSource:
    case kItemMeters:
    case kItemValue4:
    case kItemBacklight:
    case kItemTemperature: return 1;
    case kItemText1:
    case kItemText2: return 80;
    case kItemText3: return 7;
    case kItemSearch: return 2;
    case kItemIdent: return 13;
    default: return 0;
    }
}

}  // namespace Reply
