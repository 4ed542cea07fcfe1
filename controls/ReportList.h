#pragma once
// A report list of whole rows (the program list): Tab leaves it for the next
// control, and it marks its current row while it holds a keyboard focus.

#include "controls/FocusMark.h"

#include <QTableWidget>

class CReportList : public QTableWidget {
    Q_OBJECT
public:
    explicit CReportList(QWidget* parent = nullptr);

    // Where the current row shows on the viewport (empty without one).
    QRect CurrentRowRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    CFocusMark m_focusMark;
};
