// The K480 form's refresh once a current program has been read: the received
// channels copied into the document, every strip updated and the response
// graph painted; and the same with the whole form painted, every strip too.
#include "app/ModelView.h"

#include "FilledImage.h"
#include "K480Form.h"
#include "app/ModelViewTestHook.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

static void CurrentProgramRefresh(benchmark::State& state, bool wholeForm)
{
    CK480FormApp program;
    CModelView* form = program.form;
    if (!form) {
        state.SkipWithError("no K480 form");
        return;
    }
    // A program with other gains and live bands on every channel.
    CAudio_Data& received = ModelViewTestHook::Link(*form).GetAudioData();
    FillChannels(received);
    for (int i = 0; i < received.GetInCount(); ++i)
        received.GetInData(i)->SetGain(300 + 7 * i);
    for (int i = 0; i < received.GetOutCount(); ++i)
        received.GetOutData(i)->SetGain(330 + 7 * i);
    QWidget& painted = wholeForm ? static_cast<QWidget&>(*form) : form->GetGraph();
    QImage image(painted.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form->OnCurrentProgramReceived();
        painted.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

static void BM_CurrentProgramRefresh(benchmark::State& state)
{
    CurrentProgramRefresh(state, false);
}
static void BM_CurrentProgramRefreshWholeForm(benchmark::State& state)
{
    CurrentProgramRefresh(state, true);
}
BENCHMARK(BM_CurrentProgramRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurrentProgramRefreshWholeForm)->Unit(benchmark::kMillisecond);
