// Holding a filter read from a program file to the processor's ranges.
#include "model/Filter.h"

#include "model/BandGainScale.h"
#include "model/ValueLimits.h"

#include <cmath>
#include <tuple>

bool CFilter::HoldLoaded(int bandNumber, int crossoverType)
{
    using namespace ValueLimits;
    if (m_nBandNumber != bandNumber || !std::isfinite(m_dGain) || !std::isfinite(m_dBandwidth))
        return false;

    const auto values = [this] { return std::tuple(m_nType, m_nFreq, m_dGain, m_dBandwidth, m_nFamily, m_nSlope); };
    const auto before = values();
    const bool crossover = crossoverType >= 0;
    m_nType = crossover ? crossoverType : Hold(m_nType, 0, kMaxBandType);
    m_nFreq = Hold(m_nFreq, kMinFreq, kMaxFreq);
    m_dGain = Hold(m_dGain, BandGainScale::kMinDb, BandGainScale::kMaxDb);
    m_dBandwidth = Hold(m_dBandwidth, kMinBandwidth, kMaxBandwidth);
    m_nFamily = Hold(m_nFamily, 0, kMaxFamily);
    m_nSlope = Hold(m_nSlope, 0, crossover ? kMaxXoverSlope : kMaxShelfSlope);
    // The program is sent whole after a load, so a crossover's next edit
    // slews from the frequency it now has, not from a stale one in the file.
    if (crossover)
        m_nSentFreq = m_nFreq;
    // A held value moves the filter: its handles and curve follow it.
    if (values() != before) {
        CalcHandle();
        CalcCurve();
    }
    return true;
}
