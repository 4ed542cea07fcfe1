#pragma once
// Loads a filter from its stored record, as a program file (possibly a damaged
// one) holds it.

#include "model/Archive.h"
#include "model/Filter.h"

struct FilterFields {
    int type = FILTER_PEQ;
    int freq = 1000;
    int sent = 1000;
    double gain = 0.0;
    int bypass = 0;
    double bandwidth = 1.0;
    int family = FAMILY_BUTTERWORTH;
    int slope = 0;
    int band = 0;
};

inline void LoadFields(CFilter& f, const FilterFields& v)
{
    CArchive out;
    out << std::int32_t(v.type) << std::int32_t(v.freq) << std::int32_t(v.sent) << v.gain << std::int32_t(v.bypass)
        << v.bandwidth << std::int32_t(v.family) << std::int32_t(v.slope) << std::int32_t(v.band);
    CArchive in(out.Data());
    f.Serialize(in);
}

inline CFilter Loaded(const FilterFields& v)
{
    CFilter f;
    LoadFields(f, v);
    return f;
}
