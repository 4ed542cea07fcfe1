#pragma once
// The transfer box (dialog 104, "Connecting"): modal, blinking
// "transmitting Data" while a batch transfer runs, closing itself on the first
// 200 ms tick at which its host (the form) no longer waits.
// The user cannot close it; the form's timers and the port's events go on
// while it is up, which is what moves the batch along.

#include "controls/FontStatic.h"
#include "controls/TimerSet.h"
#include "frame/Dialog.h"

#include <QColor>

class CTransferHost;

class CDisplayDlg : public CDialog {
    Q_OBJECT
public:
    static constexpr int kTimerBlink = 8;
    static constexpr int kBlinkMs = 200;

    // The host outlives the box (the form owns its box).
    explicit CDisplayDlg(const CTransferHost& host);

    void OnTimer(int id);

    bool GetBlink() const { return m_bBlink; }
    QColor GetTextColor() const { return m_crText; }
    bool IsTimerRunning() const { return m_timers.IsRunning(kTimerBlink); }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnClose() override {}
    void OnCancel() override {}
    bool PreTranslateMessage(QEvent* e) override;
    void done(int result) override;

private:
    void SetTextColor(const QColor& c);

    const CTransferHost& m_host;
    CFontStatic m_static;
    QString m_strText;
    bool m_bBlink = true;
    QColor m_crText;
    CTimerSet m_timers;
};
