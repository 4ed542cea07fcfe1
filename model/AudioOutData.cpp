#include "model/AudioOutData.h"

#include "model/ChannelCodes.h"
#include "model/Filter.h"
#include "model/ProgramRecord.h"

#include <iterator>

CAudio_OutData::CAudio_OutData()
{
    m_EQ.Init(false, kFilterCount);
}

void CAudio_OutData::SetName(const std::string& name)
{
    ChannelCodes::StoreName(m_Name, name);
    m_bNameChanged = true;
}

void CAudio_OutData::SetMute(std::uint8_t mute)
{
    m_nMute = mute;
    m_bLevelChanged = true;
}

void CAudio_OutData::SetPolarity(std::uint8_t polarity)
{
    m_nPolarity = polarity;
    m_bLevelChanged = true;
}

void CAudio_OutData::SetRoute(std::uint8_t route)
{
    m_nRoute = route;
    m_bLevelChanged = true;
}

void CAudio_OutData::SetDelay(unsigned delay)
{
    m_nDelay = delay;
    m_bLevelChanged = true;
}

void CAudio_OutData::SetGain(int gain)
{
    m_nGain = gain;
    UpdateCurve();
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

void CAudio_OutData::SetModel(int model)
{
    m_nModel = model;
    m_nGain = ChannelCodes::ZeroDbGain(model);
}

std::uint8_t CAudio_OutData::GetXoverGroupCode() const
{
    return GetHighPass()->GetBandNumberByte();
}

std::string CAudio_OutData::GetName() const
{
    return ChannelCodes::NameText(m_Name);
}

CFilter* CAudio_OutData::GetFilter(int i) const
{
    return i >= 0 && i < kFilterCount ? m_EQ.GetAt(i) : nullptr;
}

int CAudio_OutData::GetAutoAttack() const
{
    // One attack code per frequency band of the high-pass filter.
    const int f = GetHighPass()->GetFrequency();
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

std::string CAudio_OutData::GetGainText() const
{
    return ChannelCodes::GainText(m_nModel, m_nGain);
}

std::string CAudio_OutData::GetPolarityText() const
{
    return ChannelCodes::PolarityText(m_nPolarity);
}

std::string CAudio_OutData::GetMuteText() const
{
    return ChannelCodes::MuteText(m_nMute);
}

std::string CAudio_OutData::GetDelayText() const
{
    return ChannelCodes::DelayText(m_nModel, m_nDelay);
}

std::string CAudio_OutData::RouteText(int input) const
{
    return (m_nRoute >> input) & 1 ? "On" : "Off";
}

std::string CAudio_OutData::GetThresholdText() const
{
    if (m_nModel < 1 || m_nModel > 3)
        return {};
    return ChannelCodes::Format("%0.1f", m_nThreshold * 0.1 - 30);
}

std::string CAudio_OutData::GetModeText() const
{
    return IsCompressor() ? "Compressor" : "Limit";
}

std::string CAudio_OutData::GetAttackText() const
{
    // Codes 0 to 6 are 0.3 to 0.9 ms, codes from 7 whole milliseconds from 1.
    if (IsCompressor() && m_nAuto != 0)
        return {};
    if (m_nAttack <= 6)
        return ChannelCodes::Format("%0.1f", (m_nAttack + 3) * 0.1);
    return ChannelCodes::Format("%d", m_nAttack - 6);
}

std::string CAudio_OutData::GetReleaseText() const
{
    static const char* const kTexts[] = {"2X", "4X", "6X", "8X", "16X", "32X"};
    if ((IsCompressor() && m_nAuto != 0) || m_nRelease >= std::size(kTexts))
        return {};
    return kTexts[m_nRelease];
}

std::string CAudio_OutData::GetLevel2Text() const
{
    if (!IsCompressor())
        return {};
    return ChannelCodes::Format("%0.1f", m_nLevel2 * 0.1 + 2);
}

std::string CAudio_OutData::GetRatioText() const
{
    static const char* const kTexts[] = {"1:1", "1:2", "1:4", "1:8", "1:16", "1:32", "1:64", "1:maximum"};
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

void CAudio_OutData::UpdateCurve()
{
    m_EQ.CalcTotalCurve();
    m_Curve.Update(m_EQ, ChannelCodes::GainDb(m_nModel, m_nGain));
}

void CAudio_OutData::SetGraphRect(const CRect& plot)
{
    m_Curve.Layout(plot);
    m_EQ.SetRect(plot);
    UpdateCurve();
}

void CAudio_OutData::CopyFrom(const CAudio_OutData& other)
{
    m_Name = other.m_Name;
    m_nReserved1 = other.m_nReserved1;
    m_nMute = other.m_nMute;
    m_nPolarity = other.m_nPolarity;
    m_nDelay = other.m_nDelay;
    m_nGain = other.m_nGain;
    m_nRoute = other.m_nRoute;
    m_EQ.CopyFrom(other.m_EQ);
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
    ChannelCodes::StoreName(m_Name, record.name);
    m_nMute = record.mute;
    m_nPolarity = record.polarity;
    m_nDelay = record.delay;
    m_nGain = record.gain;
    m_nRoute = record.route;
    m_nThreshold = record.threshold;
    m_nAttack = record.attack;
    m_nRelease = record.release;
    m_nLevel2 = record.level2;
    m_nRatio = record.ratio;
    m_nMode = record.mode;
    m_nAuto = record.autoTimes;
    for (int i = 0; i < OutChannelRecord::kBandCount; ++i)
        GetFilter(i)->LoadBand(ClampedBand(record.bands[i], m_nModel).Bytes());
    GetHighPass()->LoadOutputXover(record);
    GetLowPass()->LoadOutputXover(record);
}

CAudio_OutRoute::CAudio_OutRoute()
{
    static constexpr RgbColor kColors[kCount] = {
        {6, 100, 221}, {255, 0, 255}, {255, 255, 196}, {255, 128, 128},
        {128, 255, 255}, {128, 128, 255}, {255, 128, 192}, {255, 128, 64},
    };
    for (int i = 0; i < kCount; ++i) {
        m_Channels[i].SetName(std::string(1, static_cast<char>('1' + i)));
        m_Channels[i].SetColor(kColors[i]);
        m_Channels[i].SetChannelCode(static_cast<std::uint8_t>(i));
    }
}

CAudio_OutData* CAudio_OutRoute::GetAt(int i)
{
    return i >= 0 && i < kCount ? &m_Channels[i] : nullptr;
}

const CAudio_OutData* CAudio_OutRoute::GetAt(int i) const
{
    return i >= 0 && i < kCount ? &m_Channels[i] : nullptr;
}
