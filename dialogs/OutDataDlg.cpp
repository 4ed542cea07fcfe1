/*
 * Shows one output's routing, delay, crossovers and compressor or limiter, and writes changes
 * straight into its channel and filters. OnInitDialog sets ranges and connects notices, then fits
 * the window to the model; SelectChannel loads an output. Field, button and fader handlers store a
 * value, update the partner control and redraw the graph after a crossover change. m_nCompMode and
 * m_nAuto hold the mode last taken from the output or the radios; the mode handlers compare
 * against them, so they must be kept in step with both.
 */
#include "dialogs/OutDataDlg.h"

#include "dialogs/SettingsFader.h"
#include "model/AudioData.h"
#include "model/CompressorScale.h"
#include "model/Filter.h"
#include "model/ModelValues.h"
#include "model/TextFormat.h"
#include "model/ValueLimits.h"


#include <algorithm>

namespace {

const int kFrames[] = {1107, 1106, 1112, 1114, 1123, 1124, 1125, 1132, 1133, 1134, 1337};
const int kLabels[] = {1609, 1108, 1109, 1110, 1113, 1620, 1119, 1626, 1140, 1141, 1631, 1630, 1632, 1633,
                       COutDataDlg::IDC_ROUTE_LABEL_1, COutDataDlg::IDC_ROUTE_LABEL_1 + 1,
                       COutDataDlg::IDC_ROUTE_LABEL_1 + 2, COutDataDlg::IDC_ROUTE_LABEL_1 + 3};

const QColor kRouteOn(0, 148, 65);
const QColor kRouteOff(255, 0, 0);
const QColor kHpfRaised(119, 196, 238);
const QColor kHpfSunken(14, 123, 164);
const QColor kLpfRaised(235, 156, 162);
const QColor kLpfSunken(219, 115, 26);

constexpr int kFreqSteps = 240;  // the frequency faders' positions

// The release shown relative to the attack, by release code.
struct ReleaseFactor {
    // Opens the release text; the time and "ms)" are added behind it.
    const char* prefix;
    int factor;
};
// Indexed by release code, so it needs one entry for every code from 0 to kMaxRelease. A missing
// entry would be zero-filled and leave a null prefix.
constexpr std::array<ReleaseFactor, ValueLimits::kMaxRelease + 1> kReleaseFactors{{
    {"2X (", 2}, {"4X (", 4}, {"6X (", 6}, {"8X (", 8}, {"16X (", 16}, {"32X (", 32},
}};

}  // namespace

COutDataDlg::COutDataDlg(CAudio_Data& data, CFStatic& graph, CChannelDlgHostRef host, QWidget* parent)
    : CChannelDlg(IDD, false, data, &graph, std::move(host), parent)
{
    AddStatics(kFrames, kLabels);
}

// Blocks notices before the control members are destroyed, which happens after this body.
COutDataDlg::~COutDataDlg()
{
    BlockNotices();
}

