// The form's side of the channel settings dialogs: opening the input and
// output settings dialogs from the strips' settings buttons, and telling the
// open input settings dialogs of a new input source.

#include "app/ModelView.h"

#include "dialogs/InDataDlg.h"
#include "dialogs/OutDataDlg.h"
#include "model/AudioData.h"
#include "model/ModelValues.h"

namespace {

// Creates the dialog (make builds it) on the first click and reloads it on
// later ones; the window is shown without taking the focus from the form.
template <class Dlg, class Make>
Dlg* OpenSettingsDlg(CModelView& form, QPointer<CDialog>& slotRef, Make make)
{
    auto* dlg = qobject_cast<Dlg*>(slotRef.data());
    if (!dlg) {
        dlg = make();
        if (!dlg->Create(&form)) {
            delete dlg;
            return nullptr;
        }
        slotRef = dlg;
    }
    return dlg;
}

template <class Dlg>
Dlg* FindDlg(const std::array<QPointer<CDialog>, CModelView::kMaxDialogs>& table, int slot)
{
    if (slot < 0 || slot >= CModelView::kMaxDialogs)
        return nullptr;
    return qobject_cast<Dlg*>(table[slot].data());
}

}  // namespace

void CModelView::OpenInDataDlg(int input)
{
    if (input < 0 || input >= m_info.inputs)
        return;
    CInDataDlg* dlg = OpenSettingsDlg<CInDataDlg>(*this, m_pDlg[m_info.InDataSlot(input)], [this] {
        return new CInDataDlg(*m_pAudio, DialogHostRef(), this);
    });
    if (!dlg)
        return;
    dlg->SelectChannel(input);
    dlg->show();
}

void CModelView::OpenOutDataDlg(int output)
{
    if (output < 0 || output >= m_info.outputs)
        return;
    COutDataDlg* dlg = OpenSettingsDlg<COutDataDlg>(*this, m_pDlg[m_info.OutDataSlot(output)], [this] {
        return new COutDataDlg(*m_pAudio, m_Graph, DialogHostRef(), this);
    });
    if (!dlg)
        return;
    m_Graph.SetMode(kDisplayOutXover);
    dlg->SelectChannel(output);
    dlg->show();
}

CInDataDlg* CModelView::FindInDataDlg(int input) const
{
    return input >= 0 && input < m_info.inputs ? FindDlg<CInDataDlg>(m_pDlg, m_info.InDataSlot(input)) : nullptr;
}

COutDataDlg* CModelView::FindOutDataDlg(int output) const
{
    return output >= 0 && output < m_info.outputs ? FindDlg<COutDataDlg>(m_pDlg, m_info.OutDataSlot(output))
                                                  : nullptr;
}

void CModelView::RefreshInputSourceDialogs()
{
    for (int i = 0; i < m_info.inputs; ++i)
        if (CInDataDlg* dlg = FindInDataDlg(i))
            dlg->UpdateInputSource();
}
