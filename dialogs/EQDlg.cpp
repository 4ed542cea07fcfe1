/*
 * Edits the filter bands of one audio channel through columns of controls. A user's change arrives
 * through the connections made in ConnectBand at a handler, which writes the CFilter that
 * GetBandFilter finds, brings the band's other controls to the same value and redraws the graph.
 * In the other direction SelectChannel and RefreshBand show what the filters hold without writing
 * to them. OnActivate takes the graph over for this dialog's channel.
 */
#include "dialogs/EQDlg.h"

#include "controls/FStatic.h"
#include "controls/NumType.h"
#include "model/AudioData.h"
#include "model/BandGainScale.h"
#include "model/Filter.h"
#include "model/ModelValues.h"
#include "model/ValueLimits.h"

#include <QComboBox>

#include <algorithm>

namespace {

const QColor kOnFace(0, 141, 12);
const QColor kOffFace(187, 47, 35);

constexpr int kLowShelfMaxFreq = 20000;  // a low shelf never lies above it
constexpr int kFreqKnobSteps = 240;      // knob step k: 10 * 3000^(k / 240) Hz

const QString kOn = QStringLiteral("On");
const QString kOff = QStringLiteral("OFF");

bool IsLowShelf(const CFilter& f)
{
    return f.GetType() == FILTER_LOW_SHELF;
}

}  // namespace

CEQDlg::CEQDlg(const CEQDlgInfo& info, CAudio_Data& data, CFStatic& graph, CChannelDlgHostRef host, QWidget* parent)
    : CChannelDlg(info.templateId, false, data, &graph, std::move(host), parent), m_info(info)
{
    for (int i = 0; i < m_info.bands; ++i)
        m_bands.push_back(std::make_unique<CEQBand>());
}

CEQDlg::~CEQDlg()
{
    BlockNotices();
    // Should a control still tell anything, with no image and no graph it
    // changes nothing.
    m_pData = nullptr;
    m_pCurve = nullptr;
}

void CEQDlg::DoDataExchange(CDataExchange& dx)
{
    const CEQBandIds& id = m_info.ids;
    for (int i = 0; i < GetBandColumns(); ++i) {
        CEQBand& b = Band(i);
        dx.Control(id.frame + i, b.m_grpFrame);
        dx.Control(id.type + i, b.m_cmbType);
        dx.Control(id.slope + i, b.m_cmbSlope);
        dx.Control(id.freq + i, b.m_editFreq);
        dx.Control(id.freqSpin + i, b.m_spinFreq);
        dx.Control(id.freqKnob + i, b.m_knobFreq);
        dx.Control(id.bandwidth + i, b.m_editBandwidth);
        dx.Control(id.bandwidthSpin + i, b.m_spinBandwidth);
        dx.Control(id.bandwidthKnob + i, b.m_knobBandwidth);
        dx.Control(id.q + i, b.m_editQ);
        dx.Control(id.qSpin + i, b.m_spinQ);
        dx.Control(id.gain + i, b.m_editGain);
        dx.Control(id.gainSpin + i, b.m_spinGain);
        dx.Control(id.gainKnob + i, b.m_knobGain);
        dx.Control(id.off + i, b.m_btnOff);
        dx.Control(id.unit + i, b.m_staticUnit);
        // Band i takes the first identifier plus i, but this label is looked up in a table of 8
        // entries, so a dialog may have at most 8 columns.
        dx.Control(id.hzLabel[i], b.m_staticHz);
        dx.Control(id.qLabel + i, b.m_staticQ);
        dx.Control(id.dbLabel + i, b.m_staticDb);
    }
}

bool CEQDlg::OnInitDialog()
{
    CChannelDlg::OnInitDialog();
    for (int i = 0; i < GetBandColumns(); ++i)
        ConnectBand(i);
    SetupControls();
    // The width is settled before PlaceWindow runs, and m_nShownBands is set here, which
    // ShowShelfLayout needs to decide whether a column's controls may appear.
    PlaceBands();
    PlaceWindow();
    return true;
}

