#include "controls/ReportList.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Cells drawn without the style's focus frame around the current cell: the
// list's one focus mark is the row's.
class CNoFocusFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell(option);
        cell.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(p, cell, index);
    }
};

}  // namespace

CReportList::CReportList(QWidget* parent) : QTableWidget(parent), m_focusMark(*this, viewport())
{
    // Rows are what the keys walk; Tab goes on to the next control, as it
    // does from any list, rather than from cell to cell.
    setTabKeyNavigation(false);
    setItemDelegate(new CNoFocusFrameDelegate(this));
}

QRect CReportList::CurrentRowRect() const
{
    const int row = currentRow();
    if (row < 0 || columnCount() == 0)
        return {};
    return visualRect(model()->index(row, 0)).united(visualRect(model()->index(row, columnCount() - 1)));
}

void CReportList::paintEvent(QPaintEvent* e)
{
    QTableWidget::paintEvent(e);
    if (!m_focusMark.Shown())
        return;
    QPainter p(viewport());
    CFocusMark::Draw(p, CurrentRowRect());
}

void CReportList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableWidget::currentChanged(current, previous);
    // The view repaints the cells it knows changed; the mark spans the row.
    if (m_focusMark.Shown())
        viewport()->update();
}
