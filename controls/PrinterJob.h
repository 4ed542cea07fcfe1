#pragma once
// One print job without a document: the print dialog, an optional print to a
// file, the spooler's document and its pages, then the end or the abort. A
// derived job fills in the steps: OnPreparePrinting (what is to be printed;
// shows the print dialog through DoPreparePrinting), OnBeginPrinting (layout
// and page count for the chosen printer), OnPrint (one page) and
// OnEndPrinting. Failures are shown to the user; OnFilePrint returns nothing.
//
// A job is made, configured, run once and destroyed.

#include "controls/PrintInfo.h"

#include <QString>

class QPainter;
class QPrinter;

// The two dialogs a job may show. Tests put stand-ins in (CPrinterJob::
// SetDialogs) that set the printer up as a user would, so nothing blocks.
class CPrintDialogs {
public:
    virtual ~CPrintDialogs() = default;
    // False when no print dialog can be shown (no widget application).
    virtual bool HasPrintDialog() const;
    // Shows the print dialog for info's printer with info's page range; true
    // when confirmed. The chosen printer, page range and output file stay in
    // the printer.
    virtual bool RunPrintDialog(CPrintInfo& info);
    // Asks for the file a print to file writes; empty when cancelled.
    virtual QString GetSaveFileName(const QString& suggested);
};

class CPrinterJob {
public:
    CPrinterJob() = default;
    CPrinterJob(const CPrinterJob&) = delete;
    CPrinterJob& operator=(const CPrinterJob&) = delete;
    virtual ~CPrinterJob() = default;

    // Runs the whole job.
    virtual void OnFilePrint();

    // The dialogs every job shows from now on (nullptr: the standard ones).
    // Returns the ones replaced.
    static CPrintDialogs* SetDialogs(CPrintDialogs* dialogs);

    // The document name the spooler shows.
    QString m_strJobName = QStringLiteral("senza nome");

protected:
    // One page: info.m_nCurPage of the page count, in info.m_rectDraw.
    virtual void OnPrint(QPainter& dc, CPrintInfo& info);
    virtual void OnEndPrinting(QPrinter& printer, CPrintInfo& info);
    // Lays the job out for the chosen printer and sets the page count. False
    // refuses the job: nothing is printed and the user is told it could not
    // start.
    virtual bool OnBeginPrinting(QPrinter& printer, CPrintInfo& info);
    // False stops the job without a word. The base shows the print dialog.
    virtual bool OnPreparePrinting(CPrintInfo& info, bool preview = false);

    // Shows the print dialog; false when it is cancelled or gives no printer.
    bool DoPreparePrinting(CPrintInfo& info);
    // Printing goes on while the page count is known or on the first page.
    void OnPrepareDC(CPrintInfo& info);

private:
    // Lets the program handle what waits for it between pages; false when
    // the program is told to quit meanwhile, which aborts the job.
    bool PrinterAbortProc();
    // Prints the pages first to last (step +1 or -1), each `times` times in
    // a row; firstPage tells whether the document has no page yet. False
    // when one fails.
    bool PrintPages(QPainter& dc, CPrintInfo& info, int first, int last, int times, bool& firstPage);

    bool m_bQuitSeen = false;
};
