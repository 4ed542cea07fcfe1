#pragma once
// What the input and the output EQ dialogs share. One modeless dialog edits
// the parametric EQ bands of one channel of the form's device image in place,
// through the filters' setters, which mark each filter changed for the form's
// send service; the dialog sends nothing itself. Every band column has a type
// list, a shelf slope list, frequency, bandwidth, Q and gain fields with
// their spins, frequency, bandwidth and gain knobs and an OFF button.
//
// Values written by the dialog itself (opening, reselecting, a refresh after
// a drag on the graph) go through setters that notify nobody; only the
// controls' own user notices (a committed field, a spin step, a knob turn, a
// list choice, a click) reach the handlers below. Every handler looks the
// channel and its filter up afresh and keeps no value between two events.
//
// CInEQDlg and COutEQDlg give what differs: the channel kind, captions,
// identifiers, graph mode, slot in the form's table and a few rules.

#include "dialogs/ChannelDlg.h"
#include "dialogs/EQBand.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class CAudio_Channel;
class CAudio_Data;
class CFStatic;
class CFilter;
struct CModelValues;

struct CEQDlgInfo {
    int templateId;
    int bands;      // band columns in the template
    int graphMode;  // the graph's display mode while it edits this kind
    CEQBandIds ids;
};

class CEQDlg : public CChannelDlg {
    Q_OBJECT
public:
    ~CEQDlg() override;

    // Loads every band of the channel into the controls, tells the graph the
    // channel (its mode stays) and sets the caption; returns the channel's
    // band count (its filter count less the two crossovers).
    int SelectChannel(int channel);
    // Reloads one band after a drag on the graph changed its filter; the
    // type, the slope and the shelf layout stay (a drag changes neither).
    // Unlike loading, it leaves a bypassed band's gain field showing the
    // band's kept gain, not 0.0.
    void RefreshBand(int band);

    int GetBandColumns() const { return static_cast<int>(m_bands.size()); }
    CEQBand& Band(int i) { return *m_bands[i]; }

    // One operation per band control, called with the band's number.
    void OnBypassToggle(int band);
    void OnTypeChange(int band);
    void OnFreqChange(int band);
    void OnBandwidthChange(int band);
    void OnQChange(int band);
    void OnGainChange(int band);
    void OnSlopeChange(int band);
    void OnFreqKnob(int band);
    void OnBandwidthKnob(int band);
    void OnGainKnob(int band);
    // Knob notices, a drag or a navigation key alike; id is the knob's
    // identifier, the value is read from the knob itself. Other identifiers
    // are ignored. The result is 0.
    int OnKnobMoving(int id, int value);
    // A mouse click into the dialog: the graph edits this dialog's channel.
    void OnActivate() override;

protected:
    CEQDlg(const CEQDlgInfo& info, CAudio_Data& data, CFStatic& graph, CChannelDlgHostRef host, QWidget* parent);

    int m_nChannel = 0;

    // What differs between the twins.
    virtual CAudio_Channel* GetChannel() const = 0;
    // SetInChannel or SetOutChannel with m_nChannel.
    virtual void ShowChannelOnGraph(CFStatic& graph) const = 0;
    virtual bool IsGraphOnChannel(const CFStatic& graph) const = 0;
    // The caption of a channel; empty for a number that names none.
    virtual QString ChannelCaption(int channel) const = 0;
    // This dialog's slot in the form's dialog table.
    virtual int OwnSlot(const CChannelDlgHost& host) const = 0;
    // Band columns the user sees on this model.
    virtual int ShownBands() const = 0;
    // Where the gain knob of a band stands after RefreshBand.
    virtual int RefreshedGainKnob(const CFilter& band) const = 0;

    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    int GetSlot() const override;

private:
    const CModelValues& ModelValues() const;
    // Field types and ranges of every band, by the model's bandwidth step.
    void SetupControls();
    // Hides the bands the model does not show and ends the window after
    // the last one shown.
    void PlaceBands();
    void ConnectBand(int band);

    CFilter* GetBandFilter(int band) const;
    void LoadBand(int band, const CFilter& f);
    void ShowShelfLayout(int band, bool shelf);
    void ShowOn(CEQBand& b, bool on);
    // A bypassed band's gain field shows 0.0 while the filter keeps its gain.
    void ShowBypassedGain(CEQBand& b);
    void SetFreqHeld(int band, CFilter& f, int hz);
    // What a field, its spin and its knob change alike.
    void ApplyFreq(int band, CFilter& f, int hz, bool fromKnob);
    void ApplyBandwidth(int band, int bw);
    void ApplyGain(int band, int g);
    void DrawGraph();
    int KnobBand(int id, int base) const;

    const CEQDlgInfo& m_info;
    std::vector<std::unique_ptr<CEQBand>> m_bands;
    int m_nShownBands = 0;
};
