/*
 * Runs a print job from dialog to finished document. OnFilePrint lets the preparation step set up
 * the printer held in a CPrintInfo, asks for a PDF name if one is lacking, opens a painter on the
 * printer and hands page runs to PrintPages, which calls OnPrint for each page and then looks for
 * a quit request. That CPrintInfo carries the page limits, current page and drawing rectangle
 * between the steps. The dialogs are reached through one file-wide pointer, shared by all jobs,
 * which SetDialogs can redirect.
 */
#include "controls/PrinterJob.h"

#include "model/Message.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

const char kCouldNotStart[] = "Could not start print job.";

CPrintDialogs g_standardDialogs;
CPrintDialogs* g_pDialogs = &g_standardDialogs;

// Notes a request to quit the program while the job runs, and lets it pass:
// the job aborts at its next page and the program then quits.
class CQuitWatch : public QObject {
public:
    explicit CQuitWatch(bool& seen) : m_seen(seen)
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            m_seen = true;
        // False leaves the event to its normal handling; true would swallow the quit.
        return false;
    }

private:
    // Refers to the job's own flag, so the watch must not outlive the job.
    bool& m_seen;
};

void SetDrawRect(CPrintInfo& info)
{
    info.m_rectDraw = CRect(0, 0, info.Printer().width(), info.Printer().height());
}

}  // namespace

bool CPrintDialogs::HasPrintDialog() const
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool CPrintDialogs::RunPrintDialog(CPrintInfo& info)
{
    QPrintDialog dlg(&info.Printer(), QApplication::activeWindow());
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    dlg.setMinMax(info.GetMinPage(), info.GetMaxPage());
    return dlg.exec() == QDialog::Accepted;
}