void CEQDlg::ConnectBand(int i)
{
    CEQBand& b = Band(i);
    // The items stand in the order of the filter's type codes, because LoadBand and OnTypeChange
    // use the list index as the code. The slope list works the same way: index 0 is 6 and index 1
    // is 12. Reordering either list would give bands the wrong type or slope.
    b.m_cmbType.addItems({QStringLiteral("PEQ"), QStringLiteral("Lo -- Shf"), QStringLiteral("Hi -- Shf")});
    b.m_cmbSlope.addItems({QStringLiteral("6"), QStringLiteral("12")});
    // Only the user's choices: a selection the dialog makes tells nobody.
    connect(&b.m_cmbType, &QComboBox::activated, this, [this, i] { OnTypeChange(i); });
    connect(&b.m_cmbSlope, &QComboBox::activated, this, [this, i] { OnSlopeChange(i); });
    connect(&b.m_btnOff, &CStateButton::Command, this, [this, i] { OnBypassToggle(i); });
    for (auto* edit : {&b.m_editFreq, &b.m_editBandwidth, &b.m_editQ, &b.m_editGain})
        edit->setAlignment(Qt::AlignRight);
    // A field and its spin lead to the same handler, and the handler reads the spin alone, so a
    // typed value counts through the spin that has the field as its buddy.
    auto field = [this, i](CNumEdit& edit, CNumSpin& spin, void (CEQDlg::*handler)(int)) {
        connect(&edit, &CNumEdit::Command, this, [this, i, handler] { (this->*handler)(i); });
        connect(&spin, &CNumSpin::Command, this, [this, i, handler] { (this->*handler)(i); });
    };
    field(b.m_editFreq, b.m_spinFreq, &CEQDlg::OnFreqChange);
    field(b.m_editBandwidth, b.m_spinBandwidth, &CEQDlg::OnBandwidthChange);
    field(b.m_editQ, b.m_spinQ, &CEQDlg::OnQChange);
    field(b.m_editGain, b.m_spinGain, &CEQDlg::OnGainChange);
    for (auto* knob : {&b.m_knobFreq, &b.m_knobBandwidth, &b.m_knobGain}) {
        connect(knob, &CKbutsliderCtrl::KnobMoving, this, &CEQDlg::OnKnobMoving);
        connect(knob, &CKbutsliderCtrl::KnobKeyMove, this, &CEQDlg::OnKnobMoving);
    }
}

const CModelValues& CEQDlg::ModelValues() const
{
    return GetModelValues(m_pData ? m_pData->GetModel() : kModelK480);
}

void CEQDlg::SetupControls()
{
    // The K480 steps the bandwidth by 0.01 octave, the K360 and K240 by 0.05.
    const CModelValues& values = ModelValues();
    const int bandwidthType = values.fineBandwidth ? NUMTYPE_BW_FINE : NUMTYPE_BW_COARSE;
    const int qType = values.fineBandwidth ? NUMTYPE_Q_FINE : NUMTYPE_Q_COARSE;
    const int maxBandwidth = values.bandwidthMax;
    for (auto& band : m_bands) {
        CEQBand& b = *band;
        b.m_editFreq.SetType(NUMTYPE_INT);
        b.m_spinFreq.SetBuddy(&b.m_editFreq);
        b.m_spinFreq.SetRange(ValueLimits::kMinFreq, ValueLimits::kMaxFreq);
        b.m_knobFreq.SetRange(0, kFreqKnobSteps, false);

        b.m_spinBandwidth.SetBuddy(&b.m_editBandwidth);
        b.m_spinBandwidth.SetRange(0, maxBandwidth);
        b.m_editBandwidth.SetType(bandwidthType);
        b.m_knobBandwidth.SetRange(0, maxBandwidth, false);

        b.m_spinQ.SetBuddy(&b.m_editQ);
        // The Q spin counts bandwidth indices, not Q values, so it has the bandwidth's range; only
        // the type of its field makes the index read as a Q.
        b.m_spinQ.SetRange(0, maxBandwidth);
        b.m_editQ.SetType(qType);

        b.m_spinGain.SetBuddy(&b.m_editGain);
        b.m_spinGain.SetRange(0, BandGainScale::kMaxIndex);
        b.m_editGain.SetStep(BandGainScale::kStepDb);
        b.m_editGain.SetOffset(BandGainScale::kOffsetDb);
        b.m_editGain.SetType(NUMTYPE_SCALED);
        b.m_knobGain.SetRange(0, BandGainScale::kMaxIndex, false);

        b.m_btnOff.SetTextColors(Qt::white, Qt::white);
        b.m_btnOff.SetColors(kOnFace, kOffFace);
        b.m_grpFrame.SetTextColor(Qt::white);
    }
}

