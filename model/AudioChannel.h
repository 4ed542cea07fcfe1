#pragma once
// What input and output channels share: gain, polarity, mute, delay and name
// as the device's codes, the filter set, the display curve on the response
// graph, the level and name changed flags, and the channel's identity
// (channel code, colour, enabled, model).
//
// Setters do not check ranges: the forms, dialogs and reply parsers keep the
// values in range.

#include "model/DataDefine.h"
#include "model/EQ.h"
#include "model/ModelValues.h"
#include "model/Rect.h"
#include "model/RgbColor.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

class CFilter;
struct BandRecord;

class CAudio_Channel {
public:
    static constexpr int kCurvePoints = FREQ_POINTS;

    CAudio_Channel(const CAudio_Channel&) = delete;
    CAudio_Channel& operator=(const CAudio_Channel&) = delete;

    // Setters; the comment names the flag each raises.
    void SetName(const std::string& name);    // name: at most 8 bytes kept
    void SetMute(std::uint8_t mute);          // level
    void SetPolarity(std::uint8_t polarity);  // level
    void SetDelay(unsigned delay);            // level
    void SetGain(int gain);                   // level, and the curve follows
    void SetChannelCode(std::uint8_t code) { m_nChannelCode = code; }
    void SetColor(RgbColor color) { m_Color = color; }
    void SetEnabled(int enabled) { m_bEnabled = enabled != 0; }
    void SetLevelChanged(int changed) { m_bLevelChanged = changed != 0; }
    void SetNameChanged(int changed) { m_bNameChanged = changed != 0; }
    // Model code; resets the gain to the model's 0 dB code. No flag, no
    // curve update.
    void SetModel(int model);

    std::uint8_t GetMute() const { return m_nMute; }
    std::uint8_t GetPolarity() const { return m_nPolarity; }
    unsigned GetDelay() const { return m_nDelay; }
    int GetGain() const { return m_nGain; }
    std::uint8_t GetChannelCode() const { return m_nChannelCode; }
    int GetModel() const { return m_nModel; }
    bool IsEnabled() const { return m_bEnabled; }
    RgbColor GetColor() const { return m_Color; }
    bool IsLevelChanged() const { return m_bLevelChanged; }
    bool IsNameChanged() const { return m_bNameChanged; }

    // Parameter-group codes of the channel's frames; the crossover's is the
    // high-pass filter's band number.
    std::uint8_t GetNameGroupCode() const { return m_nNameGroupCode; }
    std::uint8_t GetLevelGroupCode() const { return m_nLevelGroupCode; }
    std::uint8_t GetXoverGroupCode() const;

    // The 8 name bytes as stored (NUL-padded, not terminated when full).
    const std::array<char, 8>& GetNameBytes() const { return m_Name; }
    // The name up to its first NUL, at most 8 characters, taken literally.
    std::string GetName() const;
    std::string GetNameText() const { return GetName(); }

    // The filters: EQ bands, then the high-pass, then the low-pass.
    CEQ& GetFilterSet() { return m_EQ; }
    const CEQ& GetFilterSet() const { return m_EQ; }
    int GetFilterCount() const { return m_EQ.GetSize(); }
    // nullptr outside the set.
    CFilter* GetFilter(int i) const;
    CFilter* GetHighPass() const { return GetFilter(GetFilterCount() - 2); }
    CFilter* GetLowPass() const { return GetFilter(GetFilterCount() - 1); }

    std::string GetGainText() const;
    std::string GetPolarityText() const;
    std::string GetMuteText() const;
    std::string GetDelayText() const;

    // Display curve: the filter set's sum (an input's EQ bands only, an
    // output's filters with its crossovers) moved by the gain's pixel distance
    // from the 0 dB line.
    void UpdateCurve();
    // Keeps the plot size, hands the plot to the filter set, places the
    // curve's x values on the grid and recomputes the curve.
    void SetGraphRect(const CRect& plot);
    const std::array<CPoint, kCurvePoints>& GetCurve() const { return m_Curve; }
    int GetGainOffset() const { return m_nGainOffset; }

protected:
    CAudio_Channel(bool input, int filterCount, std::uint8_t nameGroupCode, std::uint8_t levelGroupCode);
    ~CAudio_Channel() = default;

    // Name, mute, polarity, delay, gain and filters of other; no flag.
    void CopyChannel(const CAudio_Channel& other);
    // The same fields from a record, assigned without a flag; each band is
    // loaded within the device's ranges and left marked changed.
    void LoadChannel(const std::string& name, std::uint8_t mute, std::uint8_t polarity, unsigned delay, int gain,
                     std::span<const BandRecord> bands);

    std::array<CPoint, kCurvePoints> m_Curve{};
    int m_nGainOffset = 0;
    int m_nPlotHeight = 0;
    int m_nPlotWidth = 0;
    CEQ m_EQ;
    std::array<char, 8> m_Name{};
    std::uint8_t m_nNameGroupCode;
    std::uint8_t m_nMute = 1;
    std::uint8_t m_nPolarity = 0;
    unsigned m_nDelay = 0;
    int m_nGain = GetModelValues(kModelK480).zeroDbGain;
    std::uint8_t m_nLevelGroupCode;
    std::uint8_t m_nChannelCode = 0;
    bool m_bEnabled = true;
    RgbColor m_Color;
    bool m_bLevelChanged = false;
    bool m_bNameChanged = false;
    int m_nModel = kModelK480;

private:
    // Copies at most 8 bytes of name and NUL-pads the rest.
    void StoreName(const std::string& name);

    bool m_bInput;
};
