#pragma once
// Radio button whose label is drawn white straight over the parent's
// background, with no box of its own.

#include <QRadioButton>

class CButtonRadio : public QRadioButton {
    Q_OBJECT
public:
    explicit CButtonRadio(QWidget* parent = nullptr, int id = 0);

    int GetDlgCtrlID() const { return m_nID; }

private:
    int m_nID;
};
