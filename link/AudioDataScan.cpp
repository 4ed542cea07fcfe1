// The change scan: one frame per call, for the first raised flag in a fixed
// order (inputs A to D, then outputs 1 to 8; in each the name, the level, an
// input's gate, the EQ bands, the crossovers, an output's compressor), or the
// meter poll when nothing is raised. A crossover moved far keeps its flag
// while its sent frequency steps toward the target, so it is picked again.
#include "link/SendData.h"
#include "model/AudioData.h"
#include "model/Filter.h"

namespace {

// Lowers a filter's flag (a crossover may take one step and keep it) and
// tells whether it was raised.
bool TakeFilter(CFilter* f)
{
    if (!f || !f->IsChanged())
        return false;
    f->SetChanged(0);
    return true;
}

}  // namespace

std::unique_ptr<CSendData> CAudio_Data::GetNextChangedPacket()
{
    for (int i = 0; i < GetInCount(); ++i) {
        CAudio_InData* in = GetInData(i);
        if (in->IsNameChanged()) {
            in->SetNameChanged(0);
            return MakeInNamePacket(i);
        }
        if (in->IsLevelChanged()) {
            in->SetLevelChanged(0);
            return MakeInLevelPacket(i);
        }
        if (in->IsGateChanged()) {
            in->SetGateChanged(0);
            return MakeInGatePacket(i);
        }
        for (int j = 0; j < in->GetFilterCount() - 2; ++j) {
            if (TakeFilter(in->GetFilter(j)))
                return MakeInBandPacket(i, j);
        }
        if (TakeFilter(in->GetHighPass()) || TakeFilter(in->GetLowPass()))
            return MakeInXoverPacket(i);
    }
    for (int i = 0; i < GetOutCount(); ++i) {
        CAudio_OutData* out = GetOutData(i);
        if (out->IsNameChanged()) {
            out->SetNameChanged(0);
            return MakeOutNamePacket(i);
        }
        if (out->IsLevelChanged()) {
            out->SetLevelChanged(0);
            return MakeOutLevelPacket(i);
        }
        for (int j = 0; j < out->GetFilterCount() - 2; ++j) {
            if (TakeFilter(out->GetFilter(j)))
                return MakeOutBandPacket(i, j);
        }
        if (TakeFilter(out->GetHighPass()) || TakeFilter(out->GetLowPass()))
            return MakeOutXoverPacket(i);
        if (out->IsCompChanged()) {
            out->SetCompChanged(0);
            return MakeOutCompPacket(i);
        }
    }
    return MakePollPacket();
}