void COutDataDlg::DoDataExchange(CDataExchange& dx)
{
    for (int n = 0; n < kRoutes; ++n)
        dx.Control(IDC_ROUTE_1 + n, m_btnRoute[n]);
    m_delay.Bind(dx);
    // Binds the same set of controls for either crossover; only the identifiers differ.
    auto xover = [&dx](CXover& x, int freq, int fader, const std::array<int, kFamilies>& families, int slopeFader,
                       int slope) {
        dx.Control(freq, x.m_editFreq);
        dx.Control(fader, x.m_sliderFreq);
        for (int f = 0; f < kFamilies; ++f)
            dx.Control(families[f], x.m_btnFamily[f]);
        dx.Control(slopeFader, x.m_sliderSlope);
        dx.Control(slope, x.m_editSlope);
    };
    xover(m_hpf, IDC_HPF_FREQ, IDC_HPF_FADER, kHpfFamilyIds, IDC_HPF_SLOPE_FADER, IDC_HPF_SLOPE);
    xover(m_lpf, IDC_LPF_FREQ, IDC_LPF_FADER, kLpfFamilyIds, IDC_LPF_SLOPE_FADER, IDC_LPF_SLOPE);
    dx.Control(IDC_THRESHOLD, m_editThreshold);
    dx.Control(IDC_THRESHOLD_FADER, m_sliderThreshold);
    dx.Control(IDC_ATTACK, m_editAttack);
    dx.Control(IDC_ATTACK_FADER, m_sliderAttack);
    dx.Control(IDC_RELEASE, m_editRelease);
    dx.Control(IDC_RELEASE_FADER, m_sliderRelease);
    dx.Control(IDC_CLIP, m_editClip);
    dx.Control(IDC_CLIP_FADER, m_sliderClip);
    dx.Control(IDC_RATIO, m_editRatio);
    dx.Control(IDC_RATIO_FADER, m_sliderRatio);
    dx.Control(IDC_MANUAL, m_radioManual);
    dx.Control(IDC_AUTO, m_radioAuto);
    dx.Control(IDC_LIMIT, m_radioLimit);
    dx.Control(IDC_COMPRESSOR, m_radioCompressor);
    BindStatics(dx);
}

bool COutDataDlg::OnInitDialog()
{
    CChannelDlg::OnInitDialog();
    SetupControls();
    SetupModel();
    return true;
}

void COutDataDlg::SetupXover(CXover& x, const QColor& raised, const QColor& sunken)
{
    // The crossover is recognised by its address, so x has to be one of the two members and not a
    // copy.
    const bool highPass = &x == &m_hpf;
    x.m_editFreq.SetRange(ValueLimits::kMinFreq, ValueLimits::kMaxFreq);
    x.m_editFreq.SetType(highPass ? NUMTYPE_HPF_FREQ : NUMTYPE_LPF_FREQ);
    SetupSettingsFader(x.m_sliderFreq, kFreqSteps);
    x.m_sliderFreq.SetNotify(false);
    for (int f = 0; f < kFamilies; ++f) {
        x.m_btnFamily[f].SetColors(raised, sunken);
        x.m_btnFamily[f].SetTextColors(Qt::black, Qt::black);
        // Captured by value: both variables are gone by the time a button is clicked.
        connect(&x.m_btnFamily[f], &CStateButton::Command, this, [this, highPass, f] { OnFamilyButton(highPass, f); });
    }
    SetupSettingsFader(x.m_sliderSlope, ValueLimits::kMaxXoverSlope, 164);
    x.m_editSlope.SetRange(0, ValueLimits::kMaxXoverSlope);
    x.m_editSlope.SetType(NUMTYPE_SLOPE);
    // The slope field only displays. It takes no focus, and the slope is changed with its fader.
    x.m_editSlope.setFocusPolicy(Qt::NoFocus);
    connect(&x.m_editFreq, &CNumEdit::Command, this,
            [this, highPass] { highPass ? OnHpfFreqChange() : OnLpfFreqChange(); });
}

