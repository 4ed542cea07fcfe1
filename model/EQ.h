#pragma once
// One channel's ordered filter set: its EQ bands, then its high-pass, then its
// low-pass filter, which the set owns, and the sum of their responses as 241
// points in the response graph's client pixels.

#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/Rect.h"

#include <array>
#include <memory>
#include <vector>

class CArchive;

class CEQ {
public:
    CEQ() = default;
    CEQ(const CEQ&) = delete;
    CEQ& operator=(const CEQ&) = delete;
    CEQ(CEQ&&) = default;
    CEQ& operator=(CEQ&&) = default;

    // Creates n filters: n - 2 bypassed peaking bands numbered 0.., then the
    // high-pass (10 Hz, off) and the low-pass (30 kHz, off), both numbered with
    // the channel's crossover group code (9 for an input, 7 for an output).
    void Init(bool input, int n);

    // Lays out the curve's x values over the plot area and hands it to every
    // filter (which recomputes its handles and curve).
    void SetRect(const CRect& plot);
    // The curve's y values from the EQ bands alone (inputs) or from every
    // filter, crossovers included (outputs).
    void CalcBandCurve();
    void CalcTotalCurve();

    // Copies each filter's values from other's filter at the same position.
    void CopyFrom(const CEQ& other);
    // Each filter in element order; no count is stored.
    void Serialize(CArchive& ar);

    int GetSize() const { return static_cast<int>(m_filters.size()); }
    CFilter* GetAt(int i) const { return m_filters[i].get(); }

    const std::array<CPoint, FREQ_POINTS>& GetCurve() const { return m_curve; }
    int GetPlotWidth() const { return m_nPlotWidth; }
    int GetPlotHeight() const { return m_nPlotHeight; }

private:
    void SumCurve(int count);

    std::vector<std::unique_ptr<CFilter>> m_filters;
    std::array<CPoint, FREQ_POINTS> m_curve{};
    int m_nPlotHeight = 0;
    int m_nPlotWidth = 0;
};
