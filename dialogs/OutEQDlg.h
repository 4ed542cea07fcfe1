#pragma once
// The EQ dialog of one output channel (template 154): its 6 bands on every
// model. The graph edits it in output EQ mode.

#include "dialogs/EQDlg.h"

class COutEQDlg : public CEQDlg {
    Q_OBJECT
public:
    static const CEQDlgInfo kInfo;

    COutEQDlg(CAudio_Data& data, CFStatic& graph, CChannelDlgHostRef host, QWidget* parent = nullptr);

protected:
    CAudio_Channel* GetChannel() const override;
    void ShowChannelOnGraph(CFStatic& graph) const override;
    bool IsGraphOnChannel(const CFStatic& graph) const override;
    QString ChannelCaption(int channel) const override;
    int OwnSlot(const CChannelDlgHost& host) const override;
    int ShownBands() const override { return kInfo.bands; }
    // The knob shows the band's kept gain, bypassed or not.
    int RefreshedGainKnob(const CFilter& band) const override;
};
