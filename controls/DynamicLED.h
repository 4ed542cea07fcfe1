#pragma once
// The connection lamp of a model form: a round or square lamp that blinks
// between a bright and a dark shade of one colour on a timer, or stands still
// on the shade it drew last.

#include "controls/ControlId.h"
#include "controls/TimerSet.h"

#include <QColor>
#include <QWidget>

class CDynamicLED : public QWidget, public CControlId {
    Q_OBJECT
public:
    static constexpr int ID_LED_RED = 2001;
    static constexpr int ID_LED_GREEN = 2002;
    static constexpr int ID_LED_BLUE = 2003;
    static constexpr int ID_LED_YELLOW = 2004;
    static constexpr int ID_SHAPE_ROUND = 3001;
    static constexpr int ID_SHAPE_SQUARE = 3002;
    static constexpr int IDT_LED_BLINK = 1001;

    explicit CDynamicLED(QWidget* parent = nullptr, int id = 0);

    // Sets colour, shape and blink period and (re)starts the blink timer. The
    // lamp always draws itself; owners pass the lamp as the window.
    void SetLED(QWidget* wnd, int colour, int shape, int intervalMs);
    // false: the next tick draws once more, then the lamp stays as drawn.
    void SetBlink(bool blink);

    void OnTimer(int id);

    int GetColour() const { return m_nColour; }
    bool IsBlinking() const { return m_nInterval != 0; }
    bool IsTimerRunning() const { return m_timers.IsRunning(IDT_LED_BLINK); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor ShadeColour(int shade) const;

    int m_nColour = ID_LED_RED;
    int m_nShape = ID_SHAPE_ROUND;
    int m_nInterval = 0;
    int m_nShade = 0; // which shade the next tick draws; 0 is the dark one
    // What the last tick drew, which every repaint shows again; invalid
    // (blank) before the first tick.
    QColor m_crDrawn;
    int m_nDrawnShape = ID_SHAPE_ROUND;
    bool m_bBlink = true;
    CTimerSet m_timers;
};
