#pragma once
// One input channel of the processor image (gain, polarity, mute, delay,
// noise gate, name) held as the device's codes, with its filter set of 8 EQ
// bands and 2 crossovers, its display curve and one changed flag per parameter
// group, and the route of the four inputs A to D.
//
// Setters do not check ranges: the forms, dialogs and reply parsers keep the
// values in range. The record loader clamps what would index a table.

#include "model/ChannelCurve.h"
#include "model/EQ.h"
#include "model/Rect.h"
#include "model/RgbColor.h"

#include <array>
#include <cstdint>
#include <string>

class CFilter;
struct InChannelRecord;

class CAudio_InData {
public:
    static constexpr int kFilterCount = 10;
    static constexpr int kCurvePoints = CChannelCurve::kPoints;

    CAudio_InData();
    CAudio_InData(const CAudio_InData&) = delete;
    CAudio_InData& operator=(const CAudio_InData&) = delete;

    // Setters; the comment names the flag each raises.
    void SetName(const std::string& name);  // name
    void SetMute(std::uint8_t mute);        // level
    void SetPolarity(std::uint8_t polarity);  // level
    void SetDelay(unsigned delay);          // level
    void SetGain(int gain);                 // level, and the curve follows
    void SetExtra1(int value);              // level (device byte 70)
    void SetExtra2(int value);              // none (device byte 71, low byte kept)
    void SetGateThreshold(std::uint8_t threshold);  // gate
    void SetGateOff(std::uint8_t off);              // gate
    void SetChannelCode(std::uint8_t code) { m_nChannelCode = code; }
    void SetColor(RgbColor color) { m_Color = color; }
    void SetEnabled(int enabled) { m_bEnabled = enabled != 0; }
    void SetLevelChanged(int changed) { m_bLevelChanged = changed != 0; }
    void SetNameChanged(int changed) { m_bNameChanged = changed != 0; }
    void SetGateChanged(int changed) { m_bGateChanged = changed != 0; }
    // Model code; resets the gain to 0 dB of that model. No flag, no curve update.
    void SetModel(int model);

    std::uint8_t GetMute() const { return m_nMute; }
    std::uint8_t GetPolarity() const { return m_nPolarity; }
    unsigned GetDelay() const { return m_nDelay; }
    int GetGain() const { return m_nGain; }
    int GetExtra1() const { return m_nExtra1; }
    int GetExtra2() const { return m_nExtra2; }
    std::uint8_t GetChannelCode() const { return m_nChannelCode; }
    std::uint8_t GetGateThreshold() const { return m_nGateThreshold; }
    std::uint8_t GetGateOff() const { return m_nGateOff; }
    int GetModel() const { return m_nModel; }
    bool IsEnabled() const { return m_bEnabled; }
    RgbColor GetColor() const { return m_Color; }
    bool IsLevelChanged() const { return m_bLevelChanged; }
    bool IsNameChanged() const { return m_bNameChanged; }
    bool IsGateChanged() const { return m_bGateChanged; }

    // Parameter-group codes of this channel's frames.
    std::uint8_t GetNameGroupCode() const { return m_nNameGroupCode; }
    std::uint8_t GetLevelGroupCode() const { return m_nLevelGroupCode; }
    std::uint8_t GetGateGroupCode() const { return static_cast<std::uint8_t>(m_nGateGroupCode); }
    std::uint8_t GetXoverGroupCode() const;

    // The 8 name bytes as stored (NUL-padded, not terminated when full).
    const std::array<char, 8>& GetNameBytes() const { return m_Name; }
    // The name up to its first NUL, at most 8 characters, taken literally.
    std::string GetName() const;
    std::string GetNameText() const { return GetName(); }

    CEQ& GetFilterSet() { return m_EQ; }
    const CEQ& GetFilterSet() const { return m_EQ; }
    int GetFilterCount() const { return kFilterCount; }
    CFilter* GetFilter(int i) const;
    CFilter* GetHighPass() const { return GetFilter(kFilterCount - 2); }
    CFilter* GetLowPass() const { return GetFilter(kFilterCount - 1); }

    std::string GetGainText() const;
    std::string GetPolarityText() const;
    std::string GetMuteText() const;
    std::string GetGateText() const;
    std::string GetDelayText() const;

    // Display curve: the EQ bands' sum (crossovers excluded) moved by the gain.
    void UpdateCurve();
    void SetGraphRect(const CRect& plot);
    const std::array<CPoint, kCurvePoints>& GetCurve() const { return m_Curve.Points(); }
    int GetGainOffset() const { return m_Curve.GainOffset(); }

    // Copies every setting and filter of other; channel code, group codes,
    // colour, enabled, model and flags stay. No flag, no curve update.
    void CopyFrom(const CAudio_InData& other);
    // Loads the channel from the device's record form. No channel flag; the
    // bands are left marked changed. No curve update.
    void LoadRecord(const InChannelRecord& record);

private:
    // The K240 has no noise gate: its gate fields are kept at 0.
    void ClearGateOnK240();

    CChannelCurve m_Curve;
    CEQ m_EQ;
    std::array<char, 8> m_Name{};
    std::uint8_t m_nNameGroupCode = 11;
    std::uint8_t m_nMute = 1;
    std::uint8_t m_nPolarity = 0;
    unsigned m_nDelay = 0;
    int m_nGain = 400;
    int m_nExtra1 = 0;
    int m_nExtra2 = 0;
    std::uint8_t m_nLevelGroupCode = 8;
    std::uint8_t m_nChannelCode = 0;
    std::uint8_t m_nGateThreshold = 0;
    std::uint8_t m_nGateOff = 0;
    int m_nGateGroupCode = 10;
    bool m_bEnabled = true;
    RgbColor m_Color;
    bool m_bLevelChanged = false;
    bool m_bNameChanged = false;
    bool m_bGateChanged = false;
    int m_nModel = 1;
};

// The four inputs A to D, owned here, on every model.
class CAudio_InRoute {
public:
    static constexpr int kCount = 4;

    CAudio_InRoute();

    int GetCount() const { return kCount; }
    // nullptr outside 0 to 3.
    CAudio_InData* GetAt(int i);
    const CAudio_InData* GetAt(int i) const;

private:
    std::array<CAudio_InData, kCount> m_Channels;
};
