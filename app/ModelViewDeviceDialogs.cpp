// The form's device dialogs: program, channel copy, channel names and
// interface. Each runs modally with its button sunken, and the button rises
// again once the dialog has closed.
#include "app/ModelView.h"

#include "dialogs/CHSetupDlg.h"
#include "dialogs/CopyDlg.h"
#include "dialogs/InterfaceDlg.h"
#include "dialogs/ProgramDlg.h"
#include "model/AudioData.h"

void CModelView::RunDeviceDialog(CStateButton& button, CDialog& dlg)
{
    button.SetState(0);
    dlg.DoModal();
    DeviceDialogDone(button);
}

void CModelView::OnProgram()
{
    CProgramDlg dlg(*this, *m_pAudio, this);
    RunDeviceDialog(m_btnProgram, dlg);
}

void CModelView::OnCopy()
{
    CCopyDlg dlg(*this, m_pAudio->GetModel(), this);
    RunDeviceDialog(m_btnCopy, dlg);
}

void CModelView::OnInterface()
{
    CInterfaceDlg dlg(*this, *m_pAudio, this);
    RunDeviceDialog(m_btnInterface, dlg);
}

void CModelView::OnBoxName()
{
    CCHSetupDlg dlg(*this, *m_pAudio, this);
    RunDeviceDialog(m_btnBoxName, dlg);
}
