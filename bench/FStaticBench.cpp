// The response graph at the K480 form's size (602 x 168 dialog units of
// MS Sans Serif 8): painting the overview of all twelve channels, and one drag
// step of a band handle (the filter and its channel recomputed, then painted).
#include "controls/FStatic.h"

#include "FilledImage.h"

#include "model/AudioData.h"
#include "model/Filter.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 903;
constexpr int kHeight = 273;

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
