#pragma once
// Radio button whose label is drawn white straight over the parent's
// background, with no box of its own. Its indicator is drawn for the dark
// face in the label's colour: an empty ring when unchecked, the ring with a
// dot in it when checked. A keyboard focus is marked around the indicator
// and the label.

#include "controls/ControlId.h"
#include "controls/FocusMark.h"

#include <QRadioButton>

class CButtonRadio : public QRadioButton, public CControlId {
    Q_OBJECT
public:
    explicit CButtonRadio(QWidget* parent = nullptr, int id = 0);

signals:
    // The click notice (WM_COMMAND with this control's ID), after clicked().
    void Command(int id);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    CFocusMark m_focusMark{*this};
};
