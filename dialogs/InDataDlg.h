#pragma once
// The input settings dialog (dialog 150): one input's delay in milliseconds,
// metres and feet with its fader, its noise gate (on or off, threshold with a
// fader) and the device's input source, analog or digital. It edits the
// form's device image through the channel setters, which mark the changes
// for the form's send service; only the input source goes to the form at
// once (ApplyInputSource).

#include "controls/BitmapSlider.h"
#include "controls/ButtonRadio.h"
#include "controls/NumEdit.h"
#include "controls/XPStyleButton.h"
#include "dialogs/ChannelDlg.h"
#include "dialogs/DelayControls.h"

#include <array>

class CAudio_InData;

class CInDataDlg : public CChannelDlg {
    Q_OBJECT
public:
    static constexpr int IDD = 150;
    enum : int {
        IDC_DELAY_FADER = 1317,
        IDC_THRESHOLD = 1316,
        IDC_THRESHOLD_FADER = 1318,
        IDC_GATE_OFF = 1319,
        IDC_GATE_ON = 1320,
        IDC_ANALOG = 1321,
        IDC_DIGITAL = 1322,
        IDC_NARROW_GATE_FRAME = 1810,
        IDC_DELAY_FRAME = 1310,
        IDC_INPUT_FRAME = 1137,
        IDC_CH_A = 2130,
    };
    static constexpr CDelayControls::Ids kDelayIds{{1313, 1314, 1315}, {1613, 1614, 1615}, IDC_DELAY_FADER};

    explicit CInDataDlg(CAudio_Data& data, CChannelDlgHostRef host = {}, QWidget* parent = nullptr);
    ~CInDataDlg() override;

    // Shows input 0 to 3.
    void SelectChannel(int channel);
    int GetChannel() const { return m_nChannel; }
    // The source radios again from the image (after a change elsewhere).
    void UpdateInputSource();

    // Handlers of the controls' notices.
    void OnDelayChange(int unit);
    void OnSliderMoving(int id, int pos);
    void OnSliderMoved(int id, int pos) { OnSliderMoving(id, pos); }
    void OnThresholdChange();
    void OnGateDisable() { OnGate(); }
    void OnGateEnable() { OnGate(); }
    void OnSourceAnalog() { OnSource(); }
    void OnSourceDigital() { OnSource(); }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    int GetSlot() const override;
    // In a window cut so narrow that the input frame reaches its right border,
    // the frame keeps the margin the frames have at the left.
    void KeepInputFrameInside();

private:
    CAudio_InData* Input() const;
    void OnGate();
    void OnSource();
    void EnableThreshold(bool enable);
    void ShowThreshold(int threshold);

    int m_nChannel = 0;
    int m_nThresholdMax = 0;

    CDelayControls m_delay{kDelayIds};
    CNumEdit m_editThreshold;
    CBitmapSlider m_sliderThreshold;
    CButtonRadio m_radioGateOff;
    CButtonRadio m_radioGateOn;
    CButtonRadio m_radioAnalog;
    CButtonRadio m_radioDigital;
    std::array<CXPStyleButton, 4> m_btnChannel;
    QPointer<CXPStyleButton> m_pCurrentButton;
};
