#pragma once
// The output settings dialog (dialog 152): everything of one output but its
// gain, mute, polarity, name and EQ bands: the inputs that feed it, its delay
// in milliseconds, metres and feet, its high-pass and low-pass crossovers
// (frequency, family, slope) and its compressor/limiter (threshold, attack,
// release, clip limit, ratio, limiter or compressor, manual or automatic
// times). It edits the output and its two crossover filters in the form's
// device image through their setters, which mark the changes for the form's
// send service, and shows the output's crossovers on the form's graph.

#include "controls/BitmapSlider.h"
#include "controls/ButtonRadio.h"
#include "controls/FStatic.h"
#include "controls/NumEdit.h"
#include "controls/StateButton.h"
#include "dialogs/ChannelDlg.h"
#include "dialogs/DelayControls.h"

#include <array>

class CAudio_OutData;
class CFilter;

class COutDataDlg : public CChannelDlg {
    Q_OBJECT
public:
    static constexpr int IDD = 152;
    static constexpr int kRoutes = 4;
    static constexpr int kFamilies = 3;  // 0 L__R, 1 Bessel, 2 BTWorth
    enum : int {
        IDC_ROUTE_1 = 2604,
        IDC_DELAY_FADER = 1111,
        IDC_HPF_FREQ = 1100,
        IDC_HPF_FADER = 1121,
        IDC_HPF_SLOPE_FADER = 1619,
        IDC_HPF_SLOPE = 1616,
        IDC_LPF_FREQ = 1115,
        IDC_LPF_FADER = 1122,
        IDC_LPF_SLOPE_FADER = 1625,
        IDC_LPF_SLOPE = 1621,
        IDC_THRESHOLD = 1126,
        IDC_THRESHOLD_FADER = 1129,
        IDC_ATTACK = 1127,
        IDC_ATTACK_FADER = 1130,
        IDC_RELEASE = 1128,
        IDC_RELEASE_FADER = 1131,
        IDC_CLIP = 1135,
        IDC_CLIP_FADER = 1138,
        IDC_RATIO = 1628,
        IDC_RATIO_FADER = 1629,
        IDC_MANUAL = 1341,
        IDC_AUTO = 1342,
        IDC_LIMIT = 1338,
        IDC_COMPRESSOR = 1339,
        IDC_ROUTE_LABEL_1 = 2600,
    };
    // Family buttons of each filter, by family.
    static constexpr std::array<int, kFamilies> kHpfFamilyIds{1617, 1618, 1086};
    static constexpr std::array<int, kFamilies> kLpfFamilyIds{1623, 1624, 1622};
    static constexpr CDelayControls::Ids kDelayIds{{2160, 2161, 2162}, {1610, 1611, 1612}, IDC_DELAY_FADER};

    COutDataDlg(CAudio_Data& data, CFStatic& graph, CChannelDlgHostRef host = {}, QWidget* parent = nullptr);
    ~COutDataDlg() override;

    // Shows output 0 to 7 and puts the graph on its crossovers.
    void SelectChannel(int channel);
    int GetChannel() const { return m_nChannel; }
    // After a drag on the graph: the high-pass or low-pass filter's
    // frequency again (its index in the output's filters); others do nothing.
    void RefreshFilter(int filter);

    // Handlers of the controls' notices.
    void OnRouteButton(int input);
    void OnDelayChange(int unit);
    void OnHpfFreqChange();
    void OnLpfFreqChange();
    void OnThresholdChange();
    void OnAttackChange();
    void OnClipLimitChange();
    void OnLimitMode();
    void OnCompressorMode();
    void OnManual();
    void OnAuto();
    void OnFamilyButton(bool highPass, int family);
    void OnSliderMoving(int id, int pos);
    void OnSliderMoved(int id, int pos) { OnSliderMoving(id, pos); }
    void UpdateReleaseText();
    // A mouse click into the dialog: the graph shows this output's crossovers.
    void OnActivate() override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    int GetSlot() const override;

private:
    // The two crossovers' controls.
    struct CXover {
        CNumEdit m_editFreq;
        CBitmapSlider m_sliderFreq;
        std::array<CStateButton, kFamilies> m_btnFamily;
        CBitmapSlider m_sliderSlope;
        CNumEdit m_editSlope;
    };

    CAudio_OutData* Output() const;
    CFilter* HighPass() const;
    CFilter* LowPass() const;
    CXover& Xover(bool highPass) { return highPass ? m_hpf : m_lpf; }
    void SetupControls();
    void SetupModel();
    void SetupXover(CXover& x, const QColor& raised, const QColor& sunken);
    void ShowRoute(int input, bool routed);
    void ShowXover(CXover& x, const CFilter& filter);
    void ShowFamily(CXover& x, int family);
    void OnFreqSlider(bool highPass);
    void OnSlopeSlider(bool highPass);
    // The attack and release shown: the output's own, or in Auto mode the
    // automatic ones, with their controls disabled.
    void ShowTimes();
    int ShownAttack() const;
    int ShownRelease() const;
    void ApplyAutoTimes();
    void EnableCompressor(bool enable);
    void EnableTimes(bool enable);
    void ReadRadios();
    void ShowRadios();
    void RedrawGraph();
    // Puts the graph on this output's crossovers.
    void ShowOnGraph();

    int m_nChannel = 0;
    // Radio groups: 0 Limit, 1 Compressor; 0 Manual, 1 Auto.
    int m_nCompMode = 0;
    int m_nAuto = 0;
    bool m_bKeepOneRoute = false;

    std::array<CStateButton, kRoutes> m_btnRoute;
    CDelayControls m_delay{kDelayIds};
    CXover m_hpf;
    CXover m_lpf;
    CNumEdit m_editThreshold;
    CBitmapSlider m_sliderThreshold;
    CNumEdit m_editAttack;
    CBitmapSlider m_sliderAttack;
    CNumEdit m_editRelease;
    CBitmapSlider m_sliderRelease;
    CNumEdit m_editClip;
    CBitmapSlider m_sliderClip;
    CNumEdit m_editRatio;
    CBitmapSlider m_sliderRatio;
    CButtonRadio m_radioManual;
    CButtonRadio m_radioAuto;
    CButtonRadio m_radioLimit;
    CButtonRadio m_radioCompressor;
};
