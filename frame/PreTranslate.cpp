#include "frame/PreTranslate.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

CPreTranslate::CPreTranslate(QWidget& owner, std::function<bool(QEvent*)> hook)
    : QObject(&owner), m_owner(owner), m_hook(std::move(hook))
{
    qApp->installEventFilter(this);
}

bool CPreTranslate::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* w = qobject_cast<QWidget*>(receiver);
    // isAncestorOf stays inside one window, so a dialog above the owner keeps its keys.
    if (!w || (w != &m_owner && !m_owner.isAncestorOf(w)))
        return false;
    return m_hook(event);
}

bool FocusWindowOnEnterOrEsc(QWidget& window, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
            window.setFocus(Qt::OtherFocusReason);
    }
    return false;
}

bool IsTabKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}
