/*
 * Turns pointer positions into a value in a range and draws the matching marker on a ring. Offsets
 * from the centre become angles clockwise from the top, and angles become values over a 230-degree
 * sweep that crosses 360. The value and the marker angle are separate state: SetValue and ring
 * drags set both, while a press or release changes the value alone. Notices are posted with the ID
 * and value captured at the time.
 */
#include "controls/KbutsliderCtrl.h"

#include "controls/Notice.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Radians(int degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// A one-pixel circle as 360 chords between the truncated points at whole
// degrees, or as those 360 points alone.
QPolygon CirclePoints(CPoint c, int r)
{
    QPolygon points;
    points.reserve(360);
    for (int deg = 0; deg < 360; ++deg)
        points << QPoint(static_cast<int>(c.x + r * std::sin(Radians(deg))),
                         static_cast<int>(c.y - r * std::cos(Radians(deg))));
    return points;
}

// Leaves its own pen and an empty brush in the painter, so a caller sets what it needs again
// before drawing on.
void DrawCircle(QPainter& p, CPoint c, int r, const QColor& colour)
{
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(CirclePoints(c, r));
}

}  // namespace

CKbutsliderCtrl::CKbutsliderCtrl(QWidget* parent, int id) : QWidget(parent), CControlId(id)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background with this attribute, so paintEvent has to fill the whole
    // rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Layout();
}

// For 0 to 100, value 0 gives 245, 50 gives 360, 51 gives 117 - 115 = 2 and 100 gives 115. An
// empty or reversed range parks the marker at the start of the sweep.
int CKbutsliderCtrl::ValueToAngle(int value, int minimum, int maximum)
{
    const int span = maximum - minimum;
    if (span <= 0)
        return 245;
    const int rel = value - minimum;
    // The first half of the sweep runs from 245 up to 360, the second from
    // 0 to 115.
    return rel <= span / 2 ? rel * 230 / span + 245 : rel * 230 / span - 115;
}

// atan gives the same result for opposite points, so the left half is turned by 180 degrees: (10,
// -10) gives 45 and (-10, -10) gives 135 + 180 = 315. With ox zero, the division is skipped and
// the point is at 0 above the centre, otherwise at 180, the centre included.
int CKbutsliderCtrl::PointToAngle(int ox, int oy)
{
    double angle = 0.0;
    if (ox != 0)
        angle = 90.0 - std::atan(static_cast<double>(-oy) / ox) * 180.0 / std::numbers::pi;
    if (ox < 0 || (ox == 0 && oy >= 0))
        angle += 180.0;
    angle = std::fmod(angle, 360.0);
    if (angle < 0)
        angle += 360.0;
    return static_cast<int>(angle);
}

// Accepts 5 degrees beyond each end of the sweep and clamps them to the end, so 242 gives the
// minimum. Division truncates, so a value need not survive the trip through its angle: in 0 to
// 100, 51 goes to angle 2 and comes back as 11700 / 230 = 50.
int CKbutsliderCtrl::AngleToValue(int angle, int minimum, int maximum)
{
    int a = 0;
    if (angle >= 240 && angle <= 360)
        a = angle - 245;
    else if (angle >= 0 && angle <= 120)
        a = angle + 115;
    else // inside the dead zone: the nearer end
        a = angle < 180 ? 230 : 0;
    a = std::clamp(a, 0, 230);
    return a * (maximum - minimum) / 230 + minimum;
}

// Tests in integers, without a square root; the wide type keeps the products from overflowing. At
// ox = 10, oy = 6 is inside (108 > 100) and oy = 5 is not (75).
bool CKbutsliderCtrl::InDeadZone(int ox, int oy)
{
    // oy > distance / 2, i.e. 4 oy^2 > ox^2 + oy^2.
    return oy > 0 && 3LL * oy * oy > static_cast<long long>(ox) * ox;
}

// Value and marker stay as they are; the next SetValue clamps to the new range.
void CKbutsliderCtrl::SetRange(int minimum, int maximum, bool redraw)
{
    m_nMin = minimum;
    m_nMax = maximum;
    m_exactFreq.Forget();
    if (redraw)
        update();
}

void CKbutsliderCtrl::SetValue(int value)
{
    m_exactFreq.Forget();
    // Written as min then max, so a reversed range yields the minimum, where std::clamp would be
    // undefined.
    m_nValue = std::max(std::min(value, m_nMax), m_nMin);
    m_nAngle = ValueToAngle(m_nValue, m_nMin, m_nMax);
    update();
}

void CKbutsliderCtrl::SetFreq(int hz)
{
    SetValue(FreqScale::FreqToStep(hz));
    // Has to follow SetValue, which forgets the exact frequency. It is tied to the clamped value,
    // the one GetFreq compares with.
    m_exactFreq.Set(hz, m_nValue);
}

int CKbutsliderCtrl::GetFreq() const
{
    // Dragging does not forget the frequency: it stops counting while the value differs and counts
    // again if the knob returns to that step.
    return m_exactFreq.Get(m_nValue, FreqScale::StepToFreq(m_nValue));
}

