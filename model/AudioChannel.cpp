/*
 * Holds the settings that inputs and outputs share, turns their codes into display text and keeps
 * the gain-shifted response curve. Setters for edited values store the code and raise the level or
 * name flag, while CopyChannel and LoadChannel write the same fields without raising either. The
 * curve depends on the plot height, model, gain and filter set, so its points mean nothing until
 * SetGraphRect has run. SetGain redraws it at once; after SetModel, CopyChannel or LoadChannel the
 * caller must run UpdateCurve.
 */
#include "model/AudioChannel.h"

#include "model/DelayScale.h"
#include "model/Filter.h"
#include "model/ModelValues.h"
#include "model/ProgramRecord.h"
#include "model/TextFormat.h"

#include <algorithm>
#include <cstring>

namespace {

// The plot area's offset below the response graph's top edge.
constexpr int kPlotTop = 10;

// Gain code in dB: 0.1 dB steps from the model's offset below 0 dB.
double GainDb(int model, int gain)
{
    // With an offset of 60, for example, code 605 would be 0.5 dB.
    return gain * 0.1 - GetModelValues(model).gainOffset;
}

}  // namespace

CAudio_Channel::CAudio_Channel(bool input, int filterCount, std::uint8_t nameGroupCode, std::uint8_t levelGroupCode)
    : m_nNameGroupCode(nameGroupCode), m_nLevelGroupCode(levelGroupCode), m_bInput(input)
{
    m_EQ.Init(input, filterCount);
}

void CAudio_Channel::StoreName(const std::string& name)
{
    // Cleared first so that a shorter name leaves no tail of the old one in the bytes GetNameBytes
    // hands out. A full 8-byte name leaves no NUL, so GetName also stops at the array's end.
    m_Name.fill('\0');
    std::memcpy(m_Name.data(), name.data(), std::min(name.size(), m_Name.size()));
}

void CAudio_Channel::SetName(const std::string& name)
{
    StoreName(name);
    m_bNameChanged = true;
}

void CAudio_Channel::SetMute(std::uint8_t mute)
{
    m_nMute = mute;
    m_bLevelChanged = true;
}

void CAudio_Channel::SetPolarity(std::uint8_t polarity)
{
    m_nPolarity = polarity;
    m_bLevelChanged = true;
}

void CAudio_Channel::SetDelay(unsigned delay)
{
    m_nDelay = delay;
    m_bLevelChanged = true;
}

void CAudio_Channel::SetGain(int gain)
{
    m_nGain = gain;
    UpdateCurve();
    m_bLevelChanged = true;
}

void CAudio_Channel::SetModel(int model)
{
    m_nModel = model;
    // Gain codes count from an offset that belongs to the model, so a code kept from the previous
    // model could mean another level.
    m_nGain = GetModelValues(model).zeroDbGain;
}

std::uint8_t CAudio_Channel::GetXoverGroupCode() const
{
    return GetHighPass()->GetBandNumberByte();
}

std::string CAudio_Channel::GetName() const
{
    return std::string(m_Name.begin(), std::find(m_Name.begin(), m_Name.end(), '\0'));
}

CFilter* CAudio_Channel::GetFilter(int i) const
{
    return i >= 0 && i < GetFilterCount() ? m_EQ.GetAt(i) : nullptr;
}

std::string CAudio_Channel::GetGainText() const
{
    return FormatText("%0.1f", GainDb(m_nModel, m_nGain));
}

std::string CAudio_Channel::GetPolarityText() const
{
    return m_nPolarity == 0 ? "+Normal" : "-Invert";
}

std::string CAudio_Channel::GetMuteText() const
{
    return m_nMute != 0 ? "On" : "Mute";
}

std::string CAudio_Channel::GetDelayText() const
{
    const double d = m_nDelay;
    // An unknown model code gives empty text before any model values are looked up.
    if (!IsModelCode(m_nModel))
        return {};
    if (GetModelValues(m_nModel).fineDelay) {
        // The top code (1000.0034 ms) is the only one at or above 1000 ms
        // and shows whole.
        const double ms = DelayScale::FineCodeToMs(d);
        return FormatText(ms >= 1000.0 ? "%0.0fms" : "%0.4fms", ms);
    }
    // Whole milliseconds from 10 ms.
    const double ms = DelayScale::ShortCodeToMs(d);
    return FormatText(ms >= 10 ? "%0.1fms" : "%0.3fms", ms);
}

void CAudio_Channel::UpdateCurve()
{
    if (m_bInput)
        m_EQ.CalcBandCurve();
    else
        m_EQ.CalcTotalCurve();
    m_nGainOffset = GainToY(GainDb(m_nModel, m_nGain), m_nPlotHeight) + kPlotTop;
    // Both terms of m_nGainOffset are measured from the graph's top, so kPlotTop cancels out here.
    // If 0 dB lies at y 100 and the gain at y 80, m_nGainOffset is 90 and shift is -20, which
    // moves the curve up 20 pixels.
    const int shift = m_nGainOffset - GainToY(0, m_nPlotHeight) - kPlotTop;
    const auto& set = m_EQ.GetCurve();
    for (int k = 0; k < kCurvePoints; ++k)
        m_Curve[k].y = set[k].y + shift;
}

void CAudio_Channel::SetGraphRect(const CRect& plot)
{
    m_nPlotHeight = plot.Height();
    m_nPlotWidth = plot.Width();
    // The filter set places its points on the frequency grid; the channel's
    // curve shares their x values.
    m_EQ.SetRect(plot);
    const auto& set = m_EQ.GetCurve();
    for (int k = 0; k < kCurvePoints; ++k)
        m_Curve[k].x = set[k].x;
    // Has to follow SetRect and the new height. It writes only y, so the x values set above last
    // until the next plot change.
    UpdateCurve();
}

void CAudio_Channel::CopyChannel(const CAudio_Channel& other)
{
    m_Name = other.m_Name;
    m_nMute = other.m_nMute;
    m_nPolarity = other.m_nPolarity;
    m_nDelay = other.m_nDelay;
    // The code is copied as it stands and the model is not, so it means the same dB only if both
    // channels have the same model.
    m_nGain = other.m_nGain;
    m_EQ.CopyFrom(other.m_EQ);
}

void CAudio_Channel::LoadChannel(const std::string& name, std::uint8_t mute, std::uint8_t polarity, unsigned delay,
                                 int gain, std::span<const BandRecord> bands)
{
    StoreName(name);
    m_nMute = mute;
    m_nPolarity = polarity;
    m_nDelay = delay;
    m_nGain = gain;
    // Bands fill the set from index 0 and must not outnumber the filters, as GetFilter gives
    // nullptr past the end. ClampedBand uses m_nModel, so the model must be set before loading.
    for (std::size_t i = 0; i < bands.size(); ++i)
        GetFilter(static_cast<int>(i))->LoadBand(ClampedBand(bands[i], m_nModel).Bytes());
}