void CEQDlg::PlaceBands()
{
    // At least one column stays, so that Band(m_nShownBands - 1) below is valid.
    m_nShownBands = std::clamp(ShownBands(), 1, GetBandColumns());
    if (m_nShownBands < GetBandColumns()) {
        // Bands the model does not show are hidden, so that no key reaches
        // them either, and the window ends after the last shown column with
        // the same margin as before the first.
        for (int i = m_nShownBands; i < GetBandColumns(); ++i)
            for (QWidget* w : Band(i).Widgets())
                w->hide();
        const QRect last = Band(m_nShownBands - 1).m_grpFrame.geometry();
        setFixedSize(last.x() + last.width() + Band(0).m_grpFrame.x(), height());
    }
}

// Finds the filter behind a column, or null when the column, the channel or the band does not
// exist; the handlers then return without a change. The last two filters of a channel are no
// bands: with 10 filters, bands 0 to 7 are found and 8 gives null.
CFilter* CEQDlg::GetBandFilter(int band) const
{
    if (band < 0 || band >= GetBandColumns())
        return nullptr;
    CAudio_Channel* channel = GetChannel();
    if (channel == nullptr || band >= channel->GetFilterCount() - 2)
        return nullptr;
    return channel->GetFilter(band);
}

void CEQDlg::DrawGraph()
{
    if (m_pCurve)
        m_pCurve->DrawGraph();
}

// Shows a channel in the columns and on the graph and returns its number of bands, 0 when there is
// no channel. The number is the channel's own: with 10 bands and 8 columns, 8 are loaded and 10 is
// returned.
int CEQDlg::SelectChannel(int channel)
{
    m_nChannel = channel;
    const QString caption = ChannelCaption(channel);
    if (!caption.isEmpty())
        setWindowTitle(caption);
    CAudio_Channel* ch = GetChannel();
    if (ch == nullptr)
        return 0;
    if (m_pCurve)
        ShowChannelOnGraph(*m_pCurve);
    const int bands = ch->GetFilterCount() - 2;
    for (int i = 0; i < std::min(bands, GetBandColumns()); ++i)
        LoadBand(i, *ch->GetFilter(i));
    return bands;
}

// Shows a filter completely, including its type, slope and layout. Setting a list's index from
// code does not emit activated, so OnTypeChange and OnSlopeChange do not run from here.
void CEQDlg::LoadBand(int band, const CFilter& f)
{
    CEQBand& b = Band(band);
    b.m_cmbType.setCurrentIndex(f.GetType());
    b.m_cmbSlope.setCurrentIndex(f.GetSlope());
    const int bw = f.GetBandwidthIndex();
    b.m_spinBandwidth.SetPos(bw);
    b.m_spinQ.SetPos(bw);
    b.m_knobBandwidth.SetValue(bw);
    ShowShelfLayout(band, f.GetType() != FILTER_PEQ);
    b.m_spinFreq.SetPos(f.GetFreq());
    b.m_knobFreq.SetFreq(f.GetFreq());
    const int g = f.GetGainIndex();
    b.m_spinGain.SetPos(g);
    b.m_knobGain.SetValue(g);
    ShowOn(b, !f.GetBypass());
    // This has to follow the gain spin's SetPos, so that 0.0 is what the field shows at the end;
    // the filter's gain index is not changed by it.
    if (f.GetBypass())
        ShowBypassedGain(b);
}

// Shows the filter's numbers and on state again, but not its type, slope or shelf layout; after a
// change of those, LoadBand is needed.
void CEQDlg::RefreshBand(int band)
{
    const CFilter* f = GetBandFilter(band);
    if (f == nullptr)
        return;
    CEQBand& b = Band(band);
    b.m_spinFreq.SetPos(f->GetFreq());
    b.m_knobFreq.SetFreq(f->GetFreq());
    const int bw = f->GetBandwidthIndex();
    b.m_spinBandwidth.SetPos(bw);
    b.m_knobBandwidth.SetValue(bw);
    b.m_spinQ.SetPos(bw);
    b.m_spinGain.SetPos(f->GetGainIndex());
    b.m_knobGain.SetValue(RefreshedGainKnob(*f));
    ShowOn(b, !f->GetBypass());
}

