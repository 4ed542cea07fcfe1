#include "model/AudioData.h"

#include "model/Filter.h"
#include "model/ModelValues.h"
#include "model/ProgramRecord.h"

#include <algorithm>

namespace {

void SetQMode(const CEQ& eq, int model)
{
    for (int i = 0; i < eq.GetSize(); ++i)
        eq.GetAt(i)->SetQMode(model);
}

// Lowers the filter's flag. A crossover releases one step toward its
// frequency per call and stays marked until the two meet; the steps double or
// halve the sent frequency, so they end within a few dozen calls.
void ClearFilter(CFilter& filter)
{
    for (int step = 0; step < 64; ++step) {
        filter.SetChanged(0);
        if (!filter.IsChanged())
            return;
    }
}

void ClearFilters(const CEQ& eq)
{
    for (int i = 0; i < eq.GetSize(); ++i)
        ClearFilter(*eq.GetAt(i));
}

}  // namespace

void CAudio_Data::SetFrequency(int hz)
{
    m_nFrequency = std::clamp(hz, 20, 20000);
}

void CAudio_Data::SetModel(int model)
{
    m_nModel = model;
    // The channels past the model's own are kept but disabled.
    const CModelValues& values = GetModelValues(model);
    for (int i = values.inputs; i < GetInCount(); ++i)
        GetInData(i)->SetEnabled(0);
    for (int i = values.outputs; i < GetOutCount(); ++i)
        GetOutData(i)->SetEnabled(0);
    for (int i = 0; i < GetInCount(); ++i) {
        GetInData(i)->SetModel(model);
        SetQMode(GetInData(i)->GetFilterSet(), model);
    }
    for (int i = 0; i < GetOutCount(); ++i) {
        GetOutData(i)->SetModel(model);
        SetQMode(GetOutData(i)->GetFilterSet(), model);
    }
}

void CAudio_Data::SetGraphRect(const CRect& plot)
{
    m_nPlotHeight = plot.Height();
    m_nPlotWidth = plot.Width();
    for (int i = 0; i < GetInCount(); ++i)
        GetInData(i)->SetGraphRect(plot);
    for (int i = 0; i < GetOutCount(); ++i)
        GetOutData(i)->SetGraphRect(plot);
}

void CAudio_Data::ClearChangeFlags()
{
    for (int i = 0; i < GetInCount(); ++i) {
        CAudio_InData& in = *GetInData(i);
        in.SetLevelChanged(0);
        in.SetNameChanged(0);
        in.SetGateChanged(0);
        ClearFilters(in.GetFilterSet());
    }
    for (int i = 0; i < GetOutCount(); ++i) {
        CAudio_OutData& out = *GetOutData(i);
        out.SetNameChanged(0);
        out.SetLevelChanged(0);
        out.SetCompChanged(0);
        ClearFilters(out.GetFilterSet());
    }
}

void CAudio_Data::LoadProgramRecord(const ProgramRecord& record)
{
    m_strName = record.name;
    for (int i = 0; i < GetInCount(); ++i)
        GetInData(i)->LoadRecord(record.inputs[i]);
    for (int i = 0; i < GetOutCount(); ++i)
        GetOutData(i)->LoadRecord(record.outputs[i]);
}
