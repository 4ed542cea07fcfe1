// The K480 form's refresh once a current program has been read: the received
// channels copied into the document, every strip updated and the whole form,
// graph included, painted into an image.
#include "app/MainFrame.h"
#include "app/CommandIds.h"
#include "app/ModelView.h"
#include "app/ChildFrame.h"
#include "app/Wyx48App.h"
#include "model/AudioData.h"
#include "model/Filter.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

static void BM_CurrentProgramRefresh(benchmark::State& state)
{
    int argc = 1;
    char name[] = "tonvel";
    char* argv[] = {name, nullptr};
    CWyx48App app(argc, argv);
    app.InitInstance();
    app.GetMainWnd()->OnCommand(wm::ID_SELECT_4X8);
    QCoreApplication::processEvents();
    auto* form = dynamic_cast<CModelView*>(app.GetMainWnd()->MDIGetActive()->GetActiveView());
    if (!form) {
        state.SkipWithError("no K480 form");
        return;
    }
    // A program with live bands and crossovers on every channel, so no curve is flat.
    CAudio_Data& received = form->m_cmd.GetAudioData();
    auto shape = [](auto* ch, int seed) {
        ch->SetGain(300 + 7 * seed);
        for (int b = 0; b < 4; ++b) {
            CFilter* f = ch->GetFilter(b);
            f->SetFreq(60 + 700 * b + 37 * seed);
            f->SetGainIndex(200 + 30 * b + 5 * seed);
            f->SetBandwidthIndex(40 + 20 * b);
        }
        ch->GetHighPass()->SetFreq(30 + seed);
        ch->GetLowPass()->SetFreq(15000 - 100 * seed);
    };
    for (int i = 0; i < received.GetInCount(); ++i)
        shape(received.GetInData(i), i);
    for (int i = 0; i < received.GetOutCount(); ++i)
        shape(received.GetOutData(i), 4 + i);
    QImage image(form->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form->OnCurrentProgramReceived();
        form->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_CurrentProgramRefresh)->Unit(benchmark::kMillisecond);