void CEQDlg::ShowShelfLayout(int band, bool shelf)
{
    CEQBand& b = Band(band);
    // Bands the model does not show stay hidden whatever their type.
    const bool shown = band < m_nShownBands;
    b.m_cmbSlope.setVisible(shown && shelf);
    b.m_editBandwidth.setVisible(shown && !shelf);
    b.m_spinBandwidth.setVisible(shown && !shelf);
    b.m_knobBandwidth.setVisible(shown && !shelf);
    b.m_staticUnit.setText(shelf ? QStringLiteral("dB") : QStringLiteral("Oct"));
    b.m_editQ.setEnabled(!shelf);
    b.m_spinQ.setEnabled(!shelf);
}

void CEQDlg::ShowOn(CEQBand& b, bool on)
{
    b.m_btnOff.SetState(on ? 1 : 0);
    b.m_btnOff.setText(on ? kOn : kOff);
}

void CEQDlg::ShowBypassedGain(CEQBand& b)
{
    b.m_editGain.setText(QStringLiteral("0.0"));
    b.m_editGain.RedrawFrame();
}

// Switches a band off and on without losing its gain. A band at index g goes off with 0.0 in the
// field and the knob at 0 dB, while the filter still holds g; the next click puts g back into the
// spin and the knob.
void CEQDlg::OnBypassToggle(int band)
{
    CFilter* f = GetBandFilter(band);
    if (f == nullptr)
        return;
    CEQBand& b = Band(band);
    const int g = f->GetGainIndex();
    // The click has flipped the button; the state is set here explicitly.
    if (g == BandGainScale::kZeroDbIndex) {
        // A band at 0 dB stays off; the filter is not touched.
        b.m_btnOff.SetState(0);
        return;
    }
    const bool wasBypassed = f->GetBypass() != 0;
    if (wasBypassed) {
        ShowOn(b, true);
        b.m_spinGain.SetPos(g);
        b.m_knobGain.SetValue(g);
    } else {
        ShowOn(b, false);
        ShowBypassedGain(b);
        b.m_knobGain.SetValue(BandGainScale::kZeroDbIndex);
    }
    // The filter keeps its gain; only the bypass flag changes.
    f->SetBypass(wasBypassed ? 0 : 1);
    DrawGraph();
}

// Forces one frequency into the filter, the spin and the knob, including the control the user has
// just moved, which may stand beyond the limit. It draws nothing; the callers do that afterwards.
void CEQDlg::SetFreqHeld(int band, CFilter& f, int hz)
{
    CEQBand& b = Band(band);
    f.SetFreq(hz);
    b.m_spinFreq.SetPos(hz);
    b.m_knobFreq.SetFreq(hz);
}

void CEQDlg::OnTypeChange(int band)
{
    CFilter* f = GetBandFilter(band);
    if (f == nullptr)
        return;
    const int type = Band(band).m_cmbType.currentIndex();
    // The activated signal also comes when the user picks the entry already selected, so an
    // unchanged type ends here; the index is -1 when nothing is selected.
    if (type < 0 || type == f->GetType())
        return;
    // Only between peaking and shelf does the layout change; between the
    // two shelves it stays.
    if (type == FILTER_PEQ)
        ShowShelfLayout(band, false);
    else if (f->GetType() == FILTER_PEQ)
        ShowShelfLayout(band, true);
    // A peaking band at 25000 Hz that becomes a low shelf moves to 20000 Hz. The limit is applied
    // here because ApplyFreq would test the type the filter still has.
    if (type == FILTER_LOW_SHELF && f->GetFreq() > kLowShelfMaxFreq)
        SetFreqHeld(band, *f, kLowShelfMaxFreq);
    // The slope code stays as it was.
    f->SetType(type);
    DrawGraph();
}

void CEQDlg::OnFreqChange(int band)
{
    if (CFilter* f = GetBandFilter(band))
        ApplyFreq(band, *f, Band(band).m_spinFreq.GetPos(), false);
}

// The knob gives a frequency, not its step. One step is a ratio of about 3.4 percent, and step 120
// of 240 is about 548 Hz, so a typed frequency can lie between two steps.
void CEQDlg::OnFreqKnob(int band)
{
    if (CFilter* f = GetBandFilter(band))
        ApplyFreq(band, *f, Band(band).m_knobFreq.GetFreq(), true);
}

