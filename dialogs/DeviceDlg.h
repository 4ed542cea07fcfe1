#pragma once
// The device dialog (template 148, "Device"), offered while connected: give
// the connected processor a new ID, or move the connection to another ID a
// search has found. It only collects the choice; the form carries it out.

#include "controls/ButtonRadio.h"
#include "controls/TransparentStatic.h"
#include "controls/XPStyleButton.h"
#include "frame/Dialog.h"

#include <QComboBox>

class CDeviceDlg : public CDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 148;
    static constexpr int IDC_CHANGE_ID = 2412;
    static constexpr int IDC_RECONNECT = 2413;
    static constexpr int IDC_LABEL = 1804;
    static constexpr int IDC_NEW_ID = 1084;
    static constexpr int IDC_FOUND_ID = 1085;
    // GetMode: give the device a new ID, or reconnect to a found one.
    static constexpr int kModeChangeId = 0;
    static constexpr int kModeReconnect = 1;

    // currentId: the connected device's ID, which the new-ID list leaves out
    // of its first choice.
    explicit CDeviceDlg(int currentId, QWidget* parent = nullptr);

    int GetMode() const { return m_nMode; }
    int GetNewID() const { return m_nNewID; }
    int GetReconnectID() const { return m_nReconnectID; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillLists();
    void ReadMode();

    int m_nCurrentID;

    CButtonRadio m_radChange;
    CButtonRadio m_radReconnect;
    CTransparentStatic m_lblCurrent;
    QComboBox m_cboNewId;
    QComboBox m_cboFoundId;
    CXPStyleButton m_btnOK;
    int m_nMode = kModeChangeId;
    int m_nNewID = 1;
    int m_nReconnectID = 0;
};
