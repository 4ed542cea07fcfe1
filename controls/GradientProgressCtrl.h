#pragma once
// Progress bar filled with a red-to-blue gradient up to the position, the
// rest in the background colour (the device-ID search of the connect dialog).
// Vertical when orientation() is vertical.

#include "controls/ControlId.h"

#include <QColor>
#include <QProgressBar>

class CGradientProgressCtrl : public QProgressBar, public CControlId {
    Q_OBJECT
public:
    explicit CGradientProgressCtrl(QWidget* parent = nullptr, int id = 0);

    // Stores the range and moves the position to its lower end.
    void SetRange(int lower, int upper);
    void SetPos(int pos);
    int GetPos() const { return m_nCurrentPosition; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nCurrentPosition = 0;
    const QColor m_clrStart{255, 0, 0};
    const QColor m_clrEnd{0, 0, 255};
    QColor m_clrBkGround;
};
