#pragma once
// A device image whose every channel has a few live bands and both
// crossovers moved in, so that no curve is flat.

#include "model/AudioData.h"
#include "model/Filter.h"

inline void FillChannels(CAudio_Data& audio)
{
    const auto shape = [](auto* ch, int seed) {
        for (int b = 0; b < 4; ++b) {
            CFilter* f = ch->GetFilter(b);
            f->SetFreq(60 + 700 * b + 37 * seed);
            f->SetGainIndex(200 + 30 * b + 5 * seed);
            f->SetBandwidthIndex(40 + 20 * b);
        }
        ch->GetHighPass()->SetFreq(30 + seed);
        ch->GetLowPass()->SetFreq(15000 - 100 * seed);
    };
    for (int i = 0; i < audio.GetInCount(); ++i)
        shape(audio.GetInData(i), i);
    for (int i = 0; i < audio.GetOutCount(); ++i)
        shape(audio.GetOutData(i), 4 + i);
}
