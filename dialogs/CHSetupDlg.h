#pragma once
// The channel names dialog (dialog 103, "Ch Setup"): one name edit per input
// and output the model has, the others hidden with their labels. A name the
// user changed is stored in its channel as soon as its edit loses the focus,
// and the form shows it at once; Enter and Esc only take the focus from the
// edit (so they store the name being typed) and close nothing. The dialog has
// no buttons and ends with its close box, which stores a name still being
// typed first.

#include "controls/CharEdit.h"
#include "controls/TransparentStatic.h"
#include "frame/Dialog.h"

#include <array>

class CAudio_Channel;
class CAudio_Data;
class CDeviceEditHost;

class CCHSetupDlg : public CDialog {
    Q_OBJECT
public:
    static constexpr int kInputs = 4;  // edits of the template, whatever the model
    static constexpr int kOutputs = 8;
    static constexpr int kNameLength = 8;
    static constexpr int IDC_IN_NAME = 1151;   // inputs 1151 + i
    static constexpr int IDC_OUT_NAME = 1155;  // outputs 1155 + i
    static constexpr int IDC_IN_LABEL = 2340;  // "CHA" + i
    static constexpr int IDC_OUT_LABEL = 2344; // "CH1" + i

    // The form that shows the names and the image that holds them.
    CCHSetupDlg(CDeviceEditHost& host, CAudio_Data& data, QWidget* parent = nullptr);
    ~CCHSetupDlg() override;

    void ShowChannelNames();
    void ApplyInName(int input);
    void ApplyOutName(int output);

    CCharEdit& InEdit(int i) { return m_editIn[i]; }
    CCharEdit& OutEdit(int i) { return m_editOut[i]; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool PreTranslateMessage(QEvent* e) override;
    void OnCancel() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The edit's name into the channel when the user changed it.
    static bool TakeName(CCharEdit& edit, CAudio_Channel& channel);
    // Stores every name typed and not yet stored.
    void ApplyModifiedNames();

    CDeviceEditHost& m_host;
    CAudio_Data& m_data;
    int m_nModel = 0;
    std::array<CCharEdit, kInputs> m_editIn;
    std::array<CCharEdit, kOutputs> m_editOut;
    std::array<CTransparentStatic, kInputs> m_labelIn;
    std::array<CTransparentStatic, kOutputs> m_labelOut;
};
