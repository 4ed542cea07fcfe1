// The input EQ dialog of the K480 form: opening it from its strip button to
// shown and painted (152 controls built from the template and loaded), and one
// step of a gain knob (the filter, its channel's curve and the graph painted).
#include "app/ChildFrame.h"
#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/ModelView.h"
#include "app/Wyx48App.h"
#include "dialogs/InEQDlg.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct K480Form {
    int argc = 1;
    char name[7] = "tonvel";
    char* argv[2] = {name, nullptr};
    CWyx48App app{argc, argv};
    CModelView* form = nullptr;

    K480Form()
    {
        app.InitInstance();
        app.GetMainWnd()->OnCommand(wm::ID_SELECT_4X8);
        Settle();
        form = dynamic_cast<CModelView*>(app.GetMainWnd()->MDIGetActive()->GetActiveView());
    }
    CEQDlg* Dialog() { return qobject_cast<CEQDlg*>(form->m_pDlg[form->GetModelInfo().InEQSlot(0)].data()); }
};

}  // namespace

static void BM_OpenInEQDlg(benchmark::State& state)
{
    K480Form k;
    for (auto _ : state) {
        k.form->InStrip(0).m_btnEQ.click();
        Settle();
        state.PauseTiming();
        if (CEQDlg* dlg = k.Dialog())
            dlg->CloseDialog();
        Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenInEQDlg)->Unit(benchmark::kMillisecond);

static void BM_EQGainKnobStep(benchmark::State& state)
{
    K480Form k;
    k.form->InStrip(0).m_btnEQ.click();
    Settle();
    CEQDlg* dlg = k.Dialog();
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
