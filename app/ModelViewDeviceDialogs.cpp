// The form's device dialogs: program, channel copy, channel names and
// interface. Each runs modally with its button sunken, and the button rises
// again once the dialog has closed.
#include "app/ModelView.h"

#include "dialogs/CHSetupDlg.h"
#include "dialogs/CopyDlg.h"
#include "dialogs/InterfaceDlg.h"
#include "dialogs/ProgramDlg.h"
#include "model/AudioData.h"

void CModelView::OnProgram()
{
    m_btnProgram.SetState(0);
    CProgramDlg dlg(this);
    dlg.m_pView = this;
    dlg.m_pData = m_pAudio;
    dlg.DoModal();
    DeviceDialogDone(m_btnProgram);
}

void CModelView::OnCopy()
{
    m_btnCopy.SetState(0);
    CCopyDlg dlg(this);
    dlg.m_pView = this;
    dlg.m_nModel = m_pAudio->GetModel();
    dlg.DoModal();
    DeviceDialogDone(m_btnCopy);
}

void CModelView::OnInterface()
{
    m_btnInterface.SetState(0);
    CInterfaceDlg dlg(this);
    dlg.m_pView = this;
    dlg.m_pData = m_pAudio;
    dlg.DoModal();
    DeviceDialogDone(m_btnInterface);
}

void CModelView::OnBoxName()
{
    m_btnBoxName.SetState(0);
    CCHSetupDlg dlg(this);
    dlg.m_pView = this;
    dlg.m_pData = m_pAudio;
    dlg.DoModal();
    DeviceDialogDone(m_btnBoxName);
}