void COutDataDlg::SetupControls()
{
    const CModelValues& values = GetModelValues(m_pData->GetModel());
    for (int n = 0; n < kRoutes; ++n) {
        if (values.colourRoutes) {
            m_btnRoute[n].SetColors(kRouteOn, kRouteOff);
            m_btnRoute[n].SetTextColors(Qt::white, Qt::white);
        }
        connect(&m_btnRoute[n], &CStateButton::Command, this, [this, n] { OnRouteButton(n); });
    }

    m_delay.Setup(values.model, m_nTemperature);
    for (int u = 0; u < CDelayControls::kUnits; ++u) {
        connect(&m_delay.m_edit[u], &CNumEdit::Command, this, [this, u] { OnDelayChange(u); });
        connect(&m_delay.m_spin[u], &CNumSpin::Command, this, [this, u] { OnDelayChange(u); });
    }

    SetupXover(m_hpf, kHpfRaised, kHpfSunken);
    SetupXover(m_lpf, kLpfRaised, kLpfSunken);

    m_editThreshold.SetRange(0, values.maxLiveThreshold);
    m_editThreshold.SetStep(CompressorScale::kThresholdStep);
    m_editThreshold.SetOffset(CompressorScale::kThresholdOffset);
    m_editThreshold.SetType(NUMTYPE_SCALED);
    SetupSettingsFader(m_sliderThreshold, values.maxLiveThreshold);
    m_editAttack.SetRange(0, ValueLimits::kMaxAttack);
    m_editAttack.SetType(NUMTYPE_ATTACK);
    SetupSettingsFader(m_sliderAttack, ValueLimits::kMaxAttack);
    m_editRelease.SetRange(0, ValueLimits::kMaxRelease);
    m_editRelease.SetType(NUMTYPE_RELEASE);
    SetupSettingsFader(m_sliderRelease, ValueLimits::kMaxRelease);
    m_editClip.SetRange(0, ValueLimits::kMaxLevel2);
    // The field shows code * step - offset: the base goes in negated.
    m_editClip.SetStep(CompressorScale::kClipStep);
    m_editClip.SetOffset(-CompressorScale::kClipBase);
    m_editClip.SetType(NUMTYPE_SCALED);
    SetupSettingsFader(m_sliderClip, ValueLimits::kMaxLevel2);
    m_editRatio.SetRange(0, ValueLimits::kMaxRatio);
    m_editRatio.SetType(NUMTYPE_RATIO);
    SetupSettingsFader(m_sliderRatio, ValueLimits::kMaxRatio);
    // Release and ratio are also set by fader alone, so their fields stay out of the keyboard's
    // reach.
    for (CNumEdit* display : {&m_editRelease, &m_editRatio})
        display->setFocusPolicy(Qt::NoFocus);

    connect(&m_editThreshold, &CNumEdit::Command, this, &COutDataDlg::OnThresholdChange);
    connect(&m_editAttack, &CNumEdit::Command, this, &COutDataDlg::OnAttackChange);
    connect(&m_editClip, &CNumEdit::Command, this, &COutDataDlg::OnClipLimitChange);
    // A notice from the release field stores nothing; it only writes the composed text again.
    connect(&m_editRelease, &CNumEdit::Command, this, &COutDataDlg::UpdateReleaseText);
    connect(&m_radioLimit, &CButtonRadio::Command, this, &COutDataDlg::OnLimitMode);
    connect(&m_radioCompressor, &CButtonRadio::Command, this, &COutDataDlg::OnCompressorMode);
    connect(&m_radioManual, &CButtonRadio::Command, this, &COutDataDlg::OnManual);
    connect(&m_radioAuto, &CButtonRadio::Command, this, &COutDataDlg::OnAuto);
    // All ten faders report to one handler, which picks the value by identifier.
    for (CBitmapSlider* fader : {&m_delay.m_fader, &m_hpf.m_sliderFreq, &m_lpf.m_sliderFreq, &m_sliderThreshold,
                                 &m_sliderAttack, &m_sliderRelease, &m_sliderClip, &m_hpf.m_sliderSlope,
                                 &m_lpf.m_sliderSlope, &m_sliderRatio}) {
        fader->Enable(true);
        connect(fader, &CBitmapSlider::BitmapSliderMoving, this, &COutDataDlg::OnSliderMoving);
        connect(fader, &CBitmapSlider::BitmapSliderMoved, this, &COutDataDlg::OnSliderMoved);
    }
    SetupStatics();
}

// With two inputs, for example, the buttons and labels numbered 2 and 3 are hidden, and the window
// then takes the model's width.
void COutDataDlg::SetupModel()
{
    const CModelValues& values = GetModelValues(m_pData->GetModel());
    m_bKeepOneRoute = values.keepsOneRoute;
    // Inputs the model lacks have no routing button.
    for (int n = values.inputs; n < kRoutes; ++n) {
        m_btnRoute[n].hide();
        GetDlgItem(IDC_ROUTE_LABEL_1 + n)->hide();
    }
    PlaceWindow(values.outSettingsWidth);
}

