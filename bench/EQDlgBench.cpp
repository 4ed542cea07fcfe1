// The input EQ dialog of the K480 form: opening it from its strip button to
// shown and painted (152 controls built from the template and loaded), and one
// step of a gain knob (the filter, its channel's curve and the graph painted).
#include "K480Form.h"

#include "app/ModelViewTestHook.h"
#include "dialogs/InEQDlg.h"

#include <benchmark/benchmark.h>

namespace {

// The first input's EQ dialog while it is open, or null.
CEQDlg* InEQDialog(CModelView* form)
{
    return qobject_cast<CEQDlg*>(ModelViewTestHook::Dialog(*form, form->GetModelInfo().InEQSlot(0)).data());
}

}  // namespace

static void BM_OpenInEQDlg(benchmark::State& state)
{
    CK480FormApp k;
    for (auto _ : state) {
        k.form->InStrip(0).m_btnEQ.click();
        Settle();
        state.PauseTiming();
        if (CEQDlg* dlg = InEQDialog(k.form))
            dlg->CloseDialog();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenInEQDlg)->Unit(benchmark::kMillisecond);

static void BM_EQGainKnobStep(benchmark::State& state)
{
    CK480FormApp k;
    k.form->InStrip(0).m_btnEQ.click();
    Settle();
    CEQDlg* dlg = InEQDialog(k.form);
    CKbutsliderCtrl& knob = dlg->Band(0).m_knobGain;
    int value = 300;
    for (auto _ : state) {
        value = value == 400 ? 200 : value + 1;
        knob.SetValue(value);
        dlg->OnKnobMoving(knob.GetDlgCtrlID(), value);
        k.form->GetGraph().repaint();
    }
}
BENCHMARK(BM_EQGainKnobStep)->Unit(benchmark::kMicrosecond);
