/*
 * Drives one model form: it ties the strips and buttons of the template to the audio data held by
 * the document. CModelInfo supplies the counts, scales and control numbers, so the same code
 * serves each model. A control's notice carries its id; OnCommand looks it up in the map made by
 * BuildCommandMap, and the handler changes the channel, then the controls that show it, and for
 * gains and curves the graph. Create must run before notices can arrive, and OnInitialUpdate must
 * set m_pAudio before a handler uses it. Channel dialogs live in the numbered slots of m_pDlg and
 * are closed before the data or the form goes away.
 */
#include "app/ModelView.h"

#include "controls/NumType.h"
#include "controls/Theme.h"
#include "frame/Dialog.h"
#include "frame/Document.h"
#include "frame/PreTranslate.h"
#include "model/AudioData.h"
#include "model/WindowMessages.h"
#include "model/Wyx48Doc.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>

namespace {

// Look of the strip controls.
const QColor kPolarityFill{207, 207, 215};
const QColor kPolarityFillOff{128, 128, 128};
const QColor kPolarityText{255, 0, 0};
const QColor kCurveFillOff{0, 0, 0};
constexpr int kFaderChannelBitmap = 141;
constexpr int kFaderThumbBitmap = 142;
constexpr int kMutedBitmap = 156;
constexpr int kSoundingBitmap = 157;
constexpr int kSkinMask = 139;
constexpr int kNameFontSize = 14;

QColor ToQColor(RgbColor c)
{
    return {c.r, c.g, c.b};
}

}  // namespace

CModelView::CModelView(const CModelInfo& info)
    : CFormView(info.templateId), m_DisplayDlg(*this), m_timers(this, [this](int id) { OnTimer(id); }), m_info(info)
{
    // Each strip is allocated on its own because its controls are widgets, which cannot be moved
    // when a vector grows; references to them stay valid.
    for (int i = 0; i < m_info.inputs; ++i)
        m_inStrips.push_back(std::make_unique<CChannelStrip>());
    for (int i = 0; i < m_info.outputs; ++i)
        m_outStrips.push_back(std::make_unique<CChannelStrip>());
    for (const std::vector<int>* ids : {&m_info.blackLabels, &m_info.whiteLabels})
        for (int id : *ids)
            m_labels[id] = std::make_unique<CTransparentStatic>();
}

CModelView::~CModelView()
{
    // No dialog outlives its form, nor sees it half destroyed.
    CloseChildDialogs();
}

CWyx48Doc* CModelView::GetDoc() const
{
    return GetDocumentData<CWyx48Doc>(GetDocument());
}

void CModelView::DoDataExchange(CDataExchange& dx)
{
    dx.Control(m_info.graph, m_Graph);
    dx.Control(m_info.inputFrame, m_grpInput);
    dx.Control(m_info.outputFrame, m_grpOutput);
    dx.Control(m_info.lamp, m_led);
    const std::pair<int, CStateButton*> buttons[] = {
        {m_info.connection, &m_btnConnection}, {m_info.dataView, &m_btnDataView},
        {m_info.device, &m_btnDevice},         {m_info.program, &m_btnProgram},
        {m_info.copy, &m_btnCopy},             {m_info.interfaceButton, &m_btnInterface},
        {m_info.boxName, &m_btnBoxName},       {m_info.esc, &m_btnEsc},
        {m_info.deviceIdDisplay, &m_btnDeviceId}, {m_info.portDisplay, &m_btnPort},
        {m_info.inputSourceDisplay, &m_btnInputSource}, {m_info.linkDisplay, &m_btnLink},
    };
    for (const auto& [id, button] : buttons)
        if (id != 0)
            dx.Control(id, *button);
    // Both rows use the same rule: channel i takes the first id of each kind plus i, so the
    // template must number every kind without gaps.
    auto strips = [&dx](const CStripIds& ids, std::vector<std::unique_ptr<CChannelStrip>>& list) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            CChannelStrip& s = *list[i];
            dx.Control(ids.curve + i, s.m_btnCurve);
            dx.Control(ids.polarity + i, s.m_btnPolarity);
            dx.Control(ids.eq + i, s.m_btnEQ);
            dx.Control(ids.data + i, s.m_btnData);
            dx.Control(ids.gain + i, s.m_editGain);
            dx.Control(ids.fader + i, s.m_sliderGain);
            dx.Control(ids.meter + i, s.m_meter);
            dx.Control(ids.mute + i, s.m_btnMute);
            dx.Control(ids.name + i, s.m_staticName);
        }
    };
    strips(m_info.in, m_inStrips);
    strips(m_info.out, m_outStrips);
    for (auto& [id, label] : m_labels)
        dx.Control(id, *label);
}