void CKbutsliderCtrl::Layout()
{
    // The top-left square; its inscribed circle is all that takes clicks.
    const int side = std::min(width(), height());
    m_ptCentre = CRect(0, 0, side, side).CenterPoint();
    m_nRadius = side / 2 - kMarkerRadius + 1;
    setMask(QRegion(0, 0, side, side, QRegion::Ellipse));
}

void CKbutsliderCtrl::resizeEvent(QResizeEvent* e)
{
    Layout();
    QWidget::resizeEvent(e);
}

CPoint CKbutsliderCtrl::Offset(const QMouseEvent* e) const
{
    const QPoint p = e->position().toPoint();
    return {p.x() - m_ptCentre.x, p.y() - m_ptCentre.y};
}

CPoint CKbutsliderCtrl::RingPoint(int angle, int radius) const
{
    return {static_cast<int>(m_ptCentre.x + radius * std::sin(Radians(angle))),
            static_cast<int>(m_ptCentre.y - radius * std::cos(Radians(angle)))};
}

void CKbutsliderCtrl::mousePressEvent(QMouseEvent* e)
{
    const CPoint o = Offset(e);
    if (e->button() != Qt::LeftButton || InDeadZone(o.x, o.y) || m_bDragging)
        return QWidget::mousePressEvent(e);
    m_bDragging = true;
    setFocus(Qt::MouseFocusReason);
    // The outline turns yellow while dragging, so the press needs a repaint though the marker
    // stays put. No notice is posted here.
    update();
    // The value follows the pointer at once; the marker waits for a move.
    m_nValue = AngleToValue(PointToAngle(o.x, o.y), m_nMin, m_nMax);
}

void CKbutsliderCtrl::mouseMoveEvent(QMouseEvent* e)
{
    const CPoint o = Offset(e);
    if (InDeadZone(o.x, o.y)) {
        // Ending the drag keeps the pointer from crossing the bottom and jumping between maximum
        // and minimum; a new press is needed to go on. The last value stays.
        m_bDragging = false;
        return QWidget::mouseMoveEvent(e);
    }
    if (!m_bDragging)
        return QWidget::mouseMoveEvent(e);
    // Only on the outer ring: at least three quarters of the radius out.
    const long long d2 = static_cast<long long>(o.x) * o.x + static_cast<long long>(o.y) * o.y;
    // Compares squares, so no root is needed: with radius 40 the pointer must be 30 or more from
    // the centre. Nearer moves change nothing but keep the drag alive.
    if (16 * d2 < 9LL * m_nRadius * m_nRadius)
        return;
    m_nAngle = PointToAngle(o.x, o.y);
    update();
    m_nValue = AngleToValue(m_nAngle, m_nMin, m_nMax);
    PostNotice(this, [this, id = GetDlgCtrlID(), v = m_nValue] { emit KnobMoving(id, v); });
}

void CKbutsliderCtrl::mouseReleaseEvent(QMouseEvent* e)
{
    const CPoint o = Offset(e);
    // A left release ends the drag even in the dead zone, where the value is left alone.
    if (e->button() != Qt::LeftButton || InDeadZone(o.x, o.y) || !m_bDragging) {
        if (e->button() == Qt::LeftButton)
            m_bDragging = false;
        return QWidget::mouseReleaseEvent(e);
    }
    m_bDragging = false;
    update();
    m_nValue = AngleToValue(PointToAngle(o.x, o.y), m_nMin, m_nMax);
}

void CKbutsliderCtrl::keyPressEvent(QKeyEvent* e)
{
    if (!IsNavigationKey(e->key()))
        return QWidget::keyPressEvent(e);
    // The keys re-send the value; they do not turn the knob.
    PostNotice(this, [this, id = GetDlgCtrlID(), v = m_nValue] { emit KnobKeyMove(id, v); });
    e->accept();
}

void CKbutsliderCtrl::focusInEvent(QFocusEvent* e)
{
    update();
    QWidget::focusInEvent(e);
}

void CKbutsliderCtrl::focusOutEvent(QFocusEvent* e)
{
    update();
    QWidget::focusOutEvent(e);
}

void CKbutsliderCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(83, 88, 91));
    DrawCircle(p, m_ptCentre, m_nRadius - 1, QColor(230, 230, 230));
    for (int i = 0; i <= 4; ++i) {
        const int grey = 200 - 30 * i;
        DrawCircle(p, m_ptCentre, m_nRadius + i, QColor(grey, grey, grey));
    }
    const CPoint ring = RingPoint(m_nAngle, m_nRadius);
    const QPoint ringPt(ring.x, ring.y);
    // The marker is hidden while it points into the dead zone.
    if (m_nAngle <= 120 || m_nAngle >= 240) {
        const QColor red(255, 0, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(ringPt, kMarkerRadius, kMarkerRadius);
        const QColor outline = m_bDragging ? QColor(255, 255, 0) : red;
        DrawCircle(p, ring, kMarkerRadius, outline);
        DrawCircle(p, ring, kMarkerRadius - 1, outline);
        // Set after the outline circles, since DrawCircle replaces the pen.
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPoint(m_ptCentre.x, m_ptCentre.y), ringPt);
    }
    if (hasFocus()) {
        p.setPen(QColor(255, 255, 0));
        p.drawPoints(CirclePoints(ring, kMarkerRadius + 2));
    }
}
