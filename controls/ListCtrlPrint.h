#pragma once
// Prints a report-style list (a QTableView with its header) as a ruled table:
// on every page a title block at the top left with the page counter at the
// right, a boxed row of column titles and as many grid-lined rows as fit, the
// columns scaled to the printable width in their on-screen proportions.
// Usage: make the job, set the list, the title and the page format, call
// OnFilePrint.

#include "controls/PrinterJob.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

class QPaintDevice;
class QTableView;

class CListCtrlPrint : public CPrinterJob {
public:
    CListCtrlPrint();

    void SetList(const QTableView* list) { m_pList = list; }
    void SetTitle(const QString& title) { m_strTitle = title; }
    // Two %d: the page and the page count ("Page %d of %d").
    void SetPageFormat(const QString& format) { m_strPageFormat = format; }
    void SetFooter(const QString& footer) { m_strFooter = footer; }
    // Blank border of every page, in millimetres.
    void SetMargins(int left, int top, int right, int bottom);

    // Layout rules, for a table of column widths and a page.
    // Edges of the columns on a printable width: running sums of the widths,
    // each scaled by width / total and cut to an integer.
    static std::vector<int> ScaleColumns(const std::vector<int>& widths, int printableWidth);
    // Rows on a page whose table part is freeHeight high; below 1 no layout
    // can be made.
    static int RowsPerPage(int freeHeight, int rowHeight);
    // A page more than the full pages: a table that fills its last page
    // exactly gets a page of empty rows after it.
    static int PageCount(int items, int rowsPerPage);
    // The page format filled with the page and the page count.
    static QString PageText(const QString& format, int page, int pages);

    // The layout of the last job begun.
    int GetRowsPerPage() const { return m_nRowsPerPage; }
    int GetRowHeight() const { return m_nRowHeight; }
    const std::vector<int>& GetColumnPositions() const { return m_nColumnPos; }

protected:
    bool OnPreparePrinting(CPrintInfo& info, bool preview = false) override;
    bool OnBeginPrinting(QPrinter& printer, CPrintInfo& info) override;
    void OnPrint(QPainter& dc, CPrintInfo& info) override;

    // Each step takes what is left of the page (and shrinks it by what it
    // uses) and returns the height used; with dc null it only measures.
    void ApplyMargins(const QPaintDevice& device, CRect& rc) const;
    int PrintPageHeader(const QPaintDevice& device, QPainter* dc, CRect& rc, int page, int pages);
    int PrintColumnHeader(const QPaintDevice& device, QPainter* dc, CRect& rc);
    int PrintFooter(const QPaintDevice& device, QPainter* dc, CRect& rc);

private:
    void PrintRows(QPainter& dc, CRect& rc, int page);

    int m_nMarginLeft = 10;
    int m_nMarginTop = 10;
    int m_nMarginRight = 10;
    int m_nMarginBottom = 10;
    QFont m_fontBody;
    QFont m_fontHeader;
    QFont m_fontFooter;
    int m_nRowHeight = 0;

    const QTableView* m_pList = nullptr;
    QString m_strTitle;
    QString m_strPageFormat;
    QString m_strFooter;

    int m_nItemCount = 0;
    int m_nColumnCount = 0;
    std::vector<int> m_nColumnPos;
    std::vector<Qt::Alignment> m_nColumnFormat;
    QStringList m_strColumnTitle;
    int m_nRowsPerPage = 1;
    int m_nBottomBlock = 0;
};
