#include "model/AudioInData.h"

#include "model/ChannelCodes.h"
#include "model/Filter.h"
#include "model/ProgramRecord.h"

CAudio_InData::CAudio_InData()
{
    m_EQ.Init(true, kFilterCount);
}

void CAudio_InData::SetName(const std::string& name)
{
    ChannelCodes::StoreName(m_Name, name);
    m_bNameChanged = true;
}

void CAudio_InData::SetMute(std::uint8_t mute)
{
    m_nMute = mute;
    m_bLevelChanged = true;
}

void CAudio_InData::SetPolarity(std::uint8_t polarity)
{
    m_nPolarity = polarity;
    m_bLevelChanged = true;
}

void CAudio_InData::SetDelay(unsigned delay)
{
    m_nDelay = delay;
    m_bLevelChanged = true;
}

void CAudio_InData::SetGain(int gain)
{
    m_nGain = gain;
    UpdateCurve();
    m_bLevelChanged = true;
}

void CAudio_InData::SetExtra1(int value)
{
    m_nExtra1 = value;
    m_bLevelChanged = true;
}

void CAudio_InData::SetExtra2(int value)
{
    m_nExtra2 = value & 0xFF;
}

void CAudio_InData::SetGateThreshold(std::uint8_t threshold)
{
    m_nGateThreshold = threshold;
    m_bGateChanged = true;
}

void CAudio_InData::SetGateOff(std::uint8_t off)
{
    m_nGateOff = off;
    m_bGateChanged = true;
}

void CAudio_InData::SetModel(int model)
{
    m_nModel = model;
    m_nGain = ChannelCodes::ZeroDbGain(model);
}

std::uint8_t CAudio_InData::GetXoverGroupCode() const
{
    return GetHighPass()->GetBandNumberByte();
}

std::string CAudio_InData::GetName() const
{
    return ChannelCodes::NameText(m_Name);
}

CFilter* CAudio_InData::GetFilter(int i) const
{
    return i >= 0 && i < kFilterCount ? m_EQ.GetAt(i) : nullptr;
}

std::string CAudio_InData::GetGainText() const
{
    return ChannelCodes::GainText(m_nModel, m_nGain);
}

std::string CAudio_InData::GetPolarityText() const
{
    return ChannelCodes::PolarityText(m_nPolarity);
}

std::string CAudio_InData::GetMuteText() const
{
    return ChannelCodes::MuteText(m_nMute);
}

std::string CAudio_InData::GetGateText() const
{
    if (m_nGateOff != 0)
        return "Disable";
    return ChannelCodes::Format("%0.1f", static_cast<double>(m_nGateThreshold) - 120);
}

std::string CAudio_InData::GetDelayText() const
{
    return ChannelCodes::DelayText(m_nModel, m_nDelay);
}

void CAudio_InData::UpdateCurve()
{
    // An input's crossovers are not part of its curve.
    m_EQ.CalcBandCurve();
    m_Curve.Update(m_EQ, ChannelCodes::GainDb(m_nModel, m_nGain));
}

void CAudio_InData::SetGraphRect(const CRect& plot)
{
    m_Curve.Layout(plot);
    m_EQ.SetRect(plot);
    UpdateCurve();
}

void CAudio_InData::ClearGateOnK240()
{
    if (m_nModel == 3) {
        m_nGateThreshold = 0;
        m_nGateOff = 0;
    }
}

void CAudio_InData::CopyFrom(const CAudio_InData& other)
{
    m_Name = other.m_Name;
    m_nMute = other.m_nMute;
    m_nPolarity = other.m_nPolarity;
    m_nDelay = other.m_nDelay;
    m_nGain = other.m_nGain;
    m_nExtra1 = other.m_nExtra1;
    m_nExtra2 = other.m_nExtra2;
    m_nGateThreshold = other.m_nGateThreshold;
    m_nGateOff = other.m_nGateOff;
    ClearGateOnK240();
    m_EQ.CopyFrom(other.m_EQ);
}

void CAudio_InData::LoadRecord(const InChannelRecord& record)
{
    ChannelCodes::StoreName(m_Name, record.name);
    m_nMute = record.mute;
    m_nPolarity = record.polarity;
    m_nDelay = record.delay;
    m_nGain = record.gain;
    m_nExtra1 = record.extra1;
    m_nExtra2 = record.extra2;
    m_nGateThreshold = record.gateThreshold;
    m_nGateOff = record.gateOff;
    ClearGateOnK240();
    for (int i = 0; i < InChannelRecord::kBandCount; ++i)
        GetFilter(i)->LoadBand(ClampedBand(record.bands[i], m_nModel).Bytes());
    GetHighPass()->LoadInputXover(record);
    GetLowPass()->LoadInputXover(record);
}

CAudio_InRoute::CAudio_InRoute()
{
    struct Default {
        const char* name;
        RgbColor color;
    };
    static constexpr Default kDefaults[kCount] = {
        {"A", {255, 0, 0}},
        {"B", {255, 255, 0}},
        {"C", {0, 255, 0}},
        {"D", {34, 188, 211}},
    };
    for (int i = 0; i < kCount; ++i) {
        m_Channels[i].SetName(kDefaults[i].name);
        m_Channels[i].SetColor(kDefaults[i].color);
        m_Channels[i].SetChannelCode(static_cast<std::uint8_t>(i));
    }
}

CAudio_InData* CAudio_InRoute::GetAt(int i)
{
    return i >= 0 && i < kCount ? &m_Channels[i] : nullptr;
}

const CAudio_InData* CAudio_InRoute::GetAt(int i) const
{
    return i >= 0 && i < kCount ? &m_Channels[i] : nullptr;
}
