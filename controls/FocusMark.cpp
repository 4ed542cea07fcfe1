#include "controls/FocusMark.h"

#include "controls/Theme.h"

#include <QFocusEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Focus that goes with the window (another window activated, a popup opened
// or closed) and comes back to the control it left: the control keeps the
// mark it had, shown again once its window is active.
bool FollowsTheWindow(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

CFocusMark::CFocusMark(QWidget& control, QWidget* surface)
    : QObject(&control), m_control(control), m_surface(surface ? *surface : control)
{
    control.installEventFilter(this);
}

bool CFocusMark::Shown() const
{
    return m_bFromKeyboard && m_control.hasFocus();
}

bool CFocusMark::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == &m_control && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (!FollowsTheWindow(reason))
            m_bFromKeyboard = e->type() == QEvent::FocusIn &&
                              (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        m_surface.update();
    }
    return false;
}

void CFocusMark::Draw(QPainter& p, const QRect& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Every other pixel, as a focus rectangle is dotted.
    QPen pen(Theme::kText, 0);
    pen.setDashPattern({1.0, 1.0});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}
