// Response-curve costs: one filter, one channel's filter set, all twelve
// channels, and one drag step of a band handle.
#include "model/EQ.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

const CRect kPlot(0, 0, 903, 273);

// A set with every band active and both crossovers on: the most work.
void Fill(CEQ& eq)
{
    // The last two places of a set are its crossovers: a set of ten has bands at 0 to 7 and
    // crossovers at 8 and 9.
    const int bands = eq.GetSize() - 2;
    for (int i = 0; i < bands; ++i) {
        CFilter* f = eq.GetAt(i);
        // Cycles through types 0, 1 and 2, so the load mixes the band types.
        f->SetType(i % 3);
        f->SetSlope(i % 2);
        // Doubles from band to band, an octave apart: 40, 80, 160 and so on, up to 5120 for the
        // eighth band.
        f->SetFreq(40 << i);
        // Runs 360, 330, 300, 270, then starts again at the fifth band.
        f->SetGainIndex(360 - 30 * (i % 4));
        f->SetBandwidthIndex(20 + 10 * i);
    }
    for (CFilter* x : {eq.GetAt(bands), eq.GetAt(bands + 1)}) {
        x->SetFamily(FAMILY_BESSEL);
        x->SetSlope(3);
    }
    eq.GetAt(bands)->SetFreq(80);
    eq.GetAt(bands + 1)->SetFreq(16000);
    eq.SetRect(kPlot);
}

// Recomputes each filter's curve first and then one combined curve; total chooses whether
// CalcTotalCurve or CalcBandCurve makes it.
void RecomputeSet(CEQ& eq, bool total)
{
    for (int i = 0; i < eq.GetSize(); ++i)
        eq.GetAt(i)->CalcCurve();
    if (total)
        eq.CalcTotalCurve();
    else
        eq.CalcBandCurve();
}

void BM_FilterCurve(benchmark::State& state)
{
    CFilter f;
    // The benchmark's argument picks the filter: 0 peaking, 1 low shelf, 2 Butterworth high-pass,
    // 3 Bessel high-pass. Setup stays outside the timed loop.
    const int kind = static_cast<int>(state.range(0));
    if (kind == 0) {  // peaking band
        f.SetFreq(1000);
        f.SetGainIndex(420);
        f.SetBandwidthIndex(95);
        state.SetLabel("peaking band");
    } else if (kind == 1) {
        f.SetType(FILTER_LOW_SHELF);
        f.SetFreq(1000);
        f.SetGainIndex(360);
        state.SetLabel("low shelf");
    } else {  // a 48 dB crossover: four sections
        f.SetEQBand(0);
        f.SetType(FILTER_HIGH_PASS);
        f.SetFamily(kind == 2 ? FAMILY_BUTTERWORTH : FAMILY_BESSEL);
        f.SetSlope(3);
        f.SetFreq(1000);
        state.SetLabel(kind == 2 ? "48 dB Butterworth high-pass" : "48 dB Bessel high-pass");
    }
    for (auto _ : state) {
        f.CalcCurve();
        benchmark::DoNotOptimize(f.GetCurve().data());
    }
}
// Both ends are included, so this gives four runs, one for each kind.
BENCHMARK(BM_FilterCurve)->DenseRange(0, 3);

void BM_ChannelFilterSet(benchmark::State& state)
{
    CEQ eq;
    eq.Init(true, 10);
    Fill(eq);
    for (auto _ : state) {
        RecomputeSet(eq, true);
        benchmark::DoNotOptimize(eq.GetCurve().data());
    }
}
BENCHMARK(BM_ChannelFilterSet);

void BM_TwelveChannels(benchmark::State& state)
{
    std::vector<std::unique_ptr<CEQ>> sets;
    for (int i = 0; i < 12; ++i) {
        sets.push_back(std::make_unique<CEQ>());
        // The first four sets are built with 10 and the other eight with 8, matching the split at
        // index 4 in the timed loop below.
        sets.back()->Init(i < 4, i < 4 ? 10 : 8);
        Fill(*sets.back());
    }
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i)
            RecomputeSet(*sets[i], i >= 4);
        benchmark::DoNotOptimize(sets.back()->GetCurve().data());
    }
}
BENCHMARK(BM_TwelveChannels);

// One mouse move on a band handle: the band's own curve and the set's sum.
void BM_DragBandStep(benchmark::State& state)
{
    CEQ eq;
    eq.Init(true, 10);
    Fill(eq);
    CFilter* band = eq.GetAt(3);
    // The drag starts once, at the centre of the band's handle; the loop then times only the
    // moves.
    band->BeginDrag(band->GetBandRect().CenterPoint());
    int x = 0;
    for (auto _ : state) {
        // Since 903 is 7 times 129, x takes 129 different values before it repeats, so consecutive
        // moves never land on the same point.
        x = (x + 7) % kPlot.Width();
        benchmark::DoNotOptimize(band->DragEQHandle({x + 35, 100}));
        eq.CalcBandCurve();
        benchmark::DoNotOptimize(eq.GetCurve().data());
    }
}
BENCHMARK(BM_DragBandStep);

} // namespace
