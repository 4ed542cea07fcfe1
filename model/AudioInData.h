#pragma once
// One input channel of the processor image: the shared channel settings plus
// the noise gate and two device bytes, with a filter set of 8 EQ bands and 2
// crossovers and a gate changed flag; and the route of the four inputs A to D.

#include "model/AudioChannel.h"
#include "model/ChannelRoute.h"

#include <cstdint>

class CArchive;
struct InChannelRecord;

class CAudio_InData : public CAudio_Channel {
public:
    static constexpr int kFilterCount = 10;

    CAudio_InData();

    void SetExtra1(int value);                      // level (device byte 70)
    void SetExtra2(int value);                      // none (device byte 71, low byte kept)
    void SetGateThreshold(std::uint8_t threshold);  // gate
    void SetGateOff(std::uint8_t off);              // gate
    void SetGateChanged(int changed) { m_bGateChanged = changed != 0; }

    int GetExtra1() const { return m_nExtra1; }
    int GetExtra2() const { return m_nExtra2; }
    std::uint8_t GetGateThreshold() const { return m_nGateThreshold; }
    std::uint8_t GetGateOff() const { return m_nGateOff; }
    bool IsGateChanged() const { return m_bGateChanged; }
    std::uint8_t GetGateGroupCode() const { return static_cast<std::uint8_t>(m_nGateGroupCode); }

    // "Disable" when the gate is off, else the threshold in dBu.
    std::string GetGateText() const;

    // Copies every setting and filter of other; channel code, group codes,
    // colour, enabled, model and flags stay. No flag, no curve update.
    void CopyFrom(const CAudio_InData& other);
    // Loads the channel from the device's record form. No channel flag; the
    // bands are left marked changed. No curve update.
    void LoadRecord(const InChannelRecord& record);
    // The channel's section of the single-program file.
    void Serialize(CArchive& ar);

private:
    // The K240 has no noise gate: its gate fields are kept at 0.
    void ClearGateOnK240();

    int m_nExtra1 = 0;
    int m_nExtra2 = 0;
    std::uint8_t m_nGateThreshold = 0;
    std::uint8_t m_nGateOff = 0;
    int m_nGateGroupCode = 10;
    bool m_bGateChanged = false;
};

// The four inputs A to D, owned here, on every model.
class CAudio_InRoute : public CChannelRoute<CAudio_InData, 4> {
public:
    CAudio_InRoute();
    // Each input's section in order, no count.
    void Serialize(CArchive& ar);
};
