#pragma once
// Key messages of a window and its controls reach the window's
// PreTranslateMessage before the focused control sees them, as the platform's
// message loop does; returning true stops them there.

#include <QObject>

#include <functional>

class QWidget;

class CPreTranslate : public QObject {
public:
    CPreTranslate(QWidget& owner, std::function<bool(QEvent*)> hook);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget& m_owner;
    std::function<bool(QEvent*)> m_hook;
};
