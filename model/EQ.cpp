/*
 * Builds a channel's filters, hands them the plot size and sums the curves they keep into m_curve.
 * Copying and loading refresh only the filters' own curves, so a Calc call must follow before
 * GetCurve is read.
 */
#include "model/EQ.h"

#include <algorithm>

void CEQ::Init(bool input, int n)
{
    m_filters.clear();
    const int xoverGroup = input ? 9 : 7;
    for (int i = 0; i < n; ++i) {
        auto filter = std::make_unique<CFilter>();
        if (i < n - 2) {
            filter->SetBandNumber(i);
        } else {
            const bool highPass = i == n - 2;
            filter->SetEQBand(0);
            // For the low-pass, SetType also puts the sent frequency at 30000, matching SetFreq
            // below, so SetChanged has no octave steps to make.
            filter->SetType(highPass ? FILTER_HIGH_PASS : FILTER_LOW_PASS);
            filter->SetFreq(highPass ? 10 : 30000);
            filter->SetBandNumber(xoverGroup);
        }
        m_filters.push_back(std::move(filter));
    }
}

void CEQ::SetRect(const CRect& plot)
{
    m_nPlotHeight = plot.Height();
    m_nPlotWidth = plot.Width();
    for (int k = 0; k < FREQ_POINTS; ++k)
        m_curve[k] = {FreqToX(g_FreqTable[k + 1], m_nPlotWidth) + PLOT_LEFT, m_nPlotHeight / 2};
    for (auto& filter : m_filters)
        filter->SetGraphRect(plot);
}

void CEQ::SumCurve(int count)
{
    for (int k = 0; k < FREQ_POINTS; ++k) {
        // Filters in series add in dB: +6 and -2 dB draw at +4.
        double sum = 0.0;
        for (int i = 0; i < count; ++i)
            sum += m_filters[i]->GetCurve()[k];
        m_curve[k].y = GainToY(sum, m_nPlotHeight) + PLOT_TOP;
    }
}

void CEQ::CalcBandCurve()
{
    SumCurve(std::max(GetSize() - 2, 0));
}

void CEQ::CalcTotalCurve()
{
    SumCurve(GetSize());
}

void CEQ::CopyFrom(const CEQ& other)
{
    // Both sets belong to channels of the same kind; never run past the
    // shorter one.
    const int n = std::min(GetSize(), other.GetSize());
    for (int i = 0; i < n; ++i)
        m_filters[i]->Copy(*other.m_filters[i]);
}

// With no count stored, the set must already hold as many filters as were written, or later reads
// fall out of step.
void CEQ::Serialize(CArchive& ar)
{
    for (auto& filter : m_filters)
        filter->Serialize(ar);
}