bool CModelView::Create()
{
    if (!CFormView::Create())
        return false;
    // The map is filled before the signals are connected, so the first notice already finds its
    // handler.
    BuildCommandMap();
    auto notices = [this](CChannelStrip& s) {
        connect(&s.m_btnCurve, &CXPStyleButton::Command, this, &CModelView::OnCommand);
        connect(&s.m_btnPolarity, &CXPStyleButton::Command, this, &CModelView::OnCommand);
        connect(&s.m_btnEQ, &CxSkinButton::Command, this, &CModelView::OnCommand);
        connect(&s.m_btnData, &CxSkinButton::Command, this, &CModelView::OnCommand);
        connect(&s.m_editGain, &CNumEdit::Command, this, &CModelView::OnCommand);
        connect(&s.m_btnMute, &CXPButton::Command, this, &CModelView::OnCommand);
        connect(&s.m_sliderGain, &CBitmapSlider::BitmapSliderMoving, this, &CModelView::OnBitmapSliderMoving);
        connect(&s.m_sliderGain, &CBitmapSlider::BitmapSliderMoved, this, &CModelView::OnBitmapSliderMoved);
    };
    for (auto& s : m_inStrips)
        notices(*s);
    for (auto& s : m_outStrips)
        notices(*s);
    // The four displays along the top are left out, since they only show values and get disabled
    // in OnInitialUpdate.
    for (CStateButton* b : {&m_btnConnection, &m_btnDataView, &m_btnDevice, &m_btnProgram, &m_btnCopy,
                            &m_btnInterface, &m_btnBoxName, &m_btnEsc})
        connect(b, &CStateButton::Command, this, &CModelView::OnCommand);
    return true;
}

// Maps each control id to its action. The index is captured by value because the loop variable is
// gone when the action runs. Two controls with the same id would share one entry, and the later
// assignment would win, so ids must be unique within a form.
void CModelView::BuildCommandMap()
{
    for (int i = 0; i < m_info.inputs; ++i) {
        m_commands[m_info.in.curve + i] = [this, id = m_info.in.curve + i] { OnInputButton(id); };
        m_commands[m_info.in.polarity + i] = [this, i] { ToggleInputPolarity(i); };
        m_commands[m_info.in.eq + i] = [this, i] { OpenInEQDlg(i); };
        m_commands[m_info.in.data + i] = [this, i] { OpenInDataDlg(i); };
        // The true says that the edit is the source, so SetGain moves the fader to match. The
        // fader's own notices pass false.
        m_commands[m_info.in.gain + i] = [this, i] { SetInputGain(i, true); };
        m_commands[m_info.in.mute + i] = [this, i] { ToggleInputMute(i); };
    }
    for (int i = 0; i < m_info.outputs; ++i) {
        m_commands[m_info.out.curve + i] = [this, id = m_info.out.curve + i] { OnOutputButton(id); };
        m_commands[m_info.out.polarity + i] = [this, i] { ToggleOutputPolarity(i); };
        m_commands[m_info.out.eq + i] = [this, i] { OpenOutEQDlg(i); };
        m_commands[m_info.out.data + i] = [this, i] { OpenOutDataDlg(i); };
        m_commands[m_info.out.gain + i] = [this, i] { SetOutputGain(i, true); };
        m_commands[m_info.out.mute + i] = [this, i] { ToggleOutputMute(i); };
    }
    m_commands[m_info.connection] = [this] { OnConnection(); };
    m_commands[m_info.dataView] = [this] { OnDataView(); };
    m_commands[m_info.device] = [this] { OnDevice(); };
    m_commands[m_info.program] = [this] { OnProgram(); };
    m_commands[m_info.copy] = [this] { OnCopy(); };
    m_commands[m_info.interfaceButton] = [this] { OnInterface(); };
    m_commands[m_info.boxName] = [this] { OnBoxName(); };
    m_commands[m_info.esc] = [this] { OnEsc(); };
}

void CModelView::OnCommand(int id)
{
    auto it = m_commands.find(id);
    // An id without an entry is ignored.
    if (it != m_commands.end())
        it->second();
}

