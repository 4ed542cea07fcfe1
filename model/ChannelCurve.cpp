/*
 * Layout fixes the plot size and x values; Update then shifts the y values the set last summed, so
 * the set's own curve must be recalculated first.
 */
#include "model/ChannelCurve.h"

#include "model/DataDefine.h"
#include "model/EQ.h"

void CChannelCurve::Layout(const CRect& plot)
{
    m_nPlotHeight = plot.Height();
    m_nPlotWidth = plot.Width();
    for (int k = 0; k < kPoints; ++k) {
        m_Points[k].x = FreqToX(g_FreqTable[k + 1], m_nPlotWidth) + 35;
        m_Points[k].y = m_nPlotHeight / 2;
    }
}

void CChannelCurve::Update(const CEQ& eq, double gainDb)
{
    // The plot area sits 10 px below the graph's top edge.
    m_nGainOffset = GainToY(gainDb, m_nPlotHeight) + 10;
    // In a 300 px plot, +6 dB gives 70 - 100 = -30: the curve rises 30 px.
    const int shift = m_nGainOffset - GainToY(0, m_nPlotHeight) - 10;
    const auto& set = eq.GetCurve();
    for (int k = 0; k < kPoints; ++k)
        m_Points[k].y = set[k].y + shift;
}
