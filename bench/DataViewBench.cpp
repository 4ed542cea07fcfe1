// The parameter table: filling the K480's, opening its dialog, printing it to
// a PDF file.
#include "dialogs/DataViewDlg.h"
#include "model/AudioData.h"
#include "model/ModelValues.h"
#include "tests/support/PrintStandIn.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Selects the model in its constructor, so each benchmark gets a ready K480 image from one
// declaration.
struct CK480Image {
    CK480Image() { image.SetModel(kModelK480); }
    CAudio_Data image;
};

}  // namespace

static void BM_DataViewFillK480(benchmark::State& state)
{
    // Declared ahead of the dialog built on its image, so it is also destroyed after it.
    CK480Image k480;
    CDataViewDlg dlg(kModelK480, k480.image);
    dlg.Create();
    for (auto _ : state) {
        // The dialog is created once before the loop, so only refilling is timed.
        dlg.FillList();
        benchmark::DoNotOptimize(dlg.m_List.rowCount());
    }
}
BENCHMARK(BM_DataViewFillK480)->Unit(benchmark::kMillisecond);

// From the button's press to the dialog shown and painted.
static void BM_DataViewOpenK480(benchmark::State& state)
{
    CK480Image k480;
    for (auto _ : state) {
        // A new dialog for each pass; it goes out of scope inside the loop, so its destruction is
        // timed too.
        CDataViewDlg dlg(kModelK480, k480.image);
        dlg.Create();
        dlg.show();
        // show() leaves the painting to the event loop, so without this the pass would end before
        // the dialog was painted.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dlg.isVisible());
    }
}
BENCHMARK(BM_DataViewOpenK480)->Unit(benchmark::kMillisecond);

static void BM_DataViewPrintK480ToPdf(benchmark::State& state)
{
    CK480Image k480;
    CDataViewDlg dlg(kModelK480, k480.image);
    dlg.Create();
    // Removed with its contents on return, so the PDF does not outlive the benchmark.
    QTemporaryDir dir;
    CPrintStandIn dialogs;
    dialogs.PrintTo(dir.filePath("table.pdf"), QPageSize::A4);
    for (auto _ : state)
        dlg.OnPrint();
}
BENCHMARK(BM_DataViewPrintK480ToPdf)->Unit(benchmark::kMillisecond);