void CModelView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    // Dialogs left from an earlier update go first, before m_pAudio is set to the document's data.
    CloseChildDialogs();
    m_nDeviceID = 1;
    // Every program read moves all 8 outputs, whatever the model.
    m_cmd.SetOutputCount(8);

    CWyx48Doc* doc = GetDoc();
    m_pAudio = &doc->m_AudioData;
    // Document, audio data and command sender are all told the model before InitControls and
    // UpdateAllControls read the channels.
    doc->SetModel(m_info.model);
    m_pAudio->SetModel(m_info.model);
    m_cmd.SetModel(m_info.model);

    InitControls();
    UpdateAllControls();

    // The graph needs its data before it is initialised and drawn; the drawing comes last, after
    // the mode is set.
    m_Graph.SetAudioData(m_pAudio);
    m_Graph.InitGraph();
    m_Graph.SetMode(kDisplayOverview);
    m_Graph.SetNotifyWnd(this);
    m_Graph.DrawGraph();

    for (int id : {m_info.linkDisplay, m_info.inputSourceDisplay, m_info.portDisplay, m_info.deviceIdDisplay})
        if (id != 0)
            DisplayButton(id).setEnabled(false);
}

void CModelView::OnDestroy()
{
    // Closing a dialog can still commit a typed value, so this comes while the port is open. The
    // send timer stops before the port closes, so that no send tick follows the close.
    CloseChildDialogs();
    m_timers.KillTimer(kSendTimer);
    m_cmd.ClosePort();
    m_Graph.SetNotifyWnd(nullptr);
}

CStateButton& CModelView::DisplayButton(int id)
{
    if (id == m_info.deviceIdDisplay)
        return m_btnDeviceId;
    if (id == m_info.portDisplay)
        return m_btnPort;
    if (id == m_info.inputSourceDisplay)
        return m_btnInputSource;
    // Whatever matches none of the three ids above ends up here, so callers should pass only the
    // ids of the four displays.
    return m_btnLink;
}

// Sets the look and the range of one strip, without its values. Fader and edit get the same range
// 0 to max, which lets SetGain convert between them by subtraction; max differs between inputs and
// outputs. The curve switch takes its colour from the channel, so m_pAudio must be set before this
// runs.
void CModelView::InitStrip(CChannelStrip& s, const CAudio_Channel& channel, int max)
{
    s.m_sliderGain.SetBitmapChannel(kFaderChannelBitmap);
    s.m_sliderGain.SetBitmapThumb(kFaderThumbBitmap, 0, true);
    s.m_sliderGain.SetMargin(4, 0, 0, 2);
    s.m_sliderGain.SetVertical(true);
    s.m_sliderGain.SetRange(0, max, false);

    s.m_editGain.SetRange(0, max);
    s.m_editGain.SetOffset(m_info.gainOffset);
    s.m_editGain.SetStep(0.1);
    s.m_editGain.SetType(NUMTYPE_SCALED);

    s.m_btnMute.SetOnBitmap(kMutedBitmap);
    s.m_btnMute.SetOffBitmap(kSoundingBitmap);
    s.m_btnMute.SetSpareBitmap(kMutedBitmap);

    s.m_staticName.SetFontSize(kNameFontSize);
    s.m_staticName.setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    s.m_btnEQ.SetSkin(136, 138, 137, 138, kSkinMask);
    s.m_btnData.SetSkin(143, 145, 144, 145, kSkinMask);

    s.m_btnPolarity.SetColors(kPolarityFill, kPolarityFillOff);
    s.m_btnPolarity.SetTextColors(kPolarityText, Qt::white);
    s.m_btnCurve.SetColors(ToQColor(channel.GetColor()), kCurveFillOff);

    s.m_meter.Init();
}

void CModelView::InitControls()
{
    ShowLamp(false);
    for (int i = 0; i < m_info.inputs; ++i)
        InitStrip(InStrip(i), *m_pAudio->GetInData(i), m_info.inGainMax);
    for (int i = 0; i < m_info.outputs; ++i)
        InitStrip(OutStrip(i), *m_pAudio->GetOutData(i), m_info.outGainMax);
    m_grpInput.SetTextColor(Qt::white, false);
    m_grpOutput.SetTextColor(Qt::white, false);
    for (int id : m_info.blackLabels)
        m_labels[id]->SetTextColor(Qt::black);
}

