#pragma once
// Up-down arrows beside a CNumEdit: steps the edit's code within a range and
// tells the owner through Command(id). While the mouse holds an arrow the
// notices are held back and sent at most once per 400 ms tick, and once more
// on release, so an owner that sends every change to the device is not
// flooded. The arrows never take the focus from the edit.

#include "controls/ControlId.h"
#include "controls/TimerSet.h"

#include <QPointer>
#include <QWidget>

class CNumEdit;

class CNumSpin : public QWidget, public CControlId {
    Q_OBJECT
public:
    // Ticks of the held-back notices while an arrow is held.
    static constexpr int IDT_SPIN_REPEAT = 550;
    static constexpr int kRepeatInterval = 400;
    // The arrows' own auto-repeat: a first delay, then steps that grow with
    // the time held (1 from the start, 5 after 2 s, 20 after 5 s).
    static constexpr int IDT_AUTOREPEAT = 1;
    static constexpr int kAutoRepeatDelay = 500;
    static constexpr int kAutoRepeatPeriod = 50;

    explicit CNumSpin(QWidget* parent = nullptr, int id = 0);

    // The up-down styles of the spin's template: align-right puts the spin
    // at the right edge of its buddy, which narrows by the spin's width;
    // arrow-keys lets the buddy's Up and Down keys step as the arrows do.
    // Set them before the buddy.
    void SetAlignRight(bool alignRight) { m_bAlignRight = alignRight; }
    void SetArrowKeys(bool arrowKeys) { m_bArrowKeys = arrowKeys; }
    bool IsAlignRight() const { return m_bAlignRight; }
    bool IsArrowKeys() const { return m_bArrowKeys; }

    // The edit the arrows step. Giving the same buddy again changes nothing.
    void SetBuddy(CNumEdit* buddy);
    CNumEdit* GetBuddy() const { return m_pBuddy; }
    void GetRange32(int& lower, int& upper) const;
    // Also the buddy's range.
    void SetRange(int minimum, int maximum);
    // The buddy's code (typed text re-read first), kept as the position.
    int GetPos();
    // Out of range: "Pos设定错误" and nothing changes. Never notifies.
    void SetPos(int code);
    int IsBuddyModified() const;

    void OnTimer(int id);
    bool IsTimerRunning(int id) const { return m_timers.IsRunning(id); }

signals:
    // WM_COMMAND with this control's ID; sent.
    void Command(int id);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // One step of the up-down control (its change notification).
    void OnDeltaPos(int delta);
    int ArrowAt(int y) const { return y < height() / 2 ? 1 : -1; }
    int AcceleratedStep() const;
    void Notify();

    QPointer<CNumEdit> m_pBuddy;
    bool m_bAlignRight = false;
    bool m_bArrowKeys = false;
    int m_nPos = 0;
    int m_nMinimum = 0;
    int m_nMaximum = 0;
    int m_bHeld = 0;
    int m_bPending = 0;
    // The up-down control's own state while an arrow is pressed.
    int m_nArrow = 0; // +1 up, -1 down, 0 none
    bool m_bOverArrow = false;
    int m_nRepeats = 0;
    CTimerSet m_timers;
};
