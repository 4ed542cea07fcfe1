#pragma once
// The EQ dialog of one input channel (template 153): its 8 bands, of which
// the K360 and K240 show the first 6. The graph edits it in input EQ mode.

#include "dialogs/EQDlg.h"

class CInEQDlg : public CEQDlg {
    Q_OBJECT
public:
    static const CEQDlgInfo kInfo;

    CInEQDlg(CAudio_Data& data, CFStatic& graph, CChannelDlgHostRef host, QWidget* parent = nullptr);

protected:
    CAudio_Channel* GetChannel() const override;
    void ShowChannelOnGraph(CFStatic& graph) const override;
    bool IsGraphOnChannel(const CFStatic& graph) const override;
    QString ChannelCaption(int channel) const override;
    int OwnSlot(const CChannelDlgHost& host) const override;
    int ShownBands() const override;
    // A bypassed band's knob stands at its centre (0 dB).
    int RefreshedGainKnob(const CFilter& band) const override;
};
