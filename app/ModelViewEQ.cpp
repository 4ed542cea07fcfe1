// The form's side of the EQ dialogs: opening one per channel and kind, and
// handing a drag on the graph back to the dialog that shows the dragged band
// (an EQ dialog) or crossover (the output settings dialog).
#include "app/ModelView.h"

#include "dialogs/InEQDlg.h"
#include "dialogs/OutDataDlg.h"
#include "dialogs/OutEQDlg.h"
#include "model/ModelValues.h"

template <class Dlg>
void CModelView::OpenEQDlg(int slot, int channel, int mode)
{
    m_Graph.SetMode(mode);
    auto* dlg = qobject_cast<CEQDlg*>(m_pDlg[slot].data());
    if (dlg == nullptr) {
        dlg = new Dlg(*m_pAudio, m_Graph, DialogHostRef(), this);
        if (!dlg->Create(this)) {
            delete dlg;
            return;
        }
        m_pDlg[slot] = dlg;
    }
    // Selecting the channel again reloads every band from the image.
    dlg->SelectChannel(channel);
    dlg->setAttribute(Qt::WA_ShowWithoutActivating);
    dlg->show();
}

void CModelView::OpenInEQDlg(int input)
{
    if (input >= 0 && input < m_info.inputs)
        OpenEQDlg<CInEQDlg>(m_info.InEQSlot(input), input, kDisplayInEQ);
}

void CModelView::OpenOutEQDlg(int output)
{
    if (output >= 0 && output < m_info.outputs)
        OpenEQDlg<COutEQDlg>(m_info.OutEQSlot(output), output, kDisplayOutEQ);
}

void CModelView::RefreshEQBand(int slot, int band)
{
    // A dialog closed between the drag and the notice has left its slot.
    if (auto* dlg = qobject_cast<CEQDlg*>(m_pDlg[slot].data()))
        dlg->RefreshBand(band);
}

void CModelView::OnCurveDragged(int item, int kind)
{
    // The kind is the graph's display mode while it was dragged.
    switch (kind) {
    case kDisplayInEQ: {
        const int input = m_Graph.GetInChannel();
        if (input >= 0 && input < m_info.inputs)
            RefreshEQBand(m_info.InEQSlot(input), item);
        break;
    }
    case kDisplayOutEQ: {
        const int output = m_Graph.GetOutChannel();
        if (output >= 0 && output < m_info.outputs)
            RefreshEQBand(m_info.OutEQSlot(output), item);
        break;
    }
    case kDisplayOutXover:
        // The output settings dialog shows the crossovers.
        if (COutDataDlg* dlg = FindOutDataDlg(m_Graph.GetOutChannel()))
            dlg->RefreshFilter(item);
        break;
    default:
        // Any other kind is ignored.
        break;
    }
}
