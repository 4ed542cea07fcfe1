// The output settings dialog of the K480 form: opening it from its strip
// button to shown (69 controls built from the template and loaded), and one
// step of the high-pass frequency fader (the filter, its channel's curve, the
// automatic times and the graph painted).
#include "K480Form.h"

#include "dialogs/OutDataDlg.h"

#include <benchmark/benchmark.h>

static void BM_OpenOutDataDlg(benchmark::State& state)
{
    CK480FormApp k;
    for (auto _ : state) {
        k.form->OutStrip(0).m_btnData.click();
        Settle();
        state.PauseTiming();
        if (COutDataDlg* dlg = k.form->FindOutDataDlg(0))
            dlg->CloseDialog();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOutDataDlg)->Unit(benchmark::kMillisecond);

static void BM_HighPassFaderStep(benchmark::State& state)
{
    CK480FormApp k;
    k.form->OutStrip(0).m_btnData.click();
    Settle();
    COutDataDlg* dlg = k.form->FindOutDataDlg(0);
    auto* fader = qobject_cast<CBitmapSlider*>(dlg->GetDlgItem(COutDataDlg::IDC_HPF_FADER));
    int pos = 200;
    for (auto _ : state) {
        pos = pos == 100 ? 200 : pos - 1;
        fader->SetPos(pos);
        dlg->OnSliderMoving(COutDataDlg::IDC_HPF_FADER, pos);
        k.form->GetGraph().repaint();
    }
}
BENCHMARK(BM_HighPassFaderStep)->Unit(benchmark::kMicrosecond);
