// The form's DataView button: the parameter table of the current program.
#include "app/ModelView.h"

#include "dialogs/DataViewDlg.h"

void CModelView::OnDataView()
{
    CDataViewDlg dlg(m_info.model, *m_pAudio);
    // Sunken while the table is open.
    RunDeviceDialog(m_btnDataView, dlg);
}