void CModelView::ShowPolarity(CChannelStrip& s, const CAudio_Channel& channel)
{
    // Only the value 1 reads as inverted; any other value shows as normal.
    s.m_btnPolarity.setText(channel.GetPolarity() == 1 ? QStringLiteral("-Invert") : QStringLiteral("+Normal"));
}

void CModelView::ShowMute(CChannelStrip& s, const CAudio_Channel& channel)
{
    // The mute byte is 1 while the channel sounds; state 1 shows it muted.
    s.m_btnMute.SetState(channel.GetMute() == 0 ? 1 : 0);
}

void CModelView::ShowStrip(CChannelStrip& s, const CAudio_Channel& channel, int max)
{
    s.m_staticName.setText(QString::fromLatin1(channel.GetName()));
    ShowPolarity(s, channel);
    ShowMute(s, channel);
    s.m_editGain.SetValue(channel.GetGain());
    // The fader counts from its top end, so the position is the distance below the maximum: with a
    // max of 400, a gain of 300 gives position 100.
    s.m_sliderGain.SetPos(max - channel.GetGain());
}

// Brings every strip in line with the document's data, for use whenever that data has changed as a
// whole. The graph is not redrawn here, so the caller does that, as OnInitialUpdate does.
void CModelView::UpdateAllControls()
{
    m_pAudio = &GetDoc()->m_AudioData;
    for (int i = 0; i < m_info.inputs; ++i) {
        ShowStrip(InStrip(i), *m_pAudio->GetInData(i), m_info.inGainMax);
        // With false the call only shows the stored curve state and does not flip it.
        ToggleInputCurve(i, false);
    }
    for (int i = 0; i < m_info.outputs; ++i) {
        ShowStrip(OutStrip(i), *m_pAudio->GetOutData(i), m_info.outGainMax);
        ToggleOutputCurve(i, false);
    }
    ApplyInputSource(m_pAudio->GetInputSource(), false);
}

void CModelView::UpdateInputName(int input)
{
    InStrip(input).m_staticName.setText(QString::fromLatin1(m_pAudio->GetInData(input)->GetName()));
}

void CModelView::UpdateOutputName(int output)
{
    OutStrip(output).m_staticName.setText(QString::fromLatin1(m_pAudio->GetOutData(output)->GetName()));
}

void CModelView::ApplyInputSource(int source, bool send)
{
    // The K360 and K240 have no source display and send no source: the image
    // keeps what the input settings dialog chose.
    if (!m_info.inputSource)
        return;
    // The text follows the source stored in the audio data, while the source argument goes only
    // into the packet. A stored value other than 0 or 1 leaves the display empty.
    const int shown = m_pAudio->GetInputSource();
    m_btnInputSource.setText(shown == 0 ? QStringLiteral("Analog") : shown == 1 ? QStringLiteral("Digital") : QString());
    if (!send)
        return;
    // Without a connection nothing is queued, but the open input dialogs are still refreshed.
    if (m_bConnected)
        m_cmd.AddRequest(m_pAudio->MakeFillPacket(0x01, source, 0));
    RefreshInputSourceDialogs();
}

// Takes the gain from the control the user moved, sets the other one to match, then stores it and
// redraws the graph. With a max of 400, a fader at 100 means 400 - 100 = 300 for the edit, and 300
// typed into the edit puts the fader back at 100.
void CModelView::SetGain(CChannelStrip& s, CAudio_Channel& channel, int max, bool fromEdit)
{
    int gain;
    if (fromEdit) {
        gain = s.m_editGain.GetValue();
        s.m_sliderGain.SetPos(max - gain);
    } else {
        gain = max - s.m_sliderGain.GetPos();
        s.m_editGain.SetValue(gain);
    }
    channel.SetGain(gain);
    m_Graph.DrawGraph();
}

void CModelView::SetInputGain(int input, bool fromEdit)
{
    SetGain(InStrip(input), *m_pAudio->GetInData(input), m_info.inGainMax, fromEdit);
}

void CModelView::SetOutputGain(int output, bool fromEdit)
{
    SetGain(OutStrip(output), *m_pAudio->GetOutData(output), m_info.outGainMax, fromEdit);
}

void CModelView::TogglePolarity(CChannelStrip& s, CAudio_Channel& channel)
{
    // 0 becomes 1 and anything else becomes 0, so an unexpected stored value is back in range
    // after one click.
    channel.SetPolarity(channel.GetPolarity() == 0 ? 1 : 0);
    ShowPolarity(s, channel);
}

