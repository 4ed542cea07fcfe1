/*
 * Prints the contents of a table view as a ruled grid with a page header, column titles and a
 * footer on each page. OnPreparePrinting copies the column widths, titles and alignments;
 * OnBeginPrinting measures with the printer's fonts and fixes the column edges, rows per page and
 * page count; OnPrint then draws one page from those results. The block functions take a rectangle
 * and move its top past what they used, and most accept a null painter to measure without drawing,
 * so layout and drawing share the same code.
 */
#include "controls/ListCtrlPrint.h"

#include "controls/Theme.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QTableView>

#include <cmath>

namespace {

QFont PointFont(const QString& face, int points)
{
    QFont f = Theme::Font(face, 0);
    f.setPointSize(points);
    return f;
}

QRect ToQRect(const CRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Line breaks as the title carries them ("\r\n") are plain breaks here.
QString Lines(const QString& text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

// The rectangle the text takes in rc with those flags, as the device lays it
// out: its lines from the top, aligned as the flags say.
QRect MeasureText(const QPaintDevice& device, const QFont& font, const CRect& rc, int flags, const QString& text)
{
    // Metrics for the given device give sizes in its own units; screen metrics would be wrong for
    // a printer's resolution.
    QFontMetrics fm(font, &device);
    return fm.boundingRect(ToQRect(rc), flags, Lines(text));
}

void DrawText(QPainter& dc, const QFont& font, const QRect& rc, int flags, const QString& text)
{
    dc.setFont(font);
    // Clipped to its rectangle, as a cell's text is.
    dc.drawText(rc, flags, Lines(text));
}

// A column's text alignment, from the top of its cell.
int CellFlags(Qt::Alignment format)
{
    // Vertical alignment from the model is dropped, and a column with no horizontal flag, such as
    // a header that returns no alignment, prints at the left.
    int flags = Qt::AlignTop;
    if (format & Qt::AlignHCenter)
        flags |= Qt::AlignHCenter;
    else if (format & Qt::AlignRight)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    return flags;
}

void Line(QPainter& dc, int x1, int y1, int x2, int y2)
{
    dc.drawLine(x1, y1, x2, y2);
}

}  // namespace

CListCtrlPrint::CListCtrlPrint()
    : m_fontBody(PointFont(QStringLiteral("Arial"), 8)),
      m_fontHeader(PointFont(QStringLiteral("Arial"), 10)),
      // The footer's nominal 6 points are made at half that size.
      m_fontFooter(PointFont(QStringLiteral("Times New Roman"), 3))
{
}

void CListCtrlPrint::SetMargins(int left, int top, int right, int bottom)
{
    m_nMarginLeft = left;
    m_nMarginTop = top;
    m_nMarginRight = right;
    m_nMarginBottom = bottom;
}

// Returns one more entry than there are columns: the left edges, then the right end. Scaling the
// running sums instead of the widths keeps truncation from adding up. Widths 100, 50, 50 on 1000
// units give 0, 500, 750, 1000. A total of zero or less is returned unscaled, as there is nothing
// to divide by.
std::vector<int> CListCtrlPrint::ScaleColumns(const std::vector<int>& widths, int printableWidth)
{
    std::vector<int> pos(widths.size() + 1, 0);
    for (size_t i = 0; i < widths.size(); ++i)
        pos[i + 1] = pos[i] + widths[i];
    const int total = pos.back();
    if (total <= 0)
        return pos;
    const double factor = static_cast<double>(printableWidth) / total;
    for (int& p : pos)
        p = static_cast<int>(std::trunc(p * factor));
    return pos;
}

// Each row takes one extra unit for its rule, as PrintRows advances, and one row that would fit is
// left out: 1000 / (20 + 1) - 1 = 46. A small height gives 0 or less, which OnBeginPrinting
// rejects.
int CListCtrlPrint::RowsPerPage(int freeHeight, int rowHeight)
{
    return freeHeight / (rowHeight + 1) - 1;
}

// 100 items at 46 rows make 3 pages. The guard avoids dividing by zero.
int CListCtrlPrint::PageCount(int items, int rowsPerPage)
{
    return rowsPerPage > 0 ? items / rowsPerPage + 1 : 0;
}

// "Page %d of %d" with 2 and 5 gives "Page 2 of 5". A third %d, or a percent sign at the end, is
// copied as it stands.
QString CListCtrlPrint::PageText(const QString& format, int page, int pages)
{
    // The first %d takes the page, the second the count; "%%" is a percent
    // sign. Nothing else in the format is read as a placeholder.
    QString out;
    int filled = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == QLatin1Char('%') && i + 1 < format.size()) {
            const QChar next = format[i + 1];
            if (next == QLatin1Char('%')) {
                out += QLatin1Char('%');
                ++i;
                continue;
            }
            if (next == QLatin1Char('d') && filled < 2) {
                out += QString::number(filled++ == 0 ? page : pages);
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

// Returns false with no list, model, rows or columns, which leaves the base class's preparation
// uncalled.
bool CListCtrlPrint::OnPreparePrinting(CPrintInfo& info, bool preview)
{
    info.SetMinPage(1);
    const QAbstractItemModel* model = m_pList ? m_pList->model() : nullptr;
    if (!model || model->rowCount() == 0 || model->columnCount() == 0)
        return false;
    m_nItemCount = model->rowCount();
    m_nColumnCount = model->columnCount();
    // Widths for now; OnBeginPrinting turns them into edges on the page.
    m_nColumnPos.assign(m_nColumnCount + 1, 0);
    m_nColumnFormat.clear();
    m_strColumnTitle.clear();
    int total = 0;
    for (int i = 0; i < m_nColumnCount; ++i) {
        // Slot i + 1 holds the width of column i, matching the edge layout used later. A hidden
        // section reports 0 and so takes no room on the page.
        m_nColumnPos[i + 1] = m_pList->horizontalHeader()->sectionSize(i);
        total += m_nColumnPos[i + 1];
        m_nColumnFormat.push_back(
            Qt::Alignment(model->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt()));
        m_strColumnTitle << model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    // Columns of no width at all leave nothing to scale to the page.
    if (total <= 0)
        return false;
    return CPrinterJob::OnPreparePrinting(info, preview);
}

// Needs a fresh OnPreparePrinting each time: it reads m_nColumnPos as widths and overwrites it
// with edges, so a second run alone would scale edges as if they were widths.
bool CListCtrlPrint::OnBeginPrinting(QPrinter& printer, CPrintInfo& info)
{
    m_nRowHeight = QFontMetrics(m_fontBody, &printer).height() + 4;

    CRect rc = info.m_rectDraw;
    ApplyMargins(printer, rc);
    std::vector<int> widths(m_nColumnCount);
    for (int i = 0; i < m_nColumnCount; ++i)
        widths[i] = m_nColumnPos[i + 1];
    m_nColumnPos = ScaleColumns(widths, rc.Width());

    // What every page takes besides its rows.
    rc.top += m_nRowHeight;
    // The null painter makes this a measurement; its effect is to lower rc.top by the header's
    // height. Page numbers are not known yet, hence the zeros.
    PrintPageHeader(printer, nullptr, rc, 0, 0);
    CRect foot = rc;
    // Measured on a copy, because PrintFooter moves the top of the rectangle it is given. The 2
    // keeps a small gap above the footer, and OnPrint reuses the sum to place it.
    m_nBottomBlock = PrintFooter(printer, nullptr, foot) + 2;
    rc.bottom -= m_nBottomBlock;

    m_nRowsPerPage = RowsPerPage(rc.Height(), m_nRowHeight);
    // A page that holds fewer than two rows gives no usable table.
    if (rc.Width() <= 0 || m_nRowsPerPage < 1)
        return false;
    info.SetMaxPage(PageCount(m_nItemCount, m_nRowsPerPage));
    return true;
}

void CListCtrlPrint::ApplyMargins(const QPaintDevice& device, CRect& rc) const
{
    // Millimetres to device units, rounded as a metric conversion does.
    auto units = [](int mm, int dpi) { return static_cast<int>(std::lround(mm * 100.0 * dpi / 2540.0)); };
    rc.left += units(m_nMarginLeft, device.logicalDpiX());
    rc.top += units(m_nMarginTop, device.logicalDpiY());
    rc.right -= units(m_nMarginRight, device.logicalDpiX());
    rc.bottom -= units(m_nMarginBottom, device.logicalDpiY());
}

void CListCtrlPrint::OnPrint(QPainter& dc, CPrintInfo& info)
{
    CRect rc = info.m_rectDraw;
    ApplyMargins(*dc.device(), rc);
    CRect foot = rc;
    // Taken from the bottom margin up, before the header calls below move rc.top, so the footer
    // sits at the same place however many rows are drawn.
    foot.top = foot.bottom - m_nBottomBlock;
    dc.setBackgroundMode(Qt::TransparentMode);
    // Width 0 is a cosmetic pen, one device pixel wide at any scaling.
    dc.setPen(QPen(Qt::black, 0));
    dc.setBrush(Qt::white);

    // The order matters: each call starts at the rc.top that the one before left behind.
    PrintPageHeader(*dc.device(), &dc, rc, info.m_nCurPage, info.GetMaxPage());
    PrintColumnHeader(*dc.device(), &dc, rc);
    PrintRows(dc, rc, info.m_nCurPage);

    PrintFooter(*dc.device(), &dc, foot);
}

// Lays out the page text at the right first, because its left edge bounds the room in which the
// title wraps. The taller of the two decides the height returned and the distance rc.top moves.
int CListCtrlPrint::PrintPageHeader(const QPaintDevice& device, QPainter* dc, CRect& rc, int page, int pages)
{
    const int flags = Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap;
    const QString pageText = PageText(m_strPageFormat, page, pages);
    const QRect pageRect = MeasureText(device, m_fontHeader, rc, flags, pageText);
    int used = pageRect.height();
    if (dc)
        DrawText(*dc, m_fontHeader, pageRect, flags, pageText);

    if (!m_strTitle.isEmpty()) {
        const int titleFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const CRect room(rc.left, rc.top, pageRect.left(), rc.bottom);
        const QRect titleRect = MeasureText(device, m_fontHeader, room, titleFlags, m_strTitle);
        if (dc)
            DrawText(*dc, m_fontHeader, titleRect, titleFlags, m_strTitle);
        used = std::max(used, titleRect.height());
    }
    rc.top += used;
    return used;
}

int CListCtrlPrint::PrintColumnHeader(const QPaintDevice&, QPainter* dc, CRect& rc)
{
    if (dc) {
        const int top = rc.top;
        const int bottom = rc.top + m_nRowHeight;
        const QPoint box[] = {{rc.left, top}, {rc.right, top}, {rc.right, bottom}, {rc.left, bottom}, {rc.left, top}};
        dc->drawPolyline(box, 5);
        for (int i = 0; i < m_nColumnCount; ++i) {
            const CRect cell(rc.left + m_nColumnPos[i], top, rc.left + m_nColumnPos[i + 1], bottom);
            // Border inside the cell, as a filled rectangle of the platform.
            dc->drawRect(QRect(cell.left, cell.top, cell.Width() - 1, cell.Height() - 1));
            // Drawn after the cell's rectangle, whose white brush would otherwise cover the text.
            DrawText(*dc, m_fontBody, ToQRect(cell), CellFlags(m_nColumnFormat[i]), m_strColumnTitle[i]);
            Line(*dc, cell.left, cell.bottom, cell.left, cell.top);
            Line(*dc, cell.left, cell.top, cell.right, cell.top);
        }
    }
    rc.top += m_nRowHeight;
    return m_nRowHeight;
}

void CListCtrlPrint::PrintRows(QPainter& dc, CRect& rc, int page)
{
    const QAbstractItemModel* model = m_pList ? m_pList->model() : nullptr;
    // Pages count from 1: with 46 rows per page, page 2 starts at row index 46.
    const int firstRow = (page - 1) * m_nRowsPerPage;
    int y = rc.top;
    for (int row = firstRow; row < firstRow + m_nRowsPerPage; ++row) {
        // Rows past the end still get their lines, so a short last page shows a grid of full
        // height.
        const bool exists = model && row < model->rowCount();
        for (int j = 0; j < m_nColumnCount; ++j) {
            const CRect cell(rc.left + m_nColumnPos[j], y, rc.left + m_nColumnPos[j + 1], y + m_nRowHeight);
            // The column count dates from OnPreparePrinting, so the model is asked again in case
            // it has since lost columns.
            if (exists && j < model->columnCount())
                DrawText(dc, m_fontBody, ToQRect(cell), CellFlags(m_nColumnFormat[j]),
                         model->data(model->index(row, j)).toString());
            Line(dc, cell.left, cell.bottom, cell.left, cell.top);
            Line(dc, cell.left, cell.top, cell.right, cell.top);
            // Other cells get their right border from the left line of the next column; the last
            // has no neighbour.
            if (j == m_nColumnCount - 1)
                Line(dc, cell.right, cell.top, cell.right, cell.bottom);
        }
        // The extra unit is the one RowsPerPage allows for; the two have to change together.
        y += m_nRowHeight + 1;
    }
    // Cells draw no bottom line of their own, so this closes the last row.
    Line(dc, rc.left, y, rc.right, y);
    rc.top = y;
}

int CListCtrlPrint::PrintFooter(const QPaintDevice& device, QPainter* dc, CRect& rc)
{
    // Without a footer no height is reserved, leaving just the gap that OnBeginPrinting adds.
    if (m_strFooter.isEmpty())
        return 0;
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRect r = MeasureText(device, m_fontFooter, rc, flags, m_strFooter);
    if (dc)
        DrawText(*dc, m_fontFooter, r, flags, m_strFooter);
    rc.top += r.height();
    return r.height();
}