// Returns -1 when there is no host to ask.
int COutDataDlg::GetSlot() const
{
    const CChannelDlgHost* host = GetHost();
    return host ? host->OutDataSlot(m_nChannel) : -1;
}

// Looked up at each call, so handlers follow m_nChannel. They use the result without a null test,
// relying on SelectChannel to accept only outputs that exist.
CAudio_OutData* COutDataDlg::Output() const
{
    return m_pData->GetOutData(m_nChannel);
}

CFilter* COutDataDlg::HighPass() const
{
    return Output()->GetHighPass();
}

CFilter* COutDataDlg::LowPass() const
{
    return Output()->GetLowPass();
}

// The dialog can be without a graph; there is then nothing to redraw.
void COutDataDlg::RedrawGraph()
{
    if (m_pCurve)
        m_pCurve->DrawGraph();
}

// An output that does not exist is refused before anything changes. From then on the order
// matters: m_nChannel is set first, because ShowOnGraph, Output and the two filter lookups all
// read it.
void COutDataDlg::SelectChannel(int channel)
{
    if (!m_pData->GetOutData(channel))
        return;
    m_nChannel = channel;
    setWindowTitle(QStringLiteral("Out%1").arg(channel + 1));
    ShowOnGraph();
    CAudio_OutData& out = *Output();

    // Each bit of the route is one input: a route of 5 shows inputs 0 and 2 as ON and the others
    // as OFF.
    for (int n = 0; n < kRoutes; ++n)
        ShowRoute(n, (out.GetRoute() >> n) & 1);
    // The stored delay is limited before it becomes an int, so a very large value shows as the
    // maximum and not as a negative number.
    m_delay.Show(static_cast<int>(std::min<unsigned>(out.GetDelay(), m_delay.GetMax())));
    ShowXover(m_hpf, *HighPass());
    ShowXover(m_lpf, *LowPass());

    // Values outside the range are limited for display only and stay as stored. The fader runs
    // from the maximum down: with a maximum of 200, threshold 50 stands at position 150.
    const int threshold = std::clamp(out.GetThreshold(), 0, m_sliderThreshold.GetRangeMax());
    m_editThreshold.SetValue(threshold);
    m_sliderThreshold.SetPos(m_sliderThreshold.GetRangeMax() - threshold);
    const int clip = std::clamp(out.GetLevel2(), 0, ValueLimits::kMaxLevel2);
    m_editClip.SetValue(clip);
    m_sliderClip.SetPos(ValueLimits::kMaxLevel2 - clip);
    const int ratio = std::clamp(out.GetRatio(), 0, ValueLimits::kMaxRatio);
    m_editRatio.SetValue(ratio);
    m_sliderRatio.SetPos(ValueLimits::kMaxRatio - ratio);

    // Any non-zero flag counts as 1, because the code below and the handlers compare with exactly
    // 0 and 1.
    m_nCompMode = out.GetCompMode() != 0 ? 1 : 0;
    m_nAuto = out.GetAuto() != 0 ? 1 : 0;
    // A limiter never runs with automatic times: the one change made here.
    if (m_nCompMode == 0 && m_nAuto == 1) {
        m_nAuto = 0;
        out.SetAuto(0);
    }
    // Follows the correction above, since ShowTimes and ShowRadios choose by m_nAuto and would
    // otherwise show the automatic times for a limiter.
    EnableCompressor(m_nCompMode == 1);
    ShowTimes();
    ShowRadios();
}

