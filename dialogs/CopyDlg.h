#pragma once
// The channel copy dialog (dialog 243, "Copy"): copies every setting of one
// input onto another input, or of one output onto another output. The form
// does the copying, sending and refreshing; OK closes the dialog whether or
// not source and target differ.

#include "controls/ButtonRadio.h"
#include "controls/SxGroupBox.h"
#include "controls/TransparentStatic.h"
#include "controls/XPStyleButton.h"
#include "frame/Dialog.h"

#include <QComboBox>

class CDeviceEditHost;

class CCopyDlg : public CDialog {
    Q_OBJECT
public:
    static constexpr int IDC_COPY_IN = 1141;
    static constexpr int IDC_COPY_OUT = 1142;
    static constexpr int IDC_IN_SOURCE = 1131;
    static constexpr int IDC_OUT_SOURCE = 1132;
    static constexpr int IDC_IN_TARGET = 1133;
    static constexpr int IDC_OUT_TARGET = 1134;

    // The lists hold the channels of the model (a model code).
    CCopyDlg(CDeviceEditHost& host, int model, QWidget* parent = nullptr);

    void OnOK() override;

    // 0 copies an input, 1 an output.
    int GetKind() const { return m_nKind; }
    QComboBox& InSource() { return m_comboInSource; }
    QComboBox& InTarget() { return m_comboInTarget; }
    QComboBox& OutSource() { return m_comboOutSource; }
    QComboBox& OutTarget() { return m_comboOutTarget; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    CDeviceEditHost& m_host;
    int m_nModel;
    int m_nKind = 0;
    int m_nInSource = 0;
    int m_nInTarget = 1;
    int m_nOutSource = 0;
    int m_nOutTarget = 1;

    CButtonRadio m_radioIn;
    CButtonRadio m_radioOut;
    CSxGroupBox m_grpIn;
    CSxGroupBox m_grpOut;
    CTransparentStatic m_labels[4];
    QComboBox m_comboInSource;
    QComboBox m_comboInTarget;
    QComboBox m_comboOutSource;
    QComboBox m_comboOutTarget;
    CXPStyleButton m_btnOK;
};
