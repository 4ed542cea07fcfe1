#pragma once
// What one print job knows about its run: the printer the print dialog set
// up, the page range offered and chosen, the page being printed and the
// rectangle it may draw in (device units, from the printable area's corner).

#include "model/Rect.h"

#include <QPrinter>

#include <memory>

struct CPrintInfo {
    // Until the job knows its page count it offers every page up to this.
    static constexpr int kUnknownPageCount = 0xFFFF;

    CPrintInfo() : m_pPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

    QPrinter& Printer() { return *m_pPrinter; }

    void SetMinPage(int page) { m_nMinPage = page; }
    void SetMaxPage(int page) { m_nMaxPage = page; }
    int GetMinPage() const { return m_nMinPage; }
    int GetMaxPage() const { return m_nMaxPage; }

    std::unique_ptr<QPrinter> m_pPrinter;
    bool m_bPreview = false;
    bool m_bContinuePrinting = true;
    int m_nCurPage = 1;
    CRect m_rectDraw;

private:
    int m_nMinPage = 1;
    int m_nMaxPage = kUnknownPageCount;
};
