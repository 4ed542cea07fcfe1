/*
 * Places a window by working out its wanted frame, fitting that into the screen's area and
 * applying only the differences. Showing() does this before the window is displayed, with margins
 * that may be borrowed from another window or be empty. If the window had no margins of its own
 * then, the event filter waits for an expose that finds real ones and fits again when they differ
 * from m_usedMargins.
 */
#include "frame/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

CScreenFit::CScreenFit(QWidget& window, std::function<QSize()> wanted, std::function<void(const QSize&)> shrink)
    : QObject(&window), m_window(window), m_wanted(std::move(wanted)), m_shrink(std::move(shrink))
{
    window.installEventFilter(this);
}

QRect CScreenFit::FitFrame(const QRect& wanted, const QRect& area, int scrollBar)
{
    QSize size = wanted.size();
    const bool cutWidth = size.width() > area.width();
    const bool cutHeight = size.height() > area.height();
    // A wanted 1000x600 in an 800x700 area with a 16 pixel bar becomes 1000x616 here and 800x616
    // after the cut. When both sides are cut neither grows, as no room is left.
    if (cutWidth && !cutHeight)
        size.rheight() += scrollBar;
    if (cutHeight && !cutWidth)
        size.rwidth() += scrollBar;
    size = size.boundedTo(area.size());
    // The size is already bounded by the area, so the upper limit is never below the lower one,
    // which std::clamp requires.
    const int x = std::clamp(wanted.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(wanted.y(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(x, y), size);
}

QMargins CScreenFit::FrameMargins() const
{
    if (const QWindow* handle = m_window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    // Not framed yet: window managers frame their windows alike.
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &m_window && other->isVisible() && other->windowHandle())
            if (const QMargins m = other->windowHandle()->frameMargins(); !m.isNull())
                return m;
    return {};
}

QRect CScreenFit::AvailableArea() const
{
    QScreen* screen = QGuiApplication::screenAt(m_window.frameGeometry().center());
    if (!screen)
        screen = m_window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

void CScreenFit::Showing()
{
    m_bFramePending = !Framed();
    FitInto(AvailableArea());
}

bool CScreenFit::Framed() const
{
    const QWindow* handle = m_window.windowHandle();
    return handle && !handle->frameMargins().isNull();
}

void CScreenFit::FitInto(const QRect& area)
{
    if (area.isEmpty())
        return;
    const QMargins margins = FrameMargins();
    m_usedMargins = margins;
    const QSize client = m_wanted();
    // A window's position is its frame's.
    const QRect wanted(m_window.pos(), client.grownBy(margins));
    const int bar = m_window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_window);
    const QRect fitted = FitFrame(wanted, area, bar);
    // The margins come off again because m_shrink takes a client size, while the fitting is done
    // on frames.
    const QSize fittedClient = fitted.size().shrunkBy(margins);
    if (fittedClient != m_window.size())
        m_shrink(fittedClient);
    if (fitted.topLeft() != m_window.pos())
        m_window.move(fitted.topLeft());
}

bool CScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && event->type() == QEvent::Show && m_bFramePending) {
        // Its window exists now: the frame is known once it is on the screen.
        if (QWindow* handle = m_window.windowHandle())
            handle->installEventFilter(this);
    } else if (watched == m_window.windowHandle() && event->type() == QEvent::Expose && m_bFramePending) {
        // An expose that comes while the margins are still null leaves the flag and the filter in
        // place for the next one.
        if (Framed()) {
            m_bFramePending = false;
            watched->removeEventFilter(this);
            if (FrameMargins() != m_usedMargins)
                FitInto(AvailableArea());
        }
    }
    return false;
}
