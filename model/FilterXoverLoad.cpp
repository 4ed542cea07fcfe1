// Loading a channel's crossovers from the device's record form.

#include "model/Filter.h"
#include "model/ProgramRecord.h"

#include <algorithm>

namespace {

// Records from a file are unchecked: what is loaded is kept within the values
// the device itself reports (10 to 30000 Hz, families 0 to 2, slopes 0 to 3).
template <class Record>
void LoadXover(int type, int& family, int& freq, int& slope, const Record& r)
{
    const bool high = type == FILTER_HIGH_PASS;
    if (!high && type != FILTER_LOW_PASS)
        return;
    const XoverRecord& x = high ? r.highPass : r.lowPass;
    family = std::min<int>(x.family, FAMILY_BUTTERWORTH);
    freq = std::clamp<int>(x.frequency, 10, 30000);
    slope = std::min<int>(x.slope, 3);
}

}  // namespace

void CFilter::LoadInputXover(const InChannelRecord& record)
{
    LoadXover(m_nType, m_nFamily, m_nFreq, m_nSlope, record);
}

void CFilter::LoadOutputXover(const OutChannelRecord& record)
{
    LoadXover(m_nType, m_nFamily, m_nFreq, m_nSlope, record);
}
