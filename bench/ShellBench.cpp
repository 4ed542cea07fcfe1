// Start-up of the shell: from the application object to the main window shown
// with the start page painted.
#include "app/MainFrame.h"
#include "app/Wyx48App.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

static void BM_ShellStartUpToShownWindow(benchmark::State& state)
{
    int argc = 1;
    char name[] = "tonvel";
    char* argv[] = {name, nullptr};
    for (auto _ : state) {
        CWyx48App app(argc, argv);
        app.InitInstance();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(app.GetMainWnd()->isVisible());
    }
}
BENCHMARK(BM_ShellStartUpToShownWindow)->Unit(benchmark::kMillisecond);
