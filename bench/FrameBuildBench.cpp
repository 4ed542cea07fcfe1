// Frame building: every group frame of a full image, one whole-program send's
// 12 channel frames, and the change scan draining a fully raised image.
#include "link/SendData.h"
#include "model/AudioData.h"
#include "model/Filter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Clears the change flags last, so that a benchmark starts from an image with none raised.
void Prepare(CAudio_Data& image)
{
    image.SetDeviceId(1);
    image.ClearChangeFlags();
}

void BM_EveryGroupFrame(benchmark::State& state)
{
    CAudio_Data image;
    Prepare(image);
    for (auto _ : state) {
        // The lengths are summed and passed to DoNotOptimize so that the compiler cannot drop the
        // work of building the frames.
        int bytes = 0;
        for (int i = 0; i < image.GetInCount(); ++i) {
            bytes += image.MakeInNamePacket(i)->GetLength();
            bytes += image.MakeInLevelPacket(i)->GetLength();
            bytes += image.MakeInGatePacket(i)->GetLength();
            bytes += image.MakeInXoverPacket(i)->GetLength();
            // With the four frames above, the eight bands make 12 frames for each input.
            for (int j = 0; j < 8; ++j)
                bytes += image.MakeInBandPacket(i, j)->GetLength();
        }
        for (int i = 0; i < image.GetOutCount(); ++i) {
            bytes += image.MakeOutNamePacket(i)->GetLength();
            bytes += image.MakeOutLevelPacket(i)->GetLength();
            bytes += image.MakeOutXoverPacket(i)->GetLength();
            bytes += image.MakeOutCompPacket(i)->GetLength();
            // Six bands here, so an output makes 4 + 6 = 10 frames.
            for (int j = 0; j < 6; ++j)
                bytes += image.MakeOutBandPacket(i, j)->GetLength();
        }
        benchmark::DoNotOptimize(bytes);
    }
    // 4 * 12 + 8 * 10 = 128 frames a pass. The 4 and 8 are written out while the loops use the
    // image's own counts, so the two must agree for the item rate to be right.
    state.SetItemsProcessed(state.iterations() * (4 * 12 + 8 * 10));
}
BENCHMARK(BM_EveryGroupFrame);

// Sending one program: 8 output and 4 input whole-channel frames.
void BM_WholeProgramFrames(benchmark::State& state)
{
    CAudio_Data image;
    Prepare(image);
    for (auto _ : state) {
        int bytes = 0;
        // Outputs go before inputs, and every frame is built with the same first argument, 5.
        for (int i = 0; i < 8; ++i)
            bytes += image.MakeOutChannelPacket(5, i)->GetLength();
        for (int i = 0; i < 4; ++i)
            bytes += image.MakeInChannelPacket(5, i)->GetLength();
        benchmark::DoNotOptimize(bytes);
    }
    // Twelve frames a pass, 8 outputs plus 4 inputs; this must follow the loop limits above.
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_WholeProgramFrames);

// Every flag raised, then scanned until the meter poll.
void BM_ScanFullyRaisedImage(benchmark::State& state)
{
    CAudio_Data image;
    Prepare(image);
    // Lives outside the loop so that the counter can read it after the last pass.
    int frames = 0;
    for (auto _ : state) {
        // Raising the flags again is setup for each pass, kept off the clock so that only the scan
        // is measured.
        state.PauseTiming();
        for (int i = 0; i < image.GetInCount(); ++i) {
            image.GetInData(i)->SetName("IN");
            image.GetInData(i)->SetGain(410);
            image.GetInData(i)->SetGateOff(1);
            for (int f = 0; f < image.GetInData(i)->GetFilterCount(); ++f)
                image.GetInData(i)->GetFilter(f)->SetSlope(1);
        }
        for (int i = 0; i < image.GetOutCount(); ++i) {
            image.GetOutData(i)->SetName("OUT");
            image.GetOutData(i)->SetGain(410);
            image.GetOutData(i)->SetRatio(3);
            for (int f = 0; f < image.GetOutData(i)->GetFilterCount(); ++f)
                image.GetOutData(i)->GetFilter(f)->SetSlope(1);
        }
        state.ResumeTiming();
        // Starts again on each pass, so the reported counter is one scan's frames and not a sum
        // over all passes.
        frames = 0;
        // Each call yields the next frame to send. The meter poll, known by 0xA2 in byte 1, ends
        // the loop and is not counted.
        while (image.GetNextChangedPacket()->GetData()[1] != 0xA2)
            ++frames;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ScanFullyRaisedImage);

}  // namespace
