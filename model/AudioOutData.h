#pragma once
// One output channel of the processor image (gain, polarity, mute, delay,
// input routing, compressor/limiter, name) held as the device's codes, with
// its filter set of 6 EQ bands and 2 crossovers, its display curve and one
// changed flag per parameter group, and the route of the eight outputs.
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
struct OutChannelRecord;

class CAudio_OutData {
public:
    static constexpr int kFilterCount = 8;
    static constexpr int kCurvePoints = CChannelCurve::kPoints;

    CAudio_OutData();
    CAudio_OutData(const CAudio_OutData&) = delete;
    CAudio_OutData& operator=(const CAudio_OutData&) = delete;

    // Setters; the comment names the flag each raises.
    void SetName(const std::string& name);    // name
    void SetMute(std::uint8_t mute);          // level
    void SetPolarity(std::uint8_t polarity);  // level
    void SetRoute(std::uint8_t route);        // level
    void SetDelay(unsigned delay);            // level
    void SetGain(int gain);                   // level, and the curve follows
    void SetThreshold(int threshold);         // compressor, and the ones below
    void SetAttack(std::uint8_t attack);
    void SetRelease(std::uint8_t release);
    void SetLevel2(int level2);
    void SetRatio(int ratio);
    void SetCompMode(int mode);
    void SetAuto(int autoTimes);
    void SetChannelCode(std::uint8_t code) { m_nChannelCode = code; }
    void SetColor(RgbColor color) { m_Color = color; }
    void SetEnabled(int enabled) { m_bEnabled = enabled != 0; }
    void SetNameChanged(int changed) { m_bNameChanged = changed != 0; }
    void SetLevelChanged(int changed) { m_bLevelChanged = changed != 0; }
    void SetCompChanged(int changed) { m_bCompChanged = changed != 0; }
    // Model code; resets the gain to 0 dB of that model. No flag, no curve update.
    void SetModel(int model);

    std::uint8_t GetMute() const { return m_nMute; }
    int GetGain() const { return m_nGain; }
    std::uint8_t GetPolarity() const { return m_nPolarity; }
    std::uint8_t GetRoute() const { return m_nRoute; }
    unsigned GetDelay() const { return m_nDelay; }
    std::uint8_t GetChannelCode() const { return m_nChannelCode; }
    int GetThreshold() const { return m_nThreshold; }
    std::uint8_t GetAttack() const { return m_nAttack; }
    std::uint8_t GetRelease() const { return m_nRelease; }
    int GetLevel2() const { return m_nLevel2; }
    int GetRatio() const { return m_nRatio; }
    int GetCompMode() const { return m_nMode; }
    int GetAuto() const { return m_nAuto; }
    int GetModel() const { return m_nModel; }
    bool IsEnabled() const { return m_bEnabled; }
    RgbColor GetColor() const { return m_Color; }
    bool IsNameChanged() const { return m_bNameChanged; }
    bool IsLevelChanged() const { return m_bLevelChanged; }
    bool IsCompChanged() const { return m_bCompChanged; }

    // Parameter-group codes of this channel's frames.
    std::uint8_t GetNameGroupCode() const { return m_nNameGroupCode; }
    std::uint8_t GetLevelGroupCode() const { return m_nLevelGroupCode; }
    std::uint8_t GetCompGroupCode() const { return m_nCompGroupCode; }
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
    int GetHighPassIndex() const { return kFilterCount - 2; }
    int GetLowPassIndex() const { return kFilterCount - 1; }
    CFilter* GetHighPass() const { return GetFilter(GetHighPassIndex()); }
    CFilter* GetLowPass() const { return GetFilter(GetLowPassIndex()); }

    // Attack code sent in automatic mode, chosen by the high-pass frequency.
    int GetAutoAttack() const;

    std::string GetGainText() const;
    std::string GetPolarityText() const;
    std::string GetMuteText() const;
    std::string GetDelayText() const;
    std::string GetRouteAText() const { return RouteText(0); }
    std::string GetRouteBText() const { return RouteText(1); }
    std::string GetRouteCText() const { return RouteText(2); }
    std::string GetRouteDText() const { return RouteText(3); }
    std::string GetThresholdText() const;
    std::string GetModeText() const;
    std::string GetAttackText() const;
    std::string GetReleaseText() const;
    std::string GetLevel2Text() const;
    std::string GetRatioText() const;
    std::string GetAutoText() const;

    // Display curve: the sum of all filters, crossovers included, moved by the gain.
    void UpdateCurve();
    void SetGraphRect(const CRect& plot);
    const std::array<CPoint, kCurvePoints>& GetCurve() const { return m_Curve.Points(); }
    int GetGainOffset() const { return m_Curve.GainOffset(); }

    // Copies every setting and filter of other; reserved word 2, group codes,
    // channel code, colour, enabled, model and flags stay. No flag, no curve update.
    void CopyFrom(const CAudio_OutData& other);
    // Loads the channel from the device's record form. No channel flag; the
    // bands are left marked changed. No curve update.
    void LoadRecord(const OutChannelRecord& record);

private:
    std::string RouteText(int input) const;
    bool IsCompressor() const { return m_nMode != 0; }

    CChannelCurve m_Curve;
    CEQ m_EQ;
    std::array<char, 8> m_Name{};
    std::uint8_t m_nNameGroupCode = 9;
    int m_nReserved1 = 0;
    std::uint8_t m_nMute = 1;
    int m_nGain = 400;
    std::uint8_t m_nPolarity = 0;
    std::uint8_t m_nRoute = 1;
    unsigned m_nDelay = 0;
    std::uint8_t m_nLevelGroupCode = 6;
    int m_nReserved2 = 0;
    int m_nThreshold = 400;
    std::uint8_t m_nAttack = 0;
    std::uint8_t m_nRelease = 0;
    int m_nLevel2 = 20;
    int m_nRatio = 0;
    int m_nMode = 0;
    int m_nAuto = 0;
    std::uint8_t m_nCompGroupCode = 8;
    std::uint8_t m_nChannelCode = 0;
    bool m_bEnabled = true;
    RgbColor m_Color;
    bool m_bNameChanged = false;
    bool m_bLevelChanged = false;
    bool m_bCompChanged = false;
    int m_nModel = 1;
};

// The eight outputs 1 to 8, owned here, on every model.
class CAudio_OutRoute {
public:
    static constexpr int kCount = 8;

    CAudio_OutRoute();

    int GetCount() const { return kCount; }
    // nullptr outside 0 to 7.
    CAudio_OutData* GetAt(int i);
    const CAudio_OutData* GetAt(int i) const;

private:
    std::array<CAudio_OutData, kCount> m_Channels;
};
