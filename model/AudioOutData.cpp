/*
 * Adds input routing and the limiter or compressor settings to the shared channel, and turns their
 * codes into text. A routing edit raises the level flag and a dynamics edit raises the compressor
 * flag, while copying and loading raise neither. What the text methods return depends on the mode:
 * level 2, ratio and auto are empty unless IsCompressor holds, and attack and release are empty
 * while TimesHidden holds.
 */
#include "model/AudioOutData.h"

#include "model/CompressorScale.h"
#include "model/Filter.h"
#include "model/ModelValues.h"
#include "model/ProgramRecord.h"
#include "model/TextFormat.h"

#include <iterator>

// Name group 9, level group 6; false brings the crossovers into the display curve.
CAudio_OutData::CAudio_OutData() : CAudio_Channel(false, kFilterCount, 9, 6) {}

void CAudio_OutData::SetRoute(std::uint8_t route)
{
    m_nRoute = route;
    m_bLevelChanged = true;
}

void CAudio_OutData::SetThreshold(int threshold)
{
    m_nThreshold = threshold;
    m_bCompChanged = true;
}

void CAudio_OutData::SetAttack(std::uint8_t attack)
{
    m_nAttack = attack;
    m_bCompChanged = true;
}

void CAudio_OutData::SetRelease(std::uint8_t release)
{
    m_nRelease = release;
    m_bCompChanged = true;
}

void CAudio_OutData::SetLevel2(int level2)
{
    m_nLevel2 = level2;
    m_bCompChanged = true;
}

void CAudio_OutData::SetRatio(int ratio)
{
    m_nRatio = ratio;
    m_bCompChanged = true;
}

void CAudio_OutData::SetCompMode(int mode)
{
    m_nMode = mode;
    m_bCompChanged = true;
}

void CAudio_OutData::SetAuto(int autoTimes)
{
    m_nAuto = autoTimes;
    m_bCompChanged = true;
}

int CAudio_OutData::GetAutoAttack() const
{
    // The target frequency, not the one the slewing has sent so far.
    const int f = GetHighPass()->GetFrequency();
    // The limits are tested in rising order and each excludes its own value, so the first match
    // wins: 100 Hz gives 14, and exactly 500 Hz gives 7, not 8. Reordering the tests would change
    // the results.
    if (f < 31)
        return 51;
    if (f < 63)
        return 22;
    if (f < 125)
        return 14;
    if (f < 500)
        return 8;
    if (f < 1000)
        return 7;
    if (f < 2000)
        return 2;
    return 0;
}

std::string CAudio_OutData::RouteText(int input) const
{
    // Bit n stands for input n, counted from 0. A route of 5 (binary 101) gives On for inputs 0
    // and 2 and Off for input 1.
    return (m_nRoute >> input) & 1 ? "On" : "Off";
}

std::string CAudio_OutData::GetThresholdText() const
{
    if (!IsModelCode(m_nModel))
        return {};
    return FormatText("%0.1f", CompressorScale::ThresholdToDbu(m_nThreshold));
}

std::string CAudio_OutData::GetModeText() const
{
    return IsCompressor() ? "Compressor" : "Limit";
}

std::string CAudio_OutData::GetAttackText() const
{
    if (TimesHidden())
        return {};
    // Codes up to kLastTenthAttack convert to tenths of a millisecond, so 5 tenths shows as 0.5;
    // higher codes convert to whole milliseconds and show no decimal.
    if (m_nAttack <= CompressorScale::kLastTenthAttack)
        return FormatText("%0.1f", CompressorScale::AttackTenthsMs(m_nAttack) * 0.1);
    return FormatText("%d", CompressorScale::AttackWholeMs(m_nAttack));
}

std::string CAudio_OutData::GetReleaseText() const
{
    static const char* const kTexts[] = {"2X", "4X", "6X", "8X", "16X", "32X"};
    // The code is unsigned, so only the upper end needs a test: 3 gives 8X, and 6 or more gives
    // empty text.
    if (TimesHidden() || m_nRelease >= std::size(kTexts))
        return {};
    return kTexts[m_nRelease];
}

std::string CAudio_OutData::GetLevel2Text() const
{
    if (!IsCompressor())
        return {};
    return FormatText("%0.1f", CompressorScale::ClipToShown(m_nLevel2));
}

std::string CAudio_OutData::GetRatioText() const
{
    static const char* const kTexts[] = {"1:1", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:maximum"};
    // The ratio is a signed int, so both ends are tested before it indexes the table. Code 3 gives
    // 1:8, 7 gives 1:maximum, and -1 or 8 gives empty text.
    if (!IsCompressor() || m_nRatio < 0 || m_nRatio >= static_cast<int>(std::size(kTexts)))
        return {};
    return kTexts[m_nRatio];
}

std::string CAudio_OutData::GetAutoText() const
{
    if (!IsCompressor())
        return {};
    return m_nAuto == 0 ? "Manual" : "Auto";
}

void CAudio_OutData::CopyFrom(const CAudio_OutData& other)
{
    CopyChannel(other);
    m_nReserved1 = other.m_nReserved1;
    m_nRoute = other.m_nRoute;
    m_nThreshold = other.m_nThreshold;
    m_nAttack = other.m_nAttack;
    m_nRelease = other.m_nRelease;
    m_nLevel2 = other.m_nLevel2;
    m_nRatio = other.m_nRatio;
    m_nMode = other.m_nMode;
    m_nAuto = other.m_nAuto;
}

void CAudio_OutData::LoadRecord(const OutChannelRecord& record)
{
    LoadChannel(record.name, record.mute, record.polarity, record.delay, record.gain, record.bands);
    m_nRoute = record.route;
    // The dynamics codes are taken as the record holds them; the clamping in LoadChannel covers
    // the bands only.
    m_nThreshold = record.threshold;
    m_nAttack = record.attack;
    m_nRelease = record.release;
    m_nLevel2 = record.level2;
    m_nRatio = record.ratio;
    m_nMode = record.mode;
    m_nAuto = record.autoTimes;
    // The crossovers are the last two filters of the set and load from the record as a whole.
    // Running after LoadChannel, they have the final say on those two filters.
    GetHighPass()->LoadOutputXover(record);
    GetLowPass()->LoadOutputXover(record);
}

CAudio_OutRoute::CAudio_OutRoute()
{
    // Names run one above the index, so output 1 is at index 0.
    Place(0, "1", {6, 100, 221});
    Place(1, "2", {255, 0, 255});
    Place(2, "3", {255, 255, 196});
    Place(3, "4", {255, 128, 128});
    Place(4, "5", {128, 255, 255});
    Place(5, "6", {128, 128, 255});
    Place(6, "7", {255, 128, 192});
    Place(7, "8", {255, 128, 64});
}
