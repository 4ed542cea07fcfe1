#pragma once
// Shared by the controls that tell their owners by posted notices.

#include <QMetaObject>
#include <QObject>

#include <utility>

// A posted notice (PostMessage): f runs from the event loop, after the
// control's own handling has returned.
template <class F>
void PostNotice(QObject* control, F&& f)
{
    QMetaObject::invokeMethod(control, std::forward<F>(f), Qt::QueuedConnection);
}

// The platform's navigation keys 33 to 40: Page Up, Page Down, End, Home and
// the four arrows, on which the fader and the knob re-send their position.
inline bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_End: case Qt::Key_Home:
    case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}
