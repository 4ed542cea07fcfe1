#pragma once
// One filter of a channel: an EQ band (peaking band, low or high shelf) or one
// of the channel's two crossovers (high-pass, low-pass). It keeps its values in
// display units (Hz, dB, octaves), the device's codes derived from them, its
// own 241-point response in dB, the geometry of its drag handles on the
// response graph and the changed flag the send service reads.

#include "model/DataDefine.h"
#include "model/Rect.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

class CArchive;
struct InChannelRecord;
struct OutChannelRecord;

// Filter types.
enum : int {
    FILTER_PEQ = 0,
    FILTER_LOW_SHELF = 1,
    FILTER_HIGH_SHELF = 2,
    FILTER_HIGH_PASS = 3,
    FILTER_LOW_PASS = 4,
};

// Crossover families.
enum : int {
    FAMILY_LINKWITZ_RILEY = 0,
    FAMILY_BESSEL = 1,
    FAMILY_BUTTERWORTH = 2,
};

// Offset of the plot area inside the response graph's client area; handles and
// curve points are in client pixels.
inline constexpr int PLOT_LEFT = 35;
inline constexpr int PLOT_TOP = 10;

// Indexes of the hover and drag flags.
enum : int {
    HANDLE_BAND = 0,
    HANDLE_LEFT = 1,   // left bandwidth handle
    HANDLE_RIGHT = 2,  // right bandwidth handle
};

class CFilter {
public:
    CFilter() = default;

    // Texts; a code outside its table gives the empty text.
    std::string GetFreqText() const;
    std::string GetGainText() const;
    std::string GetBandwidthText() const;
    std::string GetQText() const;
    std::string GetFamilyText() const;
    std::string GetShelfSlopeText() const;
    std::string GetSlopeText() const;
    std::string GetTypeText() const;

    // Readers.
    int GetFreq() const { return m_nFreq; }
    int GetFrequency() const { return m_nFreq; }
    int GetSentFreq() const { return m_nSentFreq; }
    double GetGain() const { return m_dGain; }
    double GetBandwidth() const { return m_dBandwidth; }
    int GetFamily() const { return m_nFamily; }
    int GetSlope() const { return m_nSlope; }
    int GetType() const { return m_nType; }
    int GetBypass() const { return m_bBypass; }
    int GetBandNumber() const { return m_nBandNumber; }
    int IsEQBand() const { return m_bEQBand; }
    int GetQMode() const { return m_nQMode; }
    int IsChanged() const { return m_bChanged; }
    // The gain on the band-gain scale (model/BandGainScale.h).
    int GetGainIndex() const;
    // Steps of the Q mode from 0.05 octave, within the Q mode's table.
    int GetBandwidthIndex() const;
    double GetQ() const;
    std::uint8_t GetSlopeByte() const { return static_cast<std::uint8_t>(m_nSlope); }
    std::uint8_t GetFamilyByte() const { return static_cast<std::uint8_t>(m_nFamily); }
    std::uint8_t GetTypeByte() const { return static_cast<std::uint8_t>(m_nType); }
    std::uint8_t GetBandNumberByte() const { return static_cast<std::uint8_t>(m_nBandNumber); }

    // Setters that mark the filter changed and recompute what depends on them.
    void SetFreq(int hz);
    void SetType(int type);
    void SetSlope(int slope);
    void SetFamily(int family);
    void SetGainIndex(int index);
    void SetBandwidthIndex(int index);
    void SetBypass(int bypass);
    // Plot area size for the handle geometry; recomputes handles and curve.
    void SetGraphRect(const CRect& plot);
    // Plain setters: the field alone.
    void SetEQBand(int eqBand) { m_bEQBand = eqBand; }
    void SetBandNumber(int band) { m_nBandNumber = band; }
    void SetQMode(int qMode) { m_nQMode = qMode; }
    // Clearing releases a crossover one octave at a time (see Filter.cpp).
    void SetChanged(int changed);

    void Serialize(CArchive& ar);
    // After a load from a program file: false when the band number is not the
    // one of the filter's position or a double is not finite; otherwise holds
    // every value to the processor's ranges (a crossover to its own type,
    // crossoverType; -1 for an EQ band) and sets a crossover's sent frequency
    // to its frequency. No flag changes.
    bool HoldLoaded(int bandNumber, int crossoverType);
    // Copies the filter's values; its identity (band number, EQ-band flag,
    // Q mode, plot size, changed flag) stays.
    void Copy(const CFilter& other);
    // The device's 8-byte band record: frequency, gain index and bandwidth
    // index as little-endian 16-bit values, slope, type.
    void LoadBand(std::span<const std::uint8_t, 8> record);
    // A crossover's family, frequency and slope from a channel record: the
    // record's high-pass values for a high-pass, its low-pass values for a
    // low-pass, nothing for any other type. Neither recomputes nor marks.
    void LoadInputXover(const InChannelRecord& record);
    void LoadOutputXover(const OutChannelRecord& record);

    // Response curve, one level in dB per grid point.
    const std::array<double, FREQ_POINTS>& GetCurve() const { return m_dCurve; }
    void CalcCurve();
    void CalcPeakCurve();
    void CalcShelfCurve();
    void CalcHighPassCurve();
    void CalcLowPassCurve();

    // Handles, in graph client pixels.
    const CRect& GetBandRect() const { return m_rcBand; }
    const CRect& GetLeftBandwidthRect() const { return m_rcLeft; }
    const CRect& GetRightBandwidthRect() const { return m_rcRight; }
    void CalcEQHandle();
    void CalcBandwidthHandles();
    void CalcXoverHandle();

    // Dragging; the graph sets and clears the hover and drag flags.
    void BeginDrag(CPoint point);
    bool DragEQHandle(CPoint point);
    bool DragBandwidth(CPoint point);
    bool DragXoverHandle(CPoint point, int limit);

    int m_bHover[3] = {0, 0, 0};  // indexed by HANDLE_BAND, HANDLE_LEFT, HANDLE_RIGHT
    int m_bDrag[3] = {0, 0, 0};

    // Bandwidth index of a bandwidth in octaves: the Q mode's step at or
    // below it, inside the Q mode's table.
    static int BandwidthToIndex(double octaves, int qMode);

private:
    double IndexToBandwidth(int index) const;
    // The band handle in the EQ-band or crossover form.
    void CalcHandle();
    void CalcCrossoverCurve(bool highPass);

    std::array<double, FREQ_POINTS> m_dCurve{};
    CPoint m_ptGrab;
    CRect m_rcBand;
    CRect m_rcLeft;
    CRect m_rcRight;
    int m_nType = FILTER_PEQ;
    int m_nFreq = 10;
    int m_nSentFreq = 10;
    double m_dGain = 0.0;
    int m_bBypass = 1;
    double m_dBandwidth = 0.05;
    int m_nFamily = FAMILY_BUTTERWORTH;
    int m_nSlope = 0;
    int m_nBandNumber = 0;
    int m_nPlotWidth = 0;
    int m_nPlotHeight = 0;
    int m_bEQBand = 1;
    int m_bChanged = 0;
    int m_nQMode = 1;
};
