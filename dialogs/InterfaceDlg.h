#pragma once
// The interface dialog (dialog 149, "Interface"): the processor's
// front-panel settings. A temperature or backlight the user picks is stored
// in the form's image and sent at once; OK stores and sends the two display
// lines. The dialog stays open after each change and ends with its close box.
// Only the user's own choices send: loading the values sends nothing.

#include "controls/CharEdit.h"
#include "controls/TransparentStatic.h"
#include "controls/XPStyleButton.h"
#include "frame/Dialog.h"

#include <QComboBox>

class CAudio_Data;
class CDeviceEditHost;

class CInterfaceDlg : public CDialog {
    Q_OBJECT
public:
    static constexpr int IDC_BACKLIGHT = 1435;
    static constexpr int IDC_TEMPERATURE = 1437;
    static constexpr int IDC_TEXT6 = 1095;
    static constexpr int IDC_TEXT7 = 1098;
    static constexpr int IDC_OK = 1392;
    static constexpr int kMaxTemperature = 50;  // degrees Celsius, one item per degree

    // The form that sends the settings and the image that holds them.
    CInterfaceDlg(CDeviceEditHost& host, CAudio_Data& data, QWidget* parent = nullptr);

    void LoadValues();
    void OnTemperatureChange(int index);
    void OnBacklightChange(int index);
    // Button 1392: the display lines into the image and to the device.
    void OnOK() override;
    // The form's system setting of that code (a system command: 0x10 the
    // display lines 5 to 8, 0x14 the backlight, 0x16 the temperature).
    void SendToDevice(int code);

    QComboBox& Backlight() { return m_comboBacklight; }
    QComboBox& Temperature() { return m_comboTemperature; }
    CCharEdit& Text6() { return m_editText6; }
    CCharEdit& Text7() { return m_editText7; }
    CXPStyleButton& OkButton() { return m_btnOK; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    CDeviceEditHost& m_host;
    CAudio_Data& m_data;
    QComboBox m_comboBacklight;
    QComboBox m_comboTemperature;
    CCharEdit m_editText6;
    CCharEdit m_editText7;
    CXPStyleButton m_btnOK;
    CTransparentStatic m_labels[5];
};
