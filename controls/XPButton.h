#pragma once
// Two-state picture button (the channel mute buttons): the picture of the
// current state stretched over the button, with an optional caption. The owner
// changes the state; a click does not.

#include "controls/ControlId.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>

class CXPButton : public QAbstractButton, public CControlId {
    Q_OBJECT
public:
    explicit CXPButton(QWidget* parent = nullptr, int id = 0);

    // Pictures by resource number; all three must be set before anything is
    // drawn (the spare one is never shown).
    void SetOffBitmap(int id);
    void SetOnBitmap(int id);
    void SetSpareBitmap(int id);
    void SetState(int state);
    int GetState() const { return m_nState; }

signals:
    // The click notice (WM_COMMAND with this control's ID), after clicked().
    void Command(int id);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_nState = 0;
    int m_nOffBitmap = 0;
    int m_nOnBitmap = 0;
    int m_nSpareBitmap = 0;
    QColor m_crText0{255, 255, 255};
    QColor m_crText1{255, 0, 0};
    QFont m_font;
};
