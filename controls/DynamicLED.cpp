#include "controls/DynamicLED.h"

#include <QPainter>

#include <cmath>

CDynamicLED::CDynamicLED(QWidget* parent, int id)
    : QWidget(parent), CControlId(id), m_timers(this, [this](int timer) { OnTimer(timer); })
{
}

void CDynamicLED::SetLED(QWidget*, int colour, int shape, int intervalMs)
{
    m_nColour = colour;
    m_nShape = shape;
    m_nInterval = intervalMs;
    // A period of 0 stops the lamp; a 0 ms timer would only spin.
    if (intervalMs > 0)
        m_timers.SetTimer(IDT_LED_BLINK, intervalMs);
    else
        m_timers.KillTimer(IDT_LED_BLINK);
}

void CDynamicLED::SetBlink(bool blink)
{
    m_bBlink = blink;
}

void CDynamicLED::OnTimer(int id)
{
    if (id != IDT_LED_BLINK || m_nInterval == 0)
        return;
    if (!m_bBlink) {
        // This tick still draws, so the lamp freezes on the shade it shows now.
        m_nInterval = 0;
        m_bBlink = true;
        m_timers.KillTimer(IDT_LED_BLINK); // nothing to do until the next SetLED
    }
    m_crDrawn = ShadeColour(m_nShade);
    m_nDrawnShape = m_nShape;
    m_nShade = m_nShade == 1 ? 0 : 1;
    update();
}

QColor CDynamicLED::ShadeColour(int shade) const
{
    const bool bright = shade == 1;
    switch (m_nColour) {
    case ID_LED_GREEN: return bright ? QColor(0, 250, 0) : QColor(0, 150, 0);
    case ID_LED_BLUE: return bright ? QColor(0, 0, 250) : QColor(0, 0, 150);
    case ID_LED_YELLOW: return bright ? QColor(200, 200, 0) : QColor(150, 150, 0);
    default: return bright ? QColor(250, 0, 0) : QColor(150, 0, 0);
    }
}

void CDynamicLED::paintEvent(QPaintEvent*)
{
    // Every repaint shows the shade the last tick drew; blank before the first.
    if (!m_crDrawn.isValid())
        return;
    QPainter p(this);
    const QColor shade = m_crDrawn;
    const QRect r = rect();
    if (m_nDrawnShape == ID_SHAPE_SQUARE) {
        p.fillRect(r, shade);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.bottomLeft(), r.topLeft());
        p.drawLine(r.topLeft(), r.topRight());
        p.setPen(QColor(192, 192, 192));
        p.drawLine(r.topRight(), r.bottomRight());
        p.drawLine(r.bottomRight(), r.bottomLeft());
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF e = QRectF(r).adjusted(1, 1, -1, -1);
    p.setPen(QPen(shade, 1));
    p.setBrush(shade);
    p.drawEllipse(e);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(128, 128, 128), 2));
    p.drawEllipse(e);
    p.setPen(QPen(QColor(192, 192, 192), 1));
    p.drawEllipse(e);
    // A white rim counter-clockwise from the bottom centre to the direction of
    // the top-right corner.
    const double cornerDeg = std::atan2(e.height(), e.width()) * 180.0 / M_PI;
    p.setPen(QPen(Qt::white, 1));
    p.drawArc(e, 270 * 16, int((90.0 + cornerDeg) * 16));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(r.left() + 4, r.top() + 4, 2, 2));
}
