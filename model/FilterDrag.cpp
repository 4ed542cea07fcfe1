// CFilter handles on the response graph and their drags. The filter knows only
// the plot's size; the plot starts at (35, 10) in the graph's client area.
#include "model/Filter.h"

#include "model/BandGainScale.h"

#include <algorithm>
#include <cmath>

void CFilter::CalcHandle()
{
    if (m_bEQBand)
        CalcEQHandle();
    else
        CalcXoverHandle();
}

void CFilter::CalcEQHandle()
{
    const int w = m_nPlotWidth, h = m_nPlotHeight;
    // A bypassed band sits on the 0 dB line.
    int x = FreqToX(m_nFreq, w) - 8;
    int y = GainToY(m_bBypass ? 0.0 : m_dGain, h) - 8;
    if (x < -8)
        x = -8;
    if (y <= 0)
        y = 0;
    int right = x + 16, bottom = y + 16;
    if (right > w + 8) {
        right = w + 8;
        x = right - 16;
    }
    if (bottom > h + 8) {
        bottom = h + 8;
        y = bottom - 16;
    }
    m_rcBand = CRect(x, y, right, bottom);
    m_rcBand.OffsetRect(PLOT_LEFT, PLOT_TOP);
    CalcBandwidthHandles();
}

void CFilter::CalcBandwidthHandles()
{
    const int w = m_nPlotWidth;
    // Below the handle for a boost, above it for a cut (by the stored gain,
    // bypassed or not); N octaves either side of the centre frequency.
    const int cy = m_rcBand.CenterPoint().y + (m_dGain >= 0 ? 10 : -10);
    const double ratio = std::pow(2.0, m_dBandwidth);
    const int xr = FreqToX(m_nFreq * ratio, w) + PLOT_LEFT;
    const int xl = FreqToX(m_nFreq / ratio, w) + PLOT_LEFT;
    m_rcRight = CRect(xr - 4, cy - 4, xr + 4, cy + 4);
    m_rcLeft = CRect(xl - 4, cy - 4, xl + 4, cy + 4);
}

void CFilter::CalcXoverHandle()
{
    const int w = m_nPlotWidth, h = m_nPlotHeight;
    int x = FreqToX(std::min(m_nFreq, 30000), w) - 8;
    // The handle hangs from +5 dB (high-pass) or -1 dB (low-pass), so the two
    // markers never overlap.
    int y = GainToY(m_nType == FILTER_HIGH_PASS ? 5.0 : -1.0, h);
    if (x <= -8)
        x = -8;
    int right = x + 16;
    const int bottom = y + 16;
    if (right > w) {
        right = w + 8;
        x = w - 8;
    }
    m_rcBand = CRect(x, y, right, bottom);
    m_rcBand.OffsetRect(PLOT_LEFT, PLOT_TOP);
}

void CFilter::BeginDrag(CPoint point)
{
    const CPoint centre = m_rcBand.CenterPoint();
    m_ptGrab = {point.x - centre.x, point.y - centre.y};
}

bool CFilter::DragEQHandle(CPoint point)
{
    const int w = m_nPlotWidth, h = m_nPlotHeight;
    const int x = std::clamp(point.x - m_ptGrab.x - PLOT_LEFT, 0, std::max(w, 0));
    int y = point.y - m_ptGrab.y - PLOT_TOP;
    if (y <= h / 11)
        y = h / 11;
    else if (y >= 5 * h / 6)
        y = 5 * h / 6;

    const int oldFreq = m_nFreq;
    const int oldIndex = GetGainIndex();
    const double oldGain = m_dGain;
    const int oldBypass = m_bBypass;

    int freq = XToFreq(x, w);
    if (m_nType == FILTER_LOW_SHELF && freq > 20000)
        freq = 20000;
    m_dGain = std::clamp(YToGain(y, h), BandGainScale::kMinDb, BandGainScale::kMaxDb);
    const int index = GetGainIndex();
    const bool changed = freq != oldFreq || index != oldIndex;
    m_nFreq = freq;
    if (changed)
        m_bChanged = 1;

    // Snap to the gain index's step; bypassed exactly at 0 dB.
    m_dGain = BandGainScale::IndexToDb(index);
    m_bBypass = index == BandGainScale::kZeroDbIndex;
    // Recompute only when the band really moved: a drag calls this on every
    // mouse move.
    if (m_nFreq != oldFreq || m_dGain != oldGain || m_bBypass != oldBypass) {
        CalcEQHandle();
        CalcCurve();
    }
    return changed;
}

bool CFilter::DragBandwidth(CPoint point)
{
    // The ratio is taken in double: a pointer far left of the plot reads 0 Hz,
    // which gives the extreme bandwidth instead of a division by zero.
    const double fx = XToFreq(point.x - PLOT_LEFT, m_nPlotWidth);
    double octaves;
    if (m_bDrag[HANDLE_LEFT])
        octaves = std::log2(m_nFreq / fx);
    else if (m_bDrag[HANDLE_RIGHT])
        octaves = std::log2(fx / m_nFreq);
    else
        return true;
    if (!(octaves >= 0.05))  // NaN included
        octaves = 0.05;
    if (octaves > 3.0)
        octaves = 3.0;
    const int index = BandwidthToIndex(octaves, m_nQMode);
    if (IndexToBandwidth(index) == m_dBandwidth) {
        m_bChanged = 1;  // as SetBandwidthIndex; the curve is the same
        return true;
    }
    SetBandwidthIndex(index);
    return true;
}

bool CFilter::DragXoverHandle(CPoint point, int limit)
{
    int x = point.x - m_ptGrab.x - PLOT_LEFT;
    if (x <= 0) {
        x = 0;
        if (m_nType == FILTER_HIGH_PASS) {
            SetFreq(10);  // off
            return true;
        }
    }
    if (x >= m_nPlotWidth)
        x = m_nPlotWidth;
    const int f = XToFreq(x, m_nPlotWidth);
    if (f == m_nFreq)
        return false;
    // Neither crossover passes the other.
    if (m_nType == FILTER_HIGH_PASS) {
        SetFreq(std::min(f, limit));
        return true;
    }
    if (m_nType == FILTER_LOW_PASS) {
        SetFreq(std::max(f, limit));
        return true;
    }
    return false;
}
