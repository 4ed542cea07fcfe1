/*
 * Lets the user choose between a new device ID and a reconnection, and keeps the mode and both IDs
 * in members that stay readable after the dialog ends. OnInitDialog presets them through
 * FillLists, the connected lambdas follow the user's choices, and OnOK reads the mode once more.
 */
#include "dialogs/DeviceDlg.h"

#include "controls/Theme.h"
#include "dialogs/OfferedIds.h"
#include "dialogs/OkButtonLook.h"
#include "frame/CommandIds.h"
#include "model/DataDefine.h"

CDeviceDlg::CDeviceDlg(int currentId, QWidget* parent)
    : CDialog(kTemplateId, parent),
      m_nCurrentID(currentId),
      m_radChange(nullptr, IDC_CHANGE_ID),
      m_radReconnect(nullptr, IDC_RECONNECT),
      m_lblCurrent(nullptr, IDC_LABEL),
      m_btnOK(nullptr, Wm::IDOK)
{
    Theme::SetDark(this);
    connect(&m_radChange, &CButtonRadio::clicked, this, [this] { ReadMode(); });
    connect(&m_radReconnect, &CButtonRadio::clicked, this, [this] { ReadMode(); });
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so
    // FillLists has to set m_nNewID itself.
    connect(&m_cboNewId, &QComboBox::activated, this, [this] { m_nNewID = m_cboNewId.currentText().toInt(); });
    connect(&m_cboFoundId, &QComboBox::activated, this,
            [this] { m_nReconnectID = m_cboFoundId.currentText().toInt(); });
}

void CDeviceDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Control(IDC_CHANGE_ID, m_radChange);
    dx.Control(IDC_RECONNECT, m_radReconnect);
    dx.Control(IDC_LABEL, m_lblCurrent);
    dx.Control(IDC_NEW_ID, m_cboNewId);
    dx.Control(IDC_FOUND_ID, m_cboFoundId);
    dx.Control(Wm::IDOK, m_btnOK);
}

bool CDeviceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetOkButtonLook(m_btnOK);
    m_nMode = kModeChangeId;
    m_radChange.setChecked(true);
    FillLists();
    return true;
}

void CDeviceDlg::FillLists()
{
    m_cboNewId.clear();
    for (int id = 1; id <= DEVICE_ID_COUNT; ++id)
        m_cboNewId.addItem(QString::number(id));
    // A new ID other than the current one is offered first.
    m_nNewID = m_nCurrentID == 1 ? 2 : 1;
    // IDs count from 1 and list entries from 0: with current ID 1, ID 2 is preset at index 1.
    m_cboNewId.setCurrentIndex(m_nNewID - 1);

    m_lblCurrent.setText(QStringLiteral("Current device ID %1 To:").arg(m_nCurrentID));

    m_nReconnectID = FillOfferedIds(m_cboFoundId);
}

void CDeviceDlg::ReadMode()
{
    m_nMode = m_radReconnect.isChecked() ? kModeReconnect : kModeChangeId;
}

void CDeviceDlg::OnOK()
{
    // A button checked through setChecked emits no clicked, so the mode is taken from the buttons
    // again here.
    ReadMode();
    CDialog::OnOK();
}
