#include "app/PreTranslate.h"

#include <QApplication>
#include <QEvent>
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
