#pragma once
// The transfer box (dialog 104, "Connecting"): modal, blinking
// "transmitting Data" while a batch transfer runs, closing itself on the first
// 200 ms tick at which the watched flag (the form's waiting flag) is clear.
// The user cannot close it; the form's timers and the port's events go on
// while it is up, which is what moves the batch along.

#include "controls/FontStatic.h"
#include "controls/TimerSet.h"
#include "frame/Dialog.h"

#include <QColor>

class CDisplayDlg : public CDialog {
    Q_OBJECT
public:
    static constexpr int kTimerBlink = 8;
    static constexpr int kBlinkMs = 200;

    CDisplayDlg();

    // The form points this at its waiting flag before each run (not owned).
    bool* m_pbWatch = nullptr;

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

    CFontStatic m_static;
    QString m_strText;
    bool m_bBlink = true;
    QColor m_crText;
    CTimerSet m_timers;
};
