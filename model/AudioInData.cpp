/*
 * Adds the gate and two extra values to the shared channel settings. Gate edits raise a flag of
 * their own and leave the level flag alone. Copying and loading write the shared fields first,
 * then the input's own, and zero the gate on models with clearsGates set.
 */
#include "model/AudioInData.h"

#include "model/Filter.h"
#include "model/ModelValues.h"
#include "model/ProgramRecord.h"
#include "model/TextFormat.h"

// Name group 11, level group 8; true limits the display curve to the EQ bands.
CAudio_InData::CAudio_InData() : CAudio_Channel(true, kFilterCount, 11, 8) {}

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

std::string CAudio_InData::GetGateText() const
{
    if (m_nGateOff != 0)
        return "Disable";
    // One code step is 1 dB: code 0 shows -120.0 and code 70 shows -50.0.
    return FormatText("%0.1f", m_nGateThreshold - 120.0);
}

void CAudio_InData::ClearGateOnK240()
{
    if (GetModelValues(m_nModel).clearsGates) {
        m_nGateThreshold = 0;
        m_nGateOff = 0;
    }
}

void CAudio_InData::CopyFrom(const CAudio_InData& other)
{
    CopyChannel(other);
    m_nExtra1 = other.m_nExtra1;
    m_nExtra2 = other.m_nExtra2;
    m_nGateThreshold = other.m_nGateThreshold;
    m_nGateOff = other.m_nGateOff;
    ClearGateOnK240();
}

void CAudio_InData::LoadRecord(const InChannelRecord& record)
{
    LoadChannel(record.name, record.mute, record.polarity, record.delay, record.gain, record.bands);
    m_nExtra1 = record.extra1;
    m_nExtra2 = record.extra2;
    m_nGateThreshold = record.gateThreshold;
    m_nGateOff = record.gateOff;
    // Must follow both gate assignments, which would otherwise put the record's values back.
    ClearGateOnK240();
    GetHighPass()->LoadInputXover(record);
    GetLowPass()->LoadInputXover(record);
}

CAudio_InRoute::CAudio_InRoute()
{
    Place(0, "A", {255, 0, 0});
    Place(1, "B", {255, 255, 0});
    Place(2, "C", {0, 255, 0});
    Place(3, "D", {34, 188, 211});
}
