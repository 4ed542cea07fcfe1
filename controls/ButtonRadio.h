#pragma once
// Radio button whose label is drawn white straight over the parent's
// background, with no box of its own.

#include "controls/ControlId.h"

#include <QRadioButton>

class CButtonRadio : public QRadioButton, public CControlId {
    Q_OBJECT
public:
    explicit CButtonRadio(QWidget* parent = nullptr, int id = 0);

signals:
    // The click notice (WM_COMMAND with this control's ID), after clicked().
    void Command(int id);

private:
};