QString CPrintDialogs::GetSaveFileName(const QString& suggested)
{
    QFileDialog dlg(QApplication::activeWindow(), QStringLiteral("Print to File"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    dlg.selectFile(suggested);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

// Null stands for the standard dialogs in both directions, so passing the returned pointer back
// restores the former state. Only the pointer is kept: the object must outlive its use here.
CPrintDialogs* CPrinterJob::SetDialogs(CPrintDialogs* dialogs)
{
    CPrintDialogs* previous = g_pDialogs == &g_standardDialogs ? nullptr : g_pDialogs;
    g_pDialogs = dialogs ? dialogs : &g_standardDialogs;
    return previous;
}

void CPrinterJob::OnPrint(QPainter&, CPrintInfo&) {}

void CPrinterJob::OnEndPrinting(QPrinter&, CPrintInfo&) {}

bool CPrinterJob::OnBeginPrinting(QPrinter&, CPrintInfo&)
{
    return true;
}

bool CPrinterJob::OnPreparePrinting(CPrintInfo& info, bool preview)
{
    return preview || DoPreparePrinting(info);
}

bool CPrinterJob::DoPreparePrinting(CPrintInfo& info)
{
    // Limits that leave no page are widened to one: 1 and 0 become 1 and 1.
    if (info.GetMaxPage() < info.GetMinPage())
        info.SetMaxPage(info.GetMinPage());
    info.Printer().setFromTo(info.GetMinPage(), info.GetMaxPage());
    if (!g_pDialogs->RunPrintDialog(info))
        return false;
    return info.Printer().isValid();
}

void CPrinterJob::OnPrepareDC(CPrintInfo& info)
{
    // While the count is unknown only page 1 passes, and PrintPages stops at page 2. A longer
    // document therefore needs its maximum page set in OnBeginPrinting.
    info.m_bContinuePrinting = info.GetMaxPage() != CPrintInfo::kUnknownPageCount || info.m_nCurPage == 1;
}

bool CPrinterJob::PrinterAbortProc()
{
    // Pending events run first, since their delivery is what lets CQuitWatch set the flag.
    QCoreApplication::processEvents();
    return !m_bQuitSeen;
}

void CPrinterJob::OnFilePrint()
{
    CPrintInfo info;
    if (!g_pDialogs->HasPrintDialog()) {
        ShowMessage("Error", MessageIcon::Warning);
        return;
    }
    if (!OnPreparePrinting(info))
        return;

    QPrinter& printer = info.Printer();
    // A print to file the dialog gave no name for asks for one.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()) {
        const QString path = g_pDialogs->GetSaveFileName(m_strJobName + QStringLiteral(".pdf"));
        if (path.isEmpty())
            return;
        printer.setOutputFileName(path);
    }
    printer.setDocName(m_strJobName);
    SetDrawRect(info);

    CQuitWatch quitWatch(m_bQuitSeen);
    QPainter dc;
    // A refusal by OnBeginPrinting skips dc.begin, yet OnEndPrinting follows either failure, so an
    // override must cope with a layout that was never completed.
    if (!OnBeginPrinting(printer, info) || !dc.begin(&printer)) {
        OnEndPrinting(printer, info);
        ShowMessage(kCouldNotStart, MessageIcon::Warning);
        return;
    }

    // The chosen range, within the pages there are; all pages by default.
    const int count = info.GetMaxPage();
    int first = info.GetMinPage();
    int last = count;
    if (printer.printRange() == QPrinter::PageRange) {
        // Pages 2 to 9 asked of a 5-page document become 2 to 5.
        first = std::clamp(printer.fromPage(), info.GetMinPage(), count);
        last = std::clamp(printer.toPage(), info.GetMinPage(), count);
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::swap(first, last);

    // A PDF (or any printer that cannot make copies itself) gets the copies
    // the dialog asked for in the document: collated as whole runs of the
    // range, else each page as often in a row.
    const bool copiesHere = !printer.supportsMultipleCopies();
    const int copies = copiesHere ? std::max(1, printer.copyCount()) : 1;
    bool ok = true;
    bool firstPage = true;
    // Pages 1 to 3 in two copies come out as 1 2 3 1 2 3 when collated, else as 1 1 2 2 3 3. The
    // runs share firstPage, so the second one begins with a new page.
    if (copies == 1 || printer.collateCopies()) {
        for (int c = 0; c < copies && ok; ++c)
            ok = PrintPages(dc, info, first, last, 1, firstPage);
    } else {
        ok = PrintPages(dc, info, first, last, copies, firstPage);
    }
    if (!ok)
        printer.abort();
    // Testing ok last means an active painter is ended even after a failure, and before the output
    // file is removed below. A failed end fails the job too.
    ok = dc.isActive() && dc.end() && ok;
    OnEndPrinting(printer, info);
    if (!ok) {
        // What a failed job wrote to a file is no document.
        if (!printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        // A job given up because the program quits goes without a word.
        if (!m_bQuitSeen)
            ShowMessage(kCouldNotStart, MessageIcon::Warning);
    }
}

bool CPrinterJob::PrintPages(QPainter& dc, CPrintInfo& info, int first, int last, int times, bool& firstPage)
{
    QPrinter& printer = info.Printer();
    const int step = last < first ? -1 : 1;
    // The last page is included in both directions: 5 down to 3 has step -1 and ends when page
    // reaches 2.
    for (int page = first; page != last + step; page += step) {
        info.m_nCurPage = page;
        OnPrepareDC(info);
        if (!info.m_bContinuePrinting)
            break;
        for (int t = 0; t < times; ++t) {
            SetDrawRect(info);
            // The document's first page is started with it.
            if (!firstPage && !printer.newPage())
                return false;
            firstPage = false;
            // Painter settings changed by OnPrint, such as pen or transform, are undone before the
            // next page.
            dc.save();
            OnPrint(dc, info);
            if (!dc.isActive() || printer.printerState() == QPrinter::Error
                || printer.printerState() == QPrinter::Aborted)
                return false;
            dc.restore();
            if (!PrinterAbortProc())
                return false;
        }
    }
    return true;
}
