#pragma once
// The program dialog (dialog 147, "Program"). The upper half lists the
// processor's 30 stored programs from the form's name table and stores the
// form's settings into one of them under a name, or recalls one into the
// current program; the lower half stores or recalls one program or all 30 as
// files on the PC. The form carries out every transfer; the dialog only
// collects the choice, stays open after each action and ends with its close
// box.

#include "controls/ButtonRadio.h"
#include "controls/CharEdit.h"
#include "controls/ReportList.h"
#include "controls/SxGroupBox.h"
#include "controls/TransparentStatic.h"
#include "controls/XPStyleButton.h"
#include "frame/Dialog.h"

#include <string>

class CAudio_Data;
class CProgramHost;

class CProgramDlg : public CDialog {
    Q_OBJECT
public:
    static constexpr int IDC_RECALL_DEVICE = 1384;
    static constexpr int IDC_STORE_DEVICE = 1385;
    static constexpr int IDC_NAME = 1390;
    static constexpr int IDC_NUMBER = 1391;
    static constexpr int IDC_LIST = 1097;
    static constexpr int IDC_DEVICE_OK = 1389;
    static constexpr int IDC_PC_OK = 1388;
    static constexpr int IDC_PC_MODE = 2408;  // radios 2408 to 2411, PC modes 0 to 3
    static constexpr int kPrograms = 30;
    static constexpr int kNameLength = 8;
    // Device modes.
    static constexpr int kRecall = 0;
    static constexpr int kStore = 1;
    // PC modes.
    static constexpr int kSaveProgram = 0;
    static constexpr int kLoadProgram = 1;
    static constexpr int kSendProgramsFromFile = 2;
    static constexpr int kReadAllPrograms = 3;

    // The form's program role and the image whose name a store sets.
    CProgramDlg(CProgramHost& host, CAudio_Data& data, QWidget* parent = nullptr);

    void FillProgramList();
    void ShowSelectedProgram();
    void OnClickProgramList();
    void OnRecallFromDevice();
    void OnStoreToDevice();
    void OnDeviceOK();
    void OnPcOK();

    int GetSelectedProgram() const { return m_nSelected; }
    QTableWidget& List() { return m_list; }
    CCharEdit& NameEdit() { return m_editName; }
    CTransparentStatic& NumberLabel() { return m_staticNumber; }
    CButtonRadio& PcRadio(int mode) { return m_radioPc[mode]; }
    CButtonRadio& DeviceRadio(int mode) { return mode == kStore ? m_radioStore : m_radioRecall; }
    CXPStyleButton& DeviceOK() { return m_btnDeviceOK; }
    CXPStyleButton& PcOK() { return m_btnPcOK; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    // The controls' state into the members, as data exchange reads them.
    void ReadControls();
    // The list's selected row into the number, the name and the program OK
    // acts on; false when no row is selected.
    bool TakeListSelection();
    const std::string& TableName(int program) const;

    CProgramHost& m_host;
    CAudio_Data& m_data;
    int m_nSelected = 1;
    QString m_strName;
    int m_nDeviceMode = kRecall;
    int m_nPcMode = kSaveProgram;

    CSxGroupBox m_grpDevice;
    CSxGroupBox m_grpPc;
    CButtonRadio m_radioRecall;
    CButtonRadio m_radioStore;
    CButtonRadio m_radioPc[4];
    CCharEdit m_editName;
    CTransparentStatic m_staticNumber;
    CReportList m_list;
    CXPStyleButton m_btnDeviceOK;
    CXPStyleButton m_btnPcOK;
};
