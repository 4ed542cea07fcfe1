#pragma once
// A channel's display curve on the response graph: the 241 points of its
// filter set's curve moved up or down by the channel gain's pixel distance
// from the 0 dB line. Shared by input and output channels.

#include "model/Rect.h"

#include <array>

class CEQ;

class CChannelCurve {
public:
    static constexpr int kPoints = 241;

    // Keeps the plot size and places the x of every point on the grid; the
    // y values sit mid-plot until the next Update.
    void Layout(const CRect& plot);
    // y of each point := the set's y moved by the gain (in dB); x stays.
    void Update(const CEQ& eq, double gainDb);

    const std::array<CPoint, kPoints>& Points() const { return m_Points; }
    int GainOffset() const { return m_nGainOffset; }
    int PlotHeight() const { return m_nPlotHeight; }
    int PlotWidth() const { return m_nPlotWidth; }

private:
    std::array<CPoint, kPoints> m_Points{};
    int m_nGainOffset = 0;
    int m_nPlotHeight = 0;
    int m_nPlotWidth = 0;
};