void COutDataDlg::ShowRoute(int input, bool routed)
{
    m_btnRoute[input].SetState(routed ? 1 : 0);
    m_btnRoute[input].setText(routed ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

// The frequency fader takes the frequency itself, while the slope fader takes the maximum less the
// slope code.
void COutDataDlg::ShowXover(CXover& x, const CFilter& filter)
{
    x.m_editFreq.SetValue(filter.GetFreq());
    x.m_sliderFreq.SetFreqPos(filter.GetFreq());
    const int slope = std::clamp(filter.GetSlope(), 0, ValueLimits::kMaxXoverSlope);
    x.m_editSlope.SetValue(slope);
    x.m_sliderSlope.SetPos(ValueLimits::kMaxXoverSlope - slope);
    ShowFamily(x, filter.GetFamily());
}

// State 0 marks the selected family and 1 the others, the reverse of the routing buttons, where 1
// means on. A family number that matches no button leaves all three in state 1.
void COutDataDlg::ShowFamily(CXover& x, int family)
{
    for (int f = 0; f < kFamilies; ++f)
        x.m_btnFamily[f].SetState(f == family ? 0 : 1);
}

// Covers what only the compressor uses. The threshold stays available in both modes, and the
// attack and release have their own switch in EnableTimes.
void COutDataDlg::EnableCompressor(bool enable)
{
    m_editClip.setEnabled(enable);
    m_sliderClip.Enable(enable);
    m_editRatio.setEnabled(enable);
    m_sliderRatio.Enable(enable);
    m_radioManual.setEnabled(enable);
    m_radioAuto.setEnabled(enable);
}

void COutDataDlg::EnableTimes(bool enable)
{
    m_editAttack.setEnabled(enable);
    m_sliderAttack.Enable(enable);
    m_editRelease.setEnabled(enable);
    m_sliderRelease.Enable(enable);
}

// In Auto mode the output works out the attack; in Manual mode its own stored one is shown. The
// clamp keeps the code inside the field's range.
int COutDataDlg::ShownAttack() const
{
    const int attack = m_nAuto == 1 ? Output()->GetAutoAttack() : Output()->GetAttack();
    return std::clamp(attack, 0, ValueLimits::kMaxAttack);
}

// The clamp also guards the table of release factors, which UpdateReleaseText indexes with this
// result.
int COutDataDlg::ShownRelease() const
{
    const int release = m_nAuto == 1 ? CompressorScale::kAutoRelease : int(Output()->GetRelease());
    return std::clamp(release, 0, ValueLimits::kMaxRelease);
}

// In Auto mode the times can be seen but not changed. The release fader is not set here because
// UpdateReleaseText moves it.
void COutDataDlg::ShowTimes()
{
    EnableTimes(m_nAuto != 1);
    const int attack = ShownAttack();
    m_editAttack.SetValue(attack);
    m_sliderAttack.SetPos(ValueLimits::kMaxAttack - attack);
    // Must come before UpdateReleaseText, which replaces the field's text with the factor and the
    // time.
    m_editRelease.SetValue(ShownRelease());
    UpdateReleaseText();
}

// Used after the high-pass frequency has changed; a low-pass change does not call it. In Manual
// mode it does nothing, as the stored times are already on show.
void COutDataDlg::ApplyAutoTimes()
{
    // Shown only: in Auto mode the output keeps its own attack and release.
    if (m_nAuto == 1)
        ShowTimes();
}

// Overwrites both mode members, so a handler that needs the previous mode has to test it before
// this call.
void COutDataDlg::ReadRadios()
{
    m_nCompMode = m_radioCompressor.isChecked() ? 1 : 0;
    m_nAuto = m_radioAuto.isChecked() ? 1 : 0;
}

// The reverse of ReadRadios: the members decide and the radios follow.
void COutDataDlg::ShowRadios()
{
    m_radioLimit.setChecked(m_nCompMode == 0);
    m_radioCompressor.setChecked(m_nCompMode == 1);
    m_radioManual.setChecked(m_nAuto == 0);
    m_radioAuto.setChecked(m_nAuto == 1);
}

// The release is a multiple of the attack, so this has to run after a change of either one.
void COutDataDlg::UpdateReleaseText()
{
    // From the codes shown (in Auto mode the automatic ones), never from a
    // field's text, which may be half typed or read "Out of Range".
    const int attack = ShownAttack();
    const int release = ShownRelease();
    const ReleaseFactor& r = kReleaseFactors[release];
    std::string time;
    if (attack <= CompressorScale::kLastTenthAttack) {
        // Short attacks are calculated in tenths of a millisecond to keep one decimal without
        // floating point. An attack of 3 tenths with factor 16 gives 48, split into 4 and 8, and
        // the field reads "16X (4.8ms)".
        const int tenths = CompressorScale::AttackTenthsMs(attack) * r.factor;
        time = FormatText("%d.%d", tenths / 10, tenths % 10);
    } else {
        // Longer attacks are whole milliseconds: 10 ms with factor 4 reads "4X (40ms)".
        time = FormatText("%d", CompressorScale::AttackWholeMs(attack) * r.factor);
    }
    m_editRelease.setText(QString::fromStdString(r.prefix + time + "ms)"));
    m_editRelease.RedrawFrame();
    m_sliderRelease.SetPos(ValueLimits::kMaxRelease - release);
}

// Shows a crossover frequency that was changed outside this dialog's controls. It writes nothing
// to the filter, and an index that is neither crossover is ignored. Slope and family are left as
// shown.
void COutDataDlg::RefreshFilter(int filter)
{
    const CAudio_OutData& out = *Output();
    if (filter != out.GetHighPassIndex() && filter != out.GetLowPassIndex())
        return;
    const bool highPass = filter == out.GetHighPassIndex();
    const int freq = (highPass ? HighPass() : LowPass())->GetFreq();
    CXover& x = Xover(highPass);
    x.m_editFreq.SetValue(freq);
    x.m_sliderFreq.SetFreqPos(freq);
    if (highPass)
        ApplyAutoTimes();
}

void COutDataDlg::OnRouteButton(int input)
{
    if (input < 0 || input >= kRoutes)
        return;
    CAudio_OutData& out = *Output();
    // The button's state at the time of the notice is the wanted one; the image still holds the
    // old route.
    const bool routed = m_btnRoute[input].GetState() == 1;
    const auto bit = static_cast<std::uint8_t>(1u << input);
    // Only this input's bit changes. With route 5, switching input 2 off clears bit 4 and leaves
    // 1; switching input 1 on gives 7. The cast brings the int result back to one byte.
    const auto route = static_cast<std::uint8_t>(routed ? out.GetRoute() | bit : out.GetRoute() & ~bit);
    // The smaller models never leave an output fed by no input.
    if (!routed && route == 0 && m_bKeepOneRoute) {
        // Puts the button back to ON and leaves the image untouched, so the last route stays in
        // force.
        ShowRoute(input, true);
        return;
    }
    out.SetRoute(route);
    // Also rewrites the caption, which has to match the button's new state.
    ShowRoute(input, routed);
}

void COutDataDlg::OnDelayChange(int unit)
{
    if (unit < 0 || unit >= CDelayControls::kUnits)
        return;
    Output()->SetDelay(static_cast<unsigned>(m_delay.FromUnit(unit)));
}

void COutDataDlg::OnHpfFreqChange()
{
    int f = m_hpf.m_editFreq.GetValue();
    // The high-pass never stands above the low-pass.
    if (LowPass()->GetFreq() < f) {
        f = LowPass()->GetFreq();
        // The field is corrected too: with the low-pass at 2000, an entry of 3000 is stored and
        // shown as 2000.
        m_hpf.m_editFreq.SetValue(f);
    }
    HighPass()->SetFreq(f);
    m_hpf.m_sliderFreq.SetFreqPos(f);
    // Needs the new frequency in the filter first, since the times shown are asked from the
    // output.
    ApplyAutoTimes();
    RedrawGraph();
}

// The mirror of the high-pass rule: an entry below the high-pass frequency is raised to it. The
// automatic times are not refreshed here.
void COutDataDlg::OnLpfFreqChange()
{
    int f = m_lpf.m_editFreq.GetValue();
    if (f < HighPass()->GetFreq()) {
        f = HighPass()->GetFreq();
        m_lpf.m_editFreq.SetValue(f);
    }
    LowPass()->SetFreq(f);
    m_lpf.m_sliderFreq.SetFreqPos(f);
    RedrawGraph();
}

void COutDataDlg::OnFreqSlider(bool highPass)
{
    CXover& x = Xover(highPass);
    int f = x.m_sliderFreq.GetFreqPos();
    // A movement that still gives the frequency in the field changes nothing, so the filter is not
    // written and the graph not redrawn.
    if (f == x.m_editFreq.GetValue())
        return;
    // The frequency being moved stops at the other filter's.
    if (highPass)
        f = std::min(f, m_lpf.m_editFreq.GetValue());
    else
        f = std::max(f, m_hpf.m_editFreq.GetValue());
    x.m_editFreq.SetValue(f);
    // Sets the fader back to the limited value. Dragging the high-pass to 5000 with the low-pass
    // field at 3000 leaves field, fader and filter at 3000.
    x.m_sliderFreq.SetFreqPos(f);
    (highPass ? HighPass() : LowPass())->SetFreq(f);
    if (highPass)
        ApplyAutoTimes();
    RedrawGraph();
}

// The fader's top position is slope 0 and position 0 is the steepest code, as ShowXover places it.
void COutDataDlg::OnSlopeSlider(bool highPass)
{
    CXover& x = Xover(highPass);
    const int slope = std::clamp(ValueLimits::kMaxXoverSlope - x.m_sliderSlope.GetPos(), 0, ValueLimits::kMaxXoverSlope);
    (highPass ? HighPass() : LowPass())->SetSlope(slope);
    x.m_editSlope.SetValue(slope);
    RedrawGraph();
}

void COutDataDlg::OnFamilyButton(bool highPass, int family)
{
    CXover& x = Xover(highPass);
    CFilter& filter = *(highPass ? HighPass() : LowPass());
    // The three buttons act as one radio group: the selected one stays down.
    if (family != filter.GetFamily()) {
        // Stored and redrawn only when the family differs, so a click on the selected button does
        // not write to the filter.
        filter.SetFamily(family);
        RedrawGraph();
    }
    // Runs in either case, with the family read back from the filter, so the clicked button cannot
    // keep a state that disagrees with it.
    ShowFamily(x, filter.GetFamily());
}

void COutDataDlg::OnThresholdChange()
{
    const int t = m_editThreshold.GetValue();
    Output()->SetThreshold(t);
    // The maximum is asked from the fader because it depends on the model; the attack and clip
    // faders use fixed limits.
    m_sliderThreshold.SetPos(m_sliderThreshold.GetRangeMax() - t);
}

void COutDataDlg::OnAttackChange()
{
    const int a = m_editAttack.GetValue();
    Output()->SetAttack(static_cast<std::uint8_t>(a));
    m_sliderAttack.SetPos(ValueLimits::kMaxAttack - a);
    // The release time shown is a multiple of the attack and would be out of date without this.
    UpdateReleaseText();
}

// The clip limit is the output's Level2 value, the same one the clip fader stores.
void COutDataDlg::OnClipLimitChange()
{
    const int c = m_editClip.GetValue();
    Output()->SetLevel2(c);
    m_sliderClip.SetPos(ValueLimits::kMaxLevel2 - c);
}

// The position passed in is not used; each value is read from its fader. An identifier that is not
// listed changes nothing.
void COutDataDlg::OnSliderMoving(int id, int)
{
    // Each value is its fader's maximum less the fader's position.
    auto value = [](const CBitmapSlider& fader) {
        return std::clamp(fader.GetRangeMax() - fader.GetPos(), 0, fader.GetRangeMax());
    };
    CAudio_OutData& out = *Output();
    switch (id) {
    case IDC_DELAY_FADER:
        out.SetDelay(static_cast<unsigned>(m_delay.FromFader()));
        break;
    case IDC_HPF_FADER:
    case IDC_LPF_FADER:
        // Both frequency faders come here, and the comparison tells OnFreqSlider which crossover
        // moved.
        OnFreqSlider(id == IDC_HPF_FADER);
        break;
    case IDC_HPF_SLOPE_FADER:
    case IDC_LPF_SLOPE_FADER:
        OnSlopeSlider(id == IDC_HPF_SLOPE_FADER);
        break;
    case IDC_THRESHOLD_FADER: {
        const int t = value(m_sliderThreshold);
        out.SetThreshold(t);
        m_editThreshold.SetValue(t);
        break;
    }
    case IDC_ATTACK_FADER: {
        const int a = value(m_sliderAttack);
        out.SetAttack(static_cast<std::uint8_t>(a));
        m_editAttack.SetValue(a);
        UpdateReleaseText();
        break;
    }
    case IDC_RELEASE_FADER: {
        const int r = value(m_sliderRelease);
        m_editRelease.SetValue(r);
        // Stored before the text is composed, because UpdateReleaseText reads the release from the
        // output and would show the previous one.
        out.SetRelease(static_cast<std::uint8_t>(r));
        UpdateReleaseText();
        break;
    }
    case IDC_CLIP_FADER: {
        const int c = value(m_sliderClip);
        out.SetLevel2(c);
        m_editClip.SetValue(c);
        break;
    }
    case IDC_RATIO_FADER: {
        const int q = value(m_sliderRatio);
        m_editRatio.SetValue(q);
        out.SetRatio(q);
        break;
    }
    default:
        break;
    }
}

// The test uses the mode from before the click, so it has to come ahead of ReadRadios. A click on
// Limit while the limiter is already active therefore does nothing.
void COutDataDlg::OnLimitMode()
{
    if (m_nCompMode != 1)
        return;
    ReadRadios();
    CAudio_OutData& out = *Output();
    out.SetCompMode(0);
    EnableCompressor(false);
    m_sliderClip.SetPos(ValueLimits::kMaxLevel2 - std::clamp(out.GetLevel2(), 0, ValueLimits::kMaxLevel2));
    // A limiter runs with the output's own times.
    if (out.GetAuto() != 0) {
        // ReadRadios may just have set this to 1 from the Auto radio. It is cleared before
        // ShowTimes and ShowRadios, which both choose by it.
        m_nAuto = 0;
        out.SetAuto(0);
        ShowTimes();
        ShowRadios();
    }
}

// The opposite change: it acts only when the limiter was active, and frees the clip, ratio, Manual
// and Auto controls. The Auto flag is not touched, so the times on show remain valid.
void COutDataDlg::OnCompressorMode()
{
    if (m_nCompMode != 0)
        return;
    ReadRadios();
    CAudio_OutData& out = *Output();
    out.SetCompMode(1);
    EnableCompressor(true);
    m_sliderClip.SetPos(ValueLimits::kMaxLevel2 - std::clamp(out.GetLevel2(), 0, ValueLimits::kMaxLevel2));
}

// Unlike OnManual, this reads the radios first and compares them with the output's flag, so a
// click that changes nothing is not stored again.
void COutDataDlg::OnAuto()
{
    ReadRadios();
    CAudio_OutData& out = *Output();
    if ((out.GetAuto() != 0 ? 1 : 0) == m_nAuto)
        return;
    out.SetAuto(m_nAuto);
    ShowTimes();
}

// The test needs the previous mode and stands before ReadRadios. Auto mode never overwrote the
// output's own attack and release, so ShowTimes can bring them straight back.
void COutDataDlg::OnManual()
{
    if (m_nAuto != 1)
        return;
    ReadRadios();
    Output()->SetAuto(0);
    ShowTimes();
}

void COutDataDlg::OnActivate()
{
    // A click into the dialog puts the graph back on this output's crossovers.
    ShowOnGraph();
}

// Shared by SelectChannel and OnActivate. It passes on m_nChannel, which must already name the
// output to show; without a graph it does nothing.
void COutDataDlg::ShowOnGraph()
{
    if (m_pCurve) {
        m_pCurve->SetOutChannel(m_nChannel);
        m_pCurve->SetMode(kDisplayOutXover);
    }
}