void CModelView::ToggleMute(CChannelStrip& s, CAudio_Channel& channel)
{
    // The stored byte is the reverse of what the button shows: going from 0 to 1 makes the channel
    // sound again.
    channel.SetMute(channel.GetMute() == 0 ? 1 : 0);
    ShowMute(s, channel);
}

void CModelView::ToggleInputPolarity(int input)
{
    TogglePolarity(InStrip(input), *m_pAudio->GetInData(input));
}

void CModelView::ToggleOutputPolarity(int output)
{
    TogglePolarity(OutStrip(output), *m_pAudio->GetOutData(output));
}

void CModelView::ToggleInputMute(int input)
{
    ToggleMute(InStrip(input), *m_pAudio->GetInData(input));
}

void CModelView::ToggleOutputMute(int output)
{
    ToggleMute(OutStrip(output), *m_pAudio->GetOutData(output));
}

// Serves both the click and the plain refresh. Without toggle the stored flag is written back
// unchanged and only the button is updated, so UpdateAllControls can call this for each channel
// without a redraw every time. A hidden curve shows "Hide" in place of the channel label.
void CModelView::ShowCurve(CChannelStrip& s, CAudio_Channel& channel, const QString& label, bool toggle)
{
    bool shown = channel.IsEnabled();
    if (toggle)
        shown = !shown;
    channel.SetEnabled(shown);
    s.m_btnCurve.setText(shown ? label : QStringLiteral("Hide"));
    s.m_btnCurve.SetSelected(shown ? 1 : 0);
    // A toggle is a click on the switch: the graph shows or hides the curve.
    if (toggle)
        m_Graph.DrawGraph();
}

QString CModelView::InputLabel(int input) const
{
    // Inputs are lettered from A, so input 2 reads "Input C"; outputs are numbered from 1, so
    // output 2 reads "Out 3".
    return QStringLiteral("Input %1").arg(QChar('A' + input));
}

QString CModelView::OutputLabel(int output) const
{
    return QStringLiteral("Out %1").arg(output + 1);
}

void CModelView::ToggleInputCurve(int input, bool toggle)
{
    ShowCurve(InStrip(input), *m_pAudio->GetInData(input), InputLabel(input), toggle);
}

void CModelView::ToggleOutputCurve(int output, bool toggle)
{
    ShowCurve(OutStrip(output), *m_pAudio->GetOutData(output), OutputLabel(output), toggle);
}

void CModelView::OnInputButton(int id)
{
    // The map passes the control id, so the channel is its distance from the first curve id; a
    // result outside the row is ignored.
    const int input = id - m_info.in.curve;
    if (input < 0 || input >= m_info.inputs)
        return;
    ToggleInputCurve(input, true);
}

void CModelView::OnOutputButton(int id)
{
    const int output = id - m_info.out.curve;
    if (output < 0 || output >= m_info.outputs)
        return;
    ToggleOutputCurve(output, true);
}

// Turns a fader id into its row and channel. Each row covers its first id up to, but not
// including, first id plus count: with in.fader at 1100 and 4 inputs, 1102 is input 2 and 1104 is
// no input.
void CModelView::ForFader(int id, const std::function<void(bool input, int channel)>& handler) const
{
    if (id >= m_info.in.fader && id < m_info.in.fader + m_info.inputs)
        handler(true, id - m_info.in.fader);
    else if (id >= m_info.out.fader && id < m_info.out.fader + m_info.outputs)
        handler(false, id - m_info.out.fader);
    // Any other identifier is no fader of this form.
}

void CModelView::OnBitmapSliderMoving(int id, int)
{
    // The gain is read from the fader itself, which may have moved on since
    // the notice was posted.
    ForFader(id, [this](bool input, int ch) { input ? SetInputGain(ch, false) : SetOutputGain(ch, false); });
}

void CModelView::OnBitmapSliderMoved(int id, int pos)
{
    // The end of a drag is handled like a step of it, so the final position is read from the fader
    // once more.
    OnBitmapSliderMoving(id, pos);
}


void CModelView::CloseDialog(int slot)
{
    if (slot < 0 || slot >= kMaxDialogs || !m_pDlg[slot])
        return;
    // The dialog's own close first (it commits a field being typed in and
    // clears its slot); deleting it then takes its window at once.
    QPointer<CDialog> dlg = m_pDlg[slot];
    dlg->close();
    delete dlg.data();
}

