// The response graph at the K480 form's size (602 x 168 dialog units of
// MS Sans Serif 8): painting the overview of all twelve channels, and one drag
// step of a band handle (the filter and its channel recomputed, then painted).
#include "controls/FStatic.h"

#include "model/AudioData.h"
#include "model/Filter.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 903;
constexpr int kHeight = 273;

// Every channel with a few live bands, so that no curve is flat.
void FillChannels(CAudio_Data& audio)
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

struct Graph {
    CAudio_Data audio;
    CFStatic graph;
    QImage image{kWidth, kHeight, QImage::Format_RGB32};

    explicit Graph(int mode)
    {
        audio.SetModel(kModelK480);
        FillChannels(audio);
        graph.resize(kWidth, kHeight);
        graph.SetAudioData(&audio);
        graph.InitGraph();
        graph.SetMode(mode);
        graph.DrawGraph();
    }

    void Paint() { graph.render(&image); }

    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButtons buttons)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, graph.mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&graph, &e);
    }
};

void BM_GraphPaintOverview(benchmark::State& state)
{
    Graph g(kDisplayOverview);
    for (auto _ : state) {
        g.graph.DrawGraph();
        g.Paint();
        benchmark::DoNotOptimize(g.image.constBits());
    }
}
BENCHMARK(BM_GraphPaintOverview)->Unit(benchmark::kMicrosecond);

void BM_GraphDragStep(benchmark::State& state)
{
    Graph g(kDisplayInEQ);
    const CPoint c = g.audio.GetInData(0)->GetFilter(0)->GetBandRect().CenterPoint();
    const QPoint start(c.x, c.y);
    g.Mouse(QEvent::MouseMove, start, Qt::NoButton);
    g.Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        // Up and down by 20 px: every step changes the band's gain.
        const QPoint p = start + QPoint(0, (++step & 1) ? -20 : 0);
        g.Mouse(QEvent::MouseMove, p, Qt::LeftButton);
        g.Paint();
        benchmark::DoNotOptimize(g.image.constBits());
    }
    g.Mouse(QEvent::MouseButtonRelease, start, Qt::NoButton);
}
BENCHMARK(BM_GraphDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace
