#pragma once
// The rotary knob of the EQ dialogs: a ring with a red marker turned over a
// 230-degree sweep, from lower left (minimum) over the top to lower right
// (maximum). The user drags the marker around the ring; the 120 degrees at
// the bottom are a dead zone that ends a drag. A frequency mode uses the same
// logarithmic scale as the fader's.

#include "controls/ControlId.h"
#include "controls/FreqScale.h"
#include "model/Rect.h"

#include <QWidget>

class CKbutsliderCtrl : public QWidget, public CControlId {
    Q_OBJECT
public:
    static constexpr int kMarkerRadius = 4;

    explicit CKbutsliderCtrl(QWidget* parent = nullptr, int id = 0);

    void SetRange(int minimum, int maximum, bool redraw = false);
    // Clamped to the range; turns the marker to the value.
    void SetValue(int value);
    int GetValue() const { return m_nValue; }
    // Frequency mode: value = FreqScale step of the frequency.
    void SetFreq(int hz);
    int GetFreq() const;

    CPoint Centre() const { return m_ptCentre; }
    int Radius() const { return m_nRadius; }
    int MarkerAngle() const { return m_nAngle; }
    bool IsDragging() const { return m_bDragging; }

    // Degrees clockwise from the top of the marker for a value.
    static int ValueToAngle(int value, int minimum, int maximum);
    // Degrees clockwise from the top of a pointer at (ox, oy) from the centre
    // (y grows downward), 0 to 359.
    static int PointToAngle(int ox, int oy);
    // The value the sweep gives an angle.
    static int AngleToValue(int angle, int minimum, int maximum);
    // Below the centre, within 60 degrees of straight down.
    static bool InDeadZone(int ox, int oy);

signals:
    // Posted (queued), with this control's ID and the value.
    void KnobMoving(int id, int value);  // dragged on the outer ring
    void KnobKeyMove(int id, int value); // a navigation key; the value is unchanged

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void Layout();
    CPoint Offset(const QMouseEvent* e) const;
    CPoint RingPoint(int angle, int radius) const;

    CPoint m_ptCentre;
    int m_nRadius = 0;
    int m_nAngle = 245;
    int m_nMax = 100;
    int m_nMin = 0;
    int m_nValue = 0;
    bool m_bDragging = false;
    CExactFreq m_exactFreq;
};
