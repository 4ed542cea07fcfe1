/*
 * Shows one input's delay, noise gate and input source in controls and writes the user's changes
 * back to the device image. OnInitDialog gives the controls their ranges and connects their
 * notices, and SelectChannel then loads one input's values. Each handler looks the input up again
 * through m_nChannel, stores the new value and moves the partner control, so a field and its fader
 * stay in step. The threshold fader runs backwards: its position is the maximum less the code.
 */
#include "dialogs/InDataDlg.h"

#include "dialogs/SettingsFader.h"
#include "model/AudioData.h"
#include "model/ModelValues.h"

#include <algorithm>

namespace {

const int kFrames[] = {CInDataDlg::IDC_DELAY_FRAME, 1311, 1312, CInDataDlg::IDC_INPUT_FRAME,
                       CInDataDlg::IDC_NARROW_GATE_FRAME};
const int kLabels[] = {1400, 1401, 1402, 1108, 1404, 1586, 1587, 1588, 1589, 1403};
// What the models without a gate switch do not show: the radios, their
// labels and the wide gate frames; the narrow frame stands in for them.
const int kGateSwitchControls[] = {CInDataDlg::IDC_GATE_OFF, CInDataDlg::IDC_GATE_ON, 1586, 1587, 1311, 1312};

const QColor kChannelSelected(255, 0, 0);
const QColor kChannelUnselected(128, 128, 128);

// Threshold codes show as dBu: code - 120.
constexpr double kThresholdOffset = 120.0;

}  // namespace

CInDataDlg::CInDataDlg(CAudio_Data& data, CChannelDlgHostRef host, QWidget* parent)
    : CChannelDlg(IDD, true, data, nullptr, std::move(host), parent)
{
    AddStatics(kFrames, kLabels);
}

// The control members are destroyed only after this body has run, so notices are blocked while all
// of them still exist.
CInDataDlg::~CInDataDlg()
{
    BlockNotices();
}

void CInDataDlg::DoDataExchange(CDataExchange& dx)
{
    m_delay.Bind(dx);
    dx.Control(IDC_THRESHOLD, m_editThreshold);
    dx.Control(IDC_THRESHOLD_FADER, m_sliderThreshold);
    dx.Control(IDC_GATE_OFF, m_radioGateOff);
    dx.Control(IDC_GATE_ON, m_radioGateOn);
    dx.Control(IDC_ANALOG, m_radioAnalog);
    dx.Control(IDC_DIGITAL, m_radioDigital);
    // The four channel buttons have consecutive identifiers, 2130 to 2133.
    for (int i = 0; i < static_cast<int>(m_btnChannel.size()); ++i)
        dx.Control(IDC_CH_A + i, m_btnChannel[i]);
    BindStatics(dx);
}

bool CInDataDlg::OnInitDialog()
{
    CChannelDlg::OnInitDialog();
    const CModelValues& values = GetModelValues(m_pData->GetModel());

    for (int i = 0; i < static_cast<int>(m_btnChannel.size()); ++i) {
        m_btnChannel[i].SetColors(kChannelSelected, kChannelUnselected);
        m_btnChannel[i].SetSelected(0);
        m_btnChannel[i].hide();
        // The lambda copies i, so each button keeps its own channel number after the loop has
        // ended.
        connect(&m_btnChannel[i], &CXPStyleButton::Command, this, [this, i] { SelectChannel(i); });
    }

    // Must be set before a threshold is shown or read from the fader: it is the upper limit in
    // both clamps, and its starting value 0 would turn every code into 0.
    m_nThresholdMax = values.gateThresholdMax;
    SetupSettingsFader(m_sliderThreshold, m_nThresholdMax);
    m_editThreshold.SetRange(0, m_nThresholdMax);
    // With this offset and a step of 1, code 0 reads -120 and code 60 reads -60.
    m_editThreshold.SetOffset(kThresholdOffset);
    m_editThreshold.SetStep(1.0);
    m_editThreshold.SetType(NUMTYPE_SCALED);
    SetupStatics();

    m_delay.Setup(values.model, m_nTemperature);
    for (int u = 0; u < CDelayControls::kUnits; ++u) {
        connect(&m_delay.m_edit[u], &CNumEdit::Command, this, [this, u] { OnDelayChange(u); });
        connect(&m_delay.m_spin[u], &CNumSpin::Command, this, [this, u] { OnDelayChange(u); });
    }
    // Both faders share one pair of handlers, which tell them apart by identifier. The moved
    // notice runs the moving handler again, so the end position is stored as well.
    for (CBitmapSlider* fader : {&m_delay.m_fader, &m_sliderThreshold}) {
        connect(fader, &CBitmapSlider::BitmapSliderMoving, this, &CInDataDlg::OnSliderMoving);
        connect(fader, &CBitmapSlider::BitmapSliderMoved, this, &CInDataDlg::OnSliderMoved);
    }
    connect(&m_editThreshold, &CNumEdit::Command, this, &CInDataDlg::OnThresholdChange);
    connect(&m_radioGateOff, &CButtonRadio::Command, this, &CInDataDlg::OnGateDisable);
    connect(&m_radioGateOn, &CButtonRadio::Command, this, &CInDataDlg::OnGateEnable);
    connect(&m_radioAnalog, &CButtonRadio::Command, this, &CInDataDlg::OnSourceAnalog);
    connect(&m_radioDigital, &CButtonRadio::Command, this, &CInDataDlg::OnSourceDigital);

    if (values.gateSwitch) {
        GetDlgItem(IDC_NARROW_GATE_FRAME)->hide();
        PlaceWindow();
    } else {
        for (int id : kGateSwitchControls)
            if (QWidget* w = GetDlgItem(id))
                w->hide();
        // The width is cut first, because KeepInputFrameInside measures the frame against the
        // window's new width.
        PlaceWindow(values.inSettingsWidth);
        KeepInputFrameInside();
    }
    return true;
}

