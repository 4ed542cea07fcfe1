#pragma once
// Owner-drawn two-state command button: raised in state 1, sunken in state 0,
// with a face and a caption colour per state. A click flips the state before
// any owner's clicked() handler runs, so the owner reads the new state.

#include "controls/ControlId.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>

class CStateButton : public QAbstractButton, public CControlId {
    Q_OBJECT
public:
    explicit CStateButton(QWidget* parent = nullptr, int id = 0);

    // Face colours of state 1 and state 0; shown at the next paint.
    void SetColors(QColor state1Back, QColor state0Back);
    // Caption colours of state 1 and state 0; shown at the next paint.
    void SetTextColors(QColor state1Text, QColor state0Text);
    void SetState(int state);
    int GetState() const { return m_nState; }

signals:
    // The click notice (WM_COMMAND with this control's ID), sent once the
    // state has flipped.
    void Command(int id);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void OnClicked();

    int m_nState = 1;
    QColor m_crBack1{48, 54, 68};
    QColor m_crBack0{207, 207, 215};
    QColor m_crText1{255, 255, 255};
    QColor m_crText0{255, 0, 0};
    QFont m_font;
};