void CEQDlg::ApplyFreq(int band, CFilter& f, int hz, bool fromKnob)
{
    CEQBand& b = Band(band);
    // This test comes before the comparison with the filter's frequency: a low shelf already at
    // 20000 Hz that is turned to 25000 Hz must still have its spin and knob set back.
    if (IsLowShelf(f) && hz > kLowShelfMaxFreq) {
        SetFreqHeld(band, f, kLowShelfMaxFreq);
        DrawGraph();
    } else if (hz != f.GetFreq()) {
        f.SetFreq(hz);
        // The knob the user turned stays where it is.
        if (fromKnob)
            b.m_spinFreq.SetPos(hz);
        else
            b.m_knobFreq.SetFreq(hz);
        DrawGraph();
    }
}

void CEQDlg::OnBandwidthChange(int band)
{
    ApplyBandwidth(band, Band(band).m_spinBandwidth.GetPos());
}

void CEQDlg::OnQChange(int band)
{
    // A typed Q is already the bandwidth index (the field turned it).
    ApplyBandwidth(band, Band(band).m_spinQ.GetPos());
}

void CEQDlg::OnBandwidthKnob(int band)
{
    ApplyBandwidth(band, Band(band).m_knobBandwidth.GetValue());
}

void CEQDlg::ApplyBandwidth(int band, int bw)
{
    CFilter* f = GetBandFilter(band);
    // The comparison is with the filter, so a notice that brings no new value changes and redraws
    // nothing.
    if (f == nullptr || bw == f->GetBandwidthIndex())
        return;
    // One index, shown by the bandwidth field, the Q field and the knob.
    CEQBand& b = Band(band);
    b.m_spinBandwidth.SetPos(bw);
    b.m_spinQ.SetPos(bw);
    b.m_knobBandwidth.SetValue(bw);
    f->SetBandwidthIndex(bw);
    DrawGraph();
}

void CEQDlg::OnGainChange(int band)
{
    ApplyGain(band, Band(band).m_spinGain.GetPos());
}

void CEQDlg::OnGainKnob(int band)
{
    ApplyGain(band, Band(band).m_knobGain.GetValue());
}

void CEQDlg::ApplyGain(int band, int g)
{
    CFilter* f = GetBandFilter(band);
    if (f == nullptr || g == f->GetGainIndex())
        return;
    CEQBand& b = Band(band);
    // 0 dB bypasses the band, any other gain switches it on.
    ShowOn(b, g != BandGainScale::kZeroDbIndex);
    // This method sets no bypass flag itself, so SetGainIndex has to follow the same 0 dB rule for
    // button and filter to agree.
    f->SetGainIndex(g);
    b.m_spinGain.SetPos(g);
    b.m_knobGain.SetValue(g);
    DrawGraph();
}

void CEQDlg::OnSlopeChange(int band)
{
    CFilter* f = GetBandFilter(band);
    if (f == nullptr)
        return;
    const int slope = Band(band).m_cmbSlope.currentIndex();
    if (slope < 0 || slope == f->GetSlope())
        return;
    f->SetSlope(slope);
    DrawGraph();
}

// Turns a control identifier into a band: with base 1000 and 8 columns, 1003 is band 3, while 999
// and 1008 give -1. The identifier runs of the three knobs must not overlap, or OnKnobMoving would
// take the first match.
int CEQDlg::KnobBand(int id, int base) const
{
    return id >= base && id < base + GetBandColumns() ? id - base : -1;
}

int CEQDlg::OnKnobMoving(int id, int)
{
    const CEQBandIds& ids = m_info.ids;
    if (int band = KnobBand(id, ids.freqKnob); band >= 0)
        OnFreqKnob(band);
    else if (int band = KnobBand(id, ids.bandwidthKnob); band >= 0)
        OnBandwidthKnob(band);
    else if (int band = KnobBand(id, ids.gainKnob); band >= 0)
        OnGainKnob(band);
    return 0;
}

void CEQDlg::OnActivate()
{
    // The graph edits the channel of the EQ dialog clicked last.
    if (!m_pCurve || m_pData == nullptr)
        return;
    // Both the mode and the channel must already match; the graph can be on this channel in a
    // different mode.
    if (m_pCurve->GetMode() == m_info.graphMode && IsGraphOnChannel(*m_pCurve))
        return;
    ShowChannelOnGraph(*m_pCurve);
    m_pCurve->SetMode(m_info.graphMode);
}

int CEQDlg::GetSlot() const
{
    const CChannelDlgHost* host = GetHost();
    return host ? OwnSlot(*host) : -1;
}