// Moves only the right edge, so the frame gets narrower and its left side stays. QRect::right() is
// the last column inside, hence the 1 added and taken off. With a width of 300, a margin of 10 and
// a right edge at 295, only 4 columns are free; the edge goes to 289, which leaves 10.
void CInDataDlg::KeepInputFrameInside()
{
    QWidget* frame = GetDlgItem(IDC_INPUT_FRAME);
    const int margin = GetDlgItem(IDC_DELAY_FRAME)->x();
    QRect r = frame->geometry();
    if (width() - (r.right() + 1) >= margin)
        return;
    r.setRight(width() - margin - 1);
    frame->setGeometry(r);
}

// Without a host there is no slot to name, and the result is -1.
int CInDataDlg::GetSlot() const
{
    const CChannelDlgHost* host = GetHost();
    return host ? host->InDataSlot(m_nChannel) : -1;
}

// Callers use the result without a null test. They rely on m_nChannel, which changes only after
// SelectChannel has found an input of that number.
CAudio_InData* CInDataDlg::Input() const
{
    return m_pData->GetInData(m_nChannel);
}

// A channel without input data is refused before anything changes, so the dialog keeps showing the
// previous one. The number also indexes the four buttons and gives the caption's letter: 2 shows
// as "CH C".
void CInDataDlg::SelectChannel(int channel)
{
    if (!m_pData->GetInData(channel))
        return;
    m_nChannel = channel;
    if (m_pCurrentButton)
        m_pCurrentButton->SetSelected(0);
    m_pCurrentButton = &m_btnChannel[channel];
    m_pCurrentButton->SetSelected(1);
    setWindowTitle(QStringLiteral("CH %1").arg(QChar('A' + channel)));

    const CAudio_InData& in = *Input();
    // The delay is limited while still unsigned, so a huge stored value shows as the maximum and
    // does not turn negative in the cast.
    m_delay.Show(static_cast<int>(std::min<unsigned>(in.GetDelay(), m_delay.GetMax())));

    // The stored flag is inverted: 0 means the gate is on.
    const bool gateOn = in.GetGateOff() == 0;
    if (GetModelValues(m_pData->GetModel()).gateSwitch)
        EnableThreshold(gateOn);
    m_radioGateOn.setChecked(gateOn);
    m_radioGateOff.setChecked(!gateOn);
    ShowThreshold(in.GetGateThreshold());
    UpdateInputSource();
}

void CInDataDlg::UpdateInputSource()
{
    const int source = m_pData->GetInputSource();
    // Neither radio is checked for a source that is neither.
    m_radioAnalog.setAutoExclusive(false);
    // Qt ignores setChecked(false) on the checked button of an exclusive group. With exclusivity
    // left on, the old radio would stay checked for a source such as 2.
    m_radioDigital.setAutoExclusive(false);
    m_radioAnalog.setChecked(source == 0);
    m_radioDigital.setChecked(source == 1);
    // Restored so that a click on one radio unchecks the other again.
    m_radioAnalog.setAutoExclusive(true);
    m_radioDigital.setAutoExclusive(true);
}

// Limits only what is shown; the stored code stays as it is. With a maximum of 100, code 30 puts
// the fader at 70.
void CInDataDlg::ShowThreshold(int threshold)
{
    threshold = std::clamp(threshold, 0, m_nThresholdMax);
    m_editThreshold.SetValue(threshold);
    m_sliderThreshold.SetPos(m_nThresholdMax - threshold);
}

void CInDataDlg::EnableThreshold(bool enable)
{
    m_editThreshold.setEnabled(enable);
    m_sliderThreshold.Enable(enable);
}

// A field and its spin are connected with the same unit number, so both take this path.
void CInDataDlg::OnDelayChange(int unit)
{
    if (unit < 0 || unit >= CDelayControls::kUnits)
        return;
    Input()->SetDelay(static_cast<unsigned>(m_delay.FromUnit(unit)));
}

// The position in the notice is ignored and read from the fader itself. Identifiers of other
// controls do nothing.
void CInDataDlg::OnSliderMoving(int id, int)
{
    if (id == IDC_DELAY_FADER) {
        Input()->SetDelay(static_cast<unsigned>(m_delay.FromFader()));
    } else if (id == IDC_THRESHOLD_FADER) {
        const int threshold = std::clamp(m_nThresholdMax - m_sliderThreshold.GetPos(), 0, m_nThresholdMax);
        Input()->SetGateThreshold(static_cast<std::uint8_t>(threshold));
        m_editThreshold.SetValue(threshold);
    }
}

// The counterpart of the fader's path: the field's code is stored and only the fader has to
// follow.
void CInDataDlg::OnThresholdChange()
{
    const int threshold = m_editThreshold.GetValue();
    Input()->SetGateThreshold(static_cast<std::uint8_t>(threshold));
    m_sliderThreshold.SetPos(m_nThresholdMax - threshold);
}

// Both gate radios end here, so the new state is read from the radio and not from which handler
// ran. The threshold is shown again from the image, and switching the gate does not change it.
void CInDataDlg::OnGate()
{
    const bool gateOn = m_radioGateOn.isChecked();
    EnableThreshold(gateOn);
    ShowThreshold(Input()->GetGateThreshold());
    Input()->SetGateOff(gateOn ? 0 : 1);
}

// The image is updated before the host is told. Without a host the choice stays in the image
// alone.
void CInDataDlg::OnSource()
{
    const int source = m_radioDigital.isChecked() ? 1 : 0;
    m_pData->SetInputSource(source);
    if (CChannelDlgHost* host = GetHost())
        host->ApplyInputSource(source, true);
}