void CModelView::ReleaseDialogSlot(int slot, const CDialog* dlg)
{
    // The slot is emptied only while it still holds this dialog, so a late release cannot drop a
    // newer one that took its place.
    if (slot >= 0 && slot < kMaxDialogs && m_pDlg[slot] == dlg)
        m_pDlg[slot] = nullptr;
}

const std::string& CModelView::GetProgramName(int program) const
{
    // The index counts from 0 and is not checked here, so callers must keep it within the name
    // table.
    return m_strProgName[static_cast<std::size_t>(program)];
}

void CModelView::SetProgramName(int program, const std::string& name)
{
    m_strProgName[static_cast<std::size_t>(program)] = name;
}

// Goes through every slot the form can use. With 4 inputs and 8 outputs these are 0 to 3 for input
// EQ, 4 to 7 for input settings, 8 to 15 for output EQ and 16 to 23 for output settings. Empty
// slots are skipped by CloseDialog, so repeated calls do no harm.
void CModelView::CloseChildDialogs()
{
    for (int i = 0; i < m_info.inputs; ++i) {
        CloseDialog(m_info.InEQSlot(i));
        CloseDialog(m_info.InDataSlot(i));
    }
    for (int i = 0; i < m_info.outputs; ++i) {
        CloseDialog(m_info.OutEQSlot(i));
        CloseDialog(m_info.OutDataSlot(i));
    }
    // No dialog edits a channel on the graph any more.
    m_Graph.SetMode(kDisplayOverview);
}

void CModelView::DeviceDialogDone(CStateButton& button)
{
    button.SetState(1);
}

void CModelView::OnEsc()
{
    DeviceDialogDone(m_btnEsc);
    // The main frame queues the switch that this asks for, so the form still exists when the
    // handler returns.
    emit StartPageRequested();
}

bool CModelView::PreTranslateMessage(QEvent* e)
{
    // The key goes on to the focused control; the form itself does no
    // dialog-key handling.
    return FocusWindowOnEnterOrEsc(*this, e);
}

bool CModelView::focusNextPrevChild(bool)
{
    // Refusing the move keeps Tab from changing the focus among the strips; Qt then delivers the
    // key to keyPressEvent as an ordinary one.
    return false;
}

void CModelView::keyPressEvent(QKeyEvent* e)
{
    // A Tab the focused control left alone ends here instead of moving the
    // focus from a window further up.
    if (IsTabKey(e->key()))
        e->accept();
    else
        CFormView::keyPressEvent(e);
}

void CModelView::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    OnEraseBkgnd(dc);
}

QRect CModelView::VisibleClientRect() const
{
    // The frame shows the form in a scroll area's viewport, smaller than the
    // form: the background is laid out on what the user sees.
    if (const QWidget* viewport = parentWidget())
        return QRect(mapFrom(viewport, QPoint(0, 0)), viewport->size()) & rect();
    return rect();
}

void CModelView::moveEvent(QMoveEvent* e)
{
    CFormView::moveEvent(e);
    // Scrolling moves the form, and the background depends on the visible part, so pixels shifted
    // from the old position would be wrong and everything is painted again.
    update();
}

void CModelView::OnEraseBkgnd(QPainter& dc)
{
    const QRect visible = VisibleClientRect();
    // The right edge is the visible one in form coordinates, while the height is that of the
    // visible part alone, without the scroll offset.
    const CRect client(0, 0, visible.x() + visible.width(), visible.height());
    // The whole form is filled first, since the strip and the panel are painted over it.
    dc.fillRect(rect(), Theme::kFormArea);
    const CRect strip(client.left + 18, client.top + 5, client.right - 105, client.top + 30);
    dc.fillRect(QRect(strip.left, strip.top, strip.Width(), strip.Height()), Theme::kRedStrip);
    // The panel's top stays where it meets the graph however the form is
    // scrolled; its bottom stays 10 pixels above the visible bottom, so the
    // strips' frames stand on it when the form is scrolled down.
    const int bottom = visible.y() + visible.height();
    // Scrolled down by 100 with 700 visible, the top is 350 - panelTopOffset as it is unscrolled,
    // and the bottom is 800 - 10 = 790.
    const CRect panel(client.left + 2, client.bottom / 2 - m_info.panelTopOffset, client.right - 15, bottom - 10);
    dc.fillRect(QRect(panel.left, panel.top, panel.Width(), panel.Height()), Theme::kPanel);
}
