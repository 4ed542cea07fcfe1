#pragma once
// Print jobs without a screen: stands in for the print and save dialogs while
// it lives, choosing as a user would (page size, range, output file), and
// counts what was asked.

#include "controls/PrinterJob.h"

#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <functional>

class CPrintStandIn : public CPrintDialogs {
public:
    CPrintStandIn() { m_previous = CPrinterJob::SetDialogs(this); }
    ~CPrintStandIn() override { CPrinterJob::SetDialogs(m_previous); }
    CPrintStandIn(const CPrintStandIn&) = delete;
    CPrintStandIn& operator=(const CPrintStandIn&) = delete;

    // The user's choices: print to this PDF file on this page, all pages
    // unless a range is given; confirm or cancel.
    void PrintTo(const QString& path, QPageSize::PageSizeId page = QPageSize::A4)
    {
        m_strFile = path;
        m_page = page;
    }
    void Range(int from, int to)
    {
        m_nFrom = from;
        m_nTo = to;
    }

    bool m_bHasDialog = true;
    bool m_bConfirm = true;
    QString m_strSaveName;  // what the save dialog returns; empty: cancelled
    std::function<void(QPrinter&)> m_onDialog;  // anything else the user sets
    int m_nPrintDialogs = 0;
    int m_nSaveDialogs = 0;
    CPrintInfo* m_pLastInfo = nullptr;

    bool HasPrintDialog() const override { return m_bHasDialog; }
    bool RunPrintDialog(CPrintInfo& info) override
    {
        ++m_nPrintDialogs;
        m_pLastInfo = &info;
        QPrinter& p = info.Printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(m_strFile);
        p.setPageSize(QPageSize(m_page));
        if (m_nFrom > 0) {
            p.setPrintRange(QPrinter::PageRange);
            p.setFromTo(m_nFrom, m_nTo);
        } else {
            p.setPrintRange(QPrinter::AllPages);
        }
        if (m_onDialog)
            m_onDialog(p);
        return m_bConfirm;
    }
    QString GetSaveFileName(const QString&) override
    {
        ++m_nSaveDialogs;
        return m_strSaveName;
    }

private:
    CPrintDialogs* m_previous = nullptr;
    QString m_strFile;
    QPageSize::PageSizeId m_page = QPageSize::A4;
    int m_nFrom = 0;
    int m_nTo = 0;
};
