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

// The keys of a form or dialog that does no dialog-key handling: Enter and
// Esc move the focus to the window itself, so that a field being typed in
// loses it and commits its entry; the key then goes on to its control.
// Returns false: the key is never stopped.
bool FocusWindowOnEnterOrEsc(QWidget& window, QEvent* e);
// Tab and Backtab, which such a window takes without moving the focus.
bool IsTabKey(int key);
