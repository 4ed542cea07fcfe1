#pragma once
// The keyboard focus mark of the dialogs' buttons, radios and lists: a thin
// dotted rectangle in the theme's light text colour, shown while the control
// holds a focus that came from the keyboard (Tab, Shift+Tab, or an arrow key
// within a radio group, which Qt reports as the same two reasons). A control
// focused by the mouse or by the program draws as it always did, so a mouse
// user sees nothing new.

#include <QObject>

class QPainter;
class QRect;
class QWidget;

class CFocusMark : public QObject {
    Q_OBJECT
public:
    // Watches `control`'s focus and repaints `surface` (the control itself
    // unless given, e.g. a list's viewport) when the mark comes or goes.
    explicit CFocusMark(QWidget& control, QWidget* surface = nullptr);

    // Whether the control shows the mark now.
    bool Shown() const;
    // The mark along the inside of `r`.
    static void Draw(QPainter& p, const QRect& r);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget& m_control;
    QWidget& m_surface;
    bool m_bFromKeyboard = false;
};
