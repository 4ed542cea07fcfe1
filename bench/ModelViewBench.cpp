// Opening a model form from the start page (a fresh document and the whole
// form built, laid out, updated and painted), and the resident memory of the
// program with the form open; for each of the three models.
#include "app/MainFrame.h"
#include "app/ShellCommands.h"
#include "app/Wyx48App.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

// VmRSS of this process in MiB, 0 when /proc is not there.
double ResidentMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

static void BM_OpenForm(benchmark::State& state, unsigned select)
{
    int argc = 1;
    char name[] = "tonvel";
    char* argv[] = {name, nullptr};
    CWyx48App app(argc, argv);
    app.InitInstance();
    Settle();
    for (auto _ : state) {
        app.GetMainWnd()->OnCommand(select);
        Settle();
        state.PauseTiming();
        app.GetMainWnd()->OnCommand(Wm::ID_SELECT_START);
        Settle();
        state.ResumeTiming();
    }
    app.GetMainWnd()->OnCommand(select);
    Settle();
    state.counters["rss_MiB"] = ResidentMiB();
}
BENCHMARK_CAPTURE(BM_OpenForm, K480, Wm::ID_SELECT_4X8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenForm, K360, Wm::ID_SELECT_3X6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenForm, K240, Wm::ID_SELECT_2X4)->Unit(benchmark::kMillisecond);
