// The single-program file: the image's program name, then each input and each
// output section, every field written raw in declared order through the
// archive (no headers, no counts), each channel ending with its filters.
//
// Loading refuses (fails the archive on) what no such file can hold: group
// codes, channel codes or band numbers other than those of their position,
// and non-finite doubles. Switches read as 0 or 1, and every value that has a
// range on the processor (delay, gains, gate threshold, the compressor's
// codes, the filters) is held to it on the image's model, so a file cannot
// send the processor what it would never report itself. The rest is taken as
// it stands, as a reply from the processor is: the routing bits, the gate off
// (cleared with the threshold on the K240), the two reserved words, and the
// low byte of extra 2 (device byte 71).
#include "model/AudioData.h"

#include "model/Archive.h"
#include "model/Filter.h"
#include "model/ModelValues.h"
#include "model/ValueLimits.h"

#include <algorithm>
#include <array>

using namespace ValueLimits;

namespace {

template <class T>
T Read(CArchive& ar)
{
    T v{};
    ar >> v;
    return v;
}

// Reads a code that addresses frames; a file holding another one is damaged.
void Expect(CArchive& ar, std::uint8_t code)
{
    if (Read<std::uint8_t>(ar) != code)
        ar.Fail();
}

// Replaces the channel's name as a file holds it, raising no flag.
void LoadName(CArchive& ar, CAudio_Channel& channel)
{
    const bool named = channel.IsNameChanged();
    channel.SetName(Read<std::string>(ar));
    channel.SetNameChanged(named);
}

template <class Route>
void SerializeRoute(CArchive& ar, Route& route)
{
    for (int i = 0; i < route.GetCount(); ++i)
        route.GetAt(i)->Serialize(ar);
}

// Stores or loads the channel's filter set; on loading each filter must keep
// the band number its position gives it, and its values are held to range.
template <class Channel>
void SerializeFilters(CArchive& ar, Channel& channel)
{
    constexpr int n = Channel::kFilterCount;
    std::array<int, n> bandNumbers{};
    for (int i = 0; i < n; ++i)
        bandNumbers[i] = channel.GetFilter(i)->GetBandNumber();
    channel.GetFilterSet().Serialize(ar);
    if (ar.IsStoring())
        return;
    for (int i = 0; i < n; ++i) {
        const int crossoverType = i == n - 2 ? FILTER_HIGH_PASS : i == n - 1 ? FILTER_LOW_PASS : -1;
        if (!channel.GetFilter(i)->HoldLoaded(bandNumbers[i], crossoverType))
            ar.Fail();
    }
}

}  // namespace

void CAudio_InData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ClearGateOnK240();
        ar << GetName() << m_nMute << m_nPolarity << static_cast<std::uint32_t>(m_nDelay)
           << static_cast<std::int32_t>(m_nGain) << static_cast<std::uint8_t>(m_nExtra1)
           << static_cast<std::uint32_t>(m_nExtra2) << m_nGateThreshold << m_nGateOff << m_nLevelGroupCode
           << m_nChannelCode;
    } else {
        LoadName(ar, *this);
        m_nMute = Switch(Read<std::uint8_t>(ar));
        m_nPolarity = Switch(Read<std::uint8_t>(ar));
        m_nDelay = std::min(Read<std::uint32_t>(ar), GetModelValues(m_nModel).delayMax);
        m_nGain = Hold<int>(Read<std::int32_t>(ar), 0, GetModelValues(m_nModel).inGainMax);
        m_nExtra1 = Switch(Read<std::uint8_t>(ar));
        m_nExtra2 = static_cast<int>(Read<std::uint32_t>(ar) & 0xFF);
        m_nGateThreshold = static_cast<std::uint8_t>(
            std::min<int>(Read<std::uint8_t>(ar), GetModelValues(m_nModel).gateThresholdMax));
        m_nGateOff = Read<std::uint8_t>(ar);
        Expect(ar, m_nLevelGroupCode);
        Expect(ar, m_nChannelCode);
        ClearGateOnK240();
    }
    SerializeFilters(ar, *this);
}

void CAudio_InRoute::Serialize(CArchive& ar)
{
    SerializeRoute(ar, *this);
}

void CAudio_OutData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << GetName() << static_cast<std::int32_t>(m_nReserved1) << m_nNameGroupCode << m_nMute
           << static_cast<std::int32_t>(m_nGain) << m_nPolarity << m_nRoute << static_cast<std::uint32_t>(m_nDelay)
           << m_nLevelGroupCode << static_cast<std::int32_t>(m_nReserved2) << static_cast<std::int32_t>(m_nThreshold)
           << m_nAttack << m_nRelease << static_cast<std::int32_t>(m_nLevel2) << static_cast<std::int32_t>(m_nRatio)
           << static_cast<std::int32_t>(m_nMode) << static_cast<std::int32_t>(m_nAuto) << m_nCompGroupCode
           << m_nChannelCode;
    } else {
        LoadName(ar, *this);
        m_nReserved1 = Read<std::int32_t>(ar);
        Expect(ar, m_nNameGroupCode);
        m_nMute = Switch(Read<std::uint8_t>(ar));
        m_nGain = Hold<int>(Read<std::int32_t>(ar), 0, GetModelValues(m_nModel).outGainMax);
        m_nPolarity = Switch(Read<std::uint8_t>(ar));
        m_nRoute = Read<std::uint8_t>(ar);
        m_nDelay = std::min(Read<std::uint32_t>(ar), GetModelValues(m_nModel).delayMax);
        Expect(ar, m_nLevelGroupCode);
        m_nReserved2 = Read<std::int32_t>(ar);
        m_nThreshold = Hold<int>(Read<std::int32_t>(ar), 0, GetModelValues(m_nModel).maxLiveThreshold);
        m_nAttack = std::min<std::uint8_t>(Read<std::uint8_t>(ar), kMaxAttack);
        m_nRelease = std::min<std::uint8_t>(Read<std::uint8_t>(ar), kMaxRelease);
        m_nLevel2 = Hold<int>(Read<std::int32_t>(ar), 0, kMaxLevel2);
        m_nRatio = Hold<int>(Read<std::int32_t>(ar), 0, kMaxRatio);
        m_nMode = Switch(Read<std::int32_t>(ar));
        m_nAuto = Switch(Read<std::int32_t>(ar));
        Expect(ar, m_nCompGroupCode);
        Expect(ar, m_nChannelCode);
    }
    SerializeFilters(ar, *this);
}

void CAudio_OutRoute::Serialize(CArchive& ar)
{
    SerializeRoute(ar, *this);
}

void CAudio_Data::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_strName;
    else
        ar >> m_strName;
    m_InRoute.Serialize(ar);
    m_OutRoute.Serialize(ar);
}
