// The form's DataView button: the parameter table of the current program.
#include "app/ModelView.h"

#include "dialogs/DataViewDlg.h"

void CModelView::OnDataView()
{
    CDataViewDlg dlg;
    dlg.m_nModel = m_info.model;
    dlg.m_pAudio = m_pAudio;
    // Sunken while the table is open.
    RunDeviceDialog(m_btnDataView, dlg);
}
