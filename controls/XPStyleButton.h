#pragma once
// Flat coloured push button with a "selected" flag that chooses between two
// fill and two caption colours (channel and polarity buttons, dialog OK).

#include "controls/ControlId.h"
#include "controls/FocusMark.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>

class CXPStyleButton : public QAbstractButton, public CControlId {
    Q_OBJECT
public:
    explicit CXPStyleButton(QWidget* parent = nullptr, int id = 0);

    // Fill colours; shown when something next repaints the button.
    void SetColors(QColor selectedFill, QColor unselectedFill);
    void SetTextColors(QColor selectedText, QColor unselectedText);
    void SetSelected(int selected);
    int GetSelected() const { return m_nSelected; }
    // From now on the button marks a keyboard focus inside its face (the
    // dialogs' buttons do; the forms' channel and polarity buttons do not).
    void ShowFocusMark();

signals:
    // The click notice (WM_COMMAND with this control's ID), after clicked().
    void Command(int id);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_nSelected = 1;
    QColor m_crSelectedFill{0, 0, 255};
    QColor m_crUnselectedFill{0, 0, 0};
    QColor m_crSelectedText{0, 0, 0};
    QColor m_crUnselectedText{255, 255, 255};
    QFont m_font;
    CFocusMark* m_pFocusMark = nullptr;  // owned as a child
};
