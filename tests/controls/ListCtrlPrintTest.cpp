#include "controls/ListCtrlPrint.h"
#include "model/Message.h"
#include "support/PdfReader.h"
#include "support/PrintStandIn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST(ListCtrlPrintLayout, ColumnsScaleToThePrintableWidthByRunningSums)
{
    // There is one more edge than there are columns. Each edge is the sum of the widths so far,
    // times the printable width, divided by the total: (160 + 90) * 3400 / 340 = 2500. Scaling the
    // sums and not the single widths keeps cutting errors from adding up, so the last edge meets
    // the printable width exactly. A column of width 0 repeats the edge before it, as with 320,
    // 320.
    struct Case {
        std::vector<int> widths;
        int printable;
        std::vector<int> edges;
    } cases[] = {
        {{160, 90, 90}, 3400, {0, 1600, 2500, 3400}},
        {{160, 90, 90}, 340, {0, 160, 250, 340}},
        // Cut, not rounded: 10 / 3 per unit gives 3.33 and 6.67.
        {{1, 1, 1}, 10, {0, 3, 6, 10}},
        {{100}, 999, {0, 999}},
        {{160, 0, 90}, 500, {0, 320, 320, 500}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CListCtrlPrint::ScaleColumns(c.widths, c.printable), c.edges) << c.printable;
}

TEST(ListCtrlPrintLayout, RowsPerPageAndPageCount)
{
    // A row takes its height plus one unit, and one row is held back from the count: 4199 / 100 =
    // 41, less one gives 40, and 4200 gives 41. With no free height the result is -1, so callers
    // must treat anything below 1 as no layout.
    struct Case {
        int freeHeight, rowHeight, rows;
    } rows[] = {
        {4100, 99, 40},  // 41 rows of 100 units, less one
        {4199, 99, 40},
        {4200, 99, 41},
        {200, 99, 1},    // two rows fit: one per page
        {199, 99, 0},    // fewer than two: no layout
        {0, 99, -1},
    };
    for (const Case& c : rows)
        EXPECT_EQ(CListCtrlPrint::RowsPerPage(c.freeHeight, c.rowHeight), c.rows) << c.freeHeight;

    // The count is items / rowsPerPage + 1 in whole numbers: 73 / 40 + 1 = 2 and 80 / 40 + 1 = 3.
    // With zero rows per page the answer is 0 pages, without a division.
    struct Pages {
        int items, rowsPerPage, pages;
    } pages[] = {
        {73, 40, 2},
        {39, 40, 1},
        {40, 40, 2},  // exactly full: a page of empty rows follows
        {80, 40, 3},
        {1, 1, 2},
        {73, 0, 0},
    };
    for (const Pages& c : pages)
        EXPECT_EQ(CListCtrlPrint::PageCount(c.items, c.rowsPerPage), c.pages) << c.items << " " << c.rowsPerPage;
}

TEST(ListCtrlPrintLayout, PageTextFillsPageAndCount)
{
    EXPECT_EQ(CListCtrlPrint::PageText("Page %d of %d", 2, 5), "Page 2 of 5");
    // A doubled percent sign prints as one, as in printf.
    EXPECT_EQ(CListCtrlPrint::PageText("%d/%d (100%%)", 1, 3), "1/3 (100%)");
    // Only two numbers are given; nothing else is read as a placeholder.
    EXPECT_EQ(CListCtrlPrint::PageText("%d %d %d %s", 1, 2), "1 2 %d %s");
    EXPECT_EQ(CListCtrlPrint::PageText("", 1, 2), "");
}

namespace {

// Members are public because the case tables hold lambdas that reach them through a reference to
// this base class; protected access from the generated test classes would not allow that.
class ListCtrlPrintTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strFile = m_dir.filePath("out.pdf");
        // The small A6 sheet makes the 73 rows used by most tests run over several pages.
        m_dialogs.PrintTo(m_strFile, QPageSize::A6);
    }

    // A list of n rows under the columns "Name", "A" and "B" of 160, 90 and
    // 90 pixels; row r reads "row<r>", "a<r>", "b<r>" (from 1).
    void Fill(int n)
    {
        m_list.setColumnCount(3);
        const char* titles[] = {"Name", "A", "B"};
        const int widths[] = {160, 90, 90};
        for (int c = 0; c < 3; ++c) {
            auto* h = new QTableWidgetItem(titles[c]);
            h->setTextAlignment(Qt::AlignCenter);
            m_list.setHorizontalHeaderItem(c, h);
            m_list.setColumnWidth(c, widths[c]);
        }
        // A smaller count than before drops the surplus rows, and a refill replaces the items left
        // in the others. The table owns the items and deletes the ones it replaces.
        m_list.setRowCount(n);
        const char* prefixes[] = {"row", "a", "b"};
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < 3; ++c)
                m_list.setItem(r, c, new QTableWidgetItem(prefixes[c] + QString::number(r + 1)));
    }

    void Print(CListCtrlPrint& job)
    {
        job.SetList(&m_list);
        // The line break splits the title in two, which the page text checks rely on.
        job.SetTitle("Title line 1\r\nTitle line 2");
        job.SetPageFormat("Page %d of %d");
        job.OnFilePrint();
    }

    // Prints the list to the file and returns the rows each page holds.
    int PrintAll()
    {
        CListCtrlPrint job;
        Print(job);
        // Read after the job has run, because the layout is worked out while printing.
        return job.GetRowsPerPage();
    }

    // The file's sheets, in order, are these pages of a `pages`-page list.
    void ExpectSheets(const std::vector<int>& printed, int pages, const std::string& what)
    {
        // Checked first so the loop never asks for a sheet the file lacks. A failure here leaves
        // this helper but not the test that called it.
        ASSERT_EQ(PdfReader::Pages(m_strFile), static_cast<int>(printed.size())) << what;
        for (size_t i = 0; i < printed.size(); ++i)
            EXPECT_TRUE(PdfReader::Text(m_strFile, static_cast<int>(i) + 1)
                            .contains(QStringLiteral("Page %1 of %2").arg(printed[i]).arg(pages)))
                << what << ", sheet " << i + 1;
    }

    // Ruled lines across the table's middle on a page.
    int RuledLines(int page)
    {
        const QImage img = PdfReader::Image(m_strFile, page, 100);
        // No expected count is negative, so an unreadable page fails the comparison instead of
        // passing as a page without lines.
        if (img.isNull())
            return -1;
        int lines = 0;
        bool inLine = false;
        for (int y = 0; y < img.height(); ++y) {
            int dark = 0;
            // The middle three fifths of the width keep clear of the side margins, where a ruled
            // line does not reach.
            const int x0 = img.width() / 5, x1 = img.width() * 4 / 5;
            for (int x = x0; x < x1; ++x)
                dark += qGray(img.pixel(x, y)) < 128;
            // Text leaves gaps between its letters, so it stays under 95 percent dark. In a strip
            // 240 pixels wide, more than 228 must be dark.
            const bool line = dark > (x1 - x0) * 95 / 100;
            // A line two or more pixels thick counts once, at its first dark pixel row.
            lines += line && !inLine;
            inLine = line;
        }
        return lines;
    }

    // Declared first and so destroyed last; its destructor removes the folder with whatever was
    // printed into it.
    QTemporaryDir m_dir;
    QString m_strFile;
    CPrintStandIn m_dialogs;
    CMessageRecorder m_messages;
    QTableWidget m_list;
};

}  // namespace

TEST_F(ListCtrlPrintTest, TableLongerThanAPageGoesOnTheNextWithTitleCounterAndColumnTitles)
{
    Fill(73);
    const int perPage = PrintAll();
    ASSERT_GT(perPage, 1);
    ASSERT_LT(perPage, 73);
    // The page count below and the partly filled last page both depend on 73 not being a multiple
    // of the rows per page.
    ASSERT_NE(73 % perPage, 0);
    const int pages = 73 / perPage + 1;
    ASSERT_EQ(PdfReader::Pages(m_strFile), pages);
    EXPECT_THAT(m_messages.Texts(), IsEmpty());

    for (int p = 1; p <= pages; ++p) {
        const QString text = PdfReader::Text(m_strFile, p);
        const QStringList lines = text.split('\n');
        ASSERT_GE(lines.size(), 3) << p;
        // Title on two lines, the counter at the right of the first.
        EXPECT_TRUE(lines[0].startsWith("Title line 1")) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].trimmed().endsWith(QStringLiteral("Page %1 of %2").arg(p).arg(pages))) << p;
        EXPECT_TRUE(lines[1].startsWith("Title line 2")) << p;
        EXPECT_TRUE(text.contains(QRegularExpression("Name\\s+A\\s+B"))) << p;
        // With 30 rows per page, page 2 would hold rows 31 to 60 and page 3 rows 61 to 73.
        const int first = (p - 1) * perPage + 1;
        const int last = std::min(p * perPage, 73);
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("row%1\\s+a%1\\s+b%1\\b").arg(first)))) << p;
        // The space after the number keeps "row7" from matching inside "row73".
        EXPECT_TRUE(text.contains(QStringLiteral("row%1 ").arg(last))) << p;
        // On page 1 this looks for row 0, which does not exist, so the check holds there without a
        // special case.
        EXPECT_FALSE(text.contains(QStringLiteral("row%1 ").arg(first - 1))) << p;
        EXPECT_FALSE(text.contains(QStringLiteral("row%1 ").arg(last + 1))) << p;
    }
    // The last page rules all its rows, filled or not: the box's top, each
    // row's top and the line under the last.
    EXPECT_EQ(RuledLines(pages), perPage + 2);
    EXPECT_EQ(RuledLines(1), perPage + 2);
}

TEST_F(ListCtrlPrintTest, TableThatFillsItsLastPageExactlyGetsAPageOfEmptyRows)
{
    Fill(73);
    const int perPage = PrintAll();
    ASSERT_GT(perPage, 1);
    // An exact multiple gives 2 * perPage / perPage + 1 = 3 pages, the third without entries. The
    // first print was needed only to learn the rows per page.
    m_list.setRowCount(2 * perPage);
    PrintAll();
    ASSERT_EQ(PdfReader::Pages(m_strFile), 3);
    const QString text = PdfReader::Text(m_strFile, 3);
    EXPECT_TRUE(text.contains("Page 3 of 3"));
    EXPECT_TRUE(text.contains("Title line 2"));
    EXPECT_TRUE(text.contains(QRegularExpression("Name\\s+A\\s+B")));
    EXPECT_FALSE(text.contains("row"));
    EXPECT_EQ(RuledLines(3), perPage + 2);
}

TEST_F(ListCtrlPrintTest, ChosenPageRangePrintsOnlyThosePagesWithTheFullCount)
{
    Fill(73);
    // Printed before a range is set, so the page count stands for the whole list.
    const int perPage = PrintAll();
    const int pages = 73 / perPage + 1;
    ASSERT_GE(pages, 3);
    struct Case {
        int from, to;
        std::vector<int> printed;
    } cases[] = {
        {2, 2, {2}},
        {2, 3, {2, 3}},
        // Within the pages there are.
        {pages, pages + 5, {pages}},
    };
    for (const Case& c : cases) {
        // The counter still names the full count: sheet 1 of the range 2 to 3 reads "Page 2 of"
        // all pages, not "Page 1 of 2".
        m_dialogs.Range(c.from, c.to);
        PrintAll();
        ExpectSheets(c.printed, pages, std::to_string(c.from) + " to " + std::to_string(c.to));
    }
}

TEST_F(ListCtrlPrintTest, PdfKeepsTheDialogsCopiesAndReverseOrder)
{
    Fill(73);
    const int perPage = PrintAll();
    const int pages = 73 / perPage + 1;
    ASSERT_GE(pages, 3);
    const int n = pages;
    struct Case {
        const char* what;
        int copies;
        bool collate, reverse;
        int from, to;  // 0: all pages
        std::vector<int> printed;
    } cases[] = {
        {"two collated copies", 2, true, false, 2, 3, {2, 3, 2, 3}},
        {"two copies, not collated", 2, false, false, 2, 3, {2, 2, 3, 3}},
        {"reverse order", 1, true, true, 0, 0, {}},
        {"reverse, two collated copies of a range", 2, true, true, 1, 2, {2, 1, 2, 1}},
        {"reverse, two copies not collated", 2, false, true, 2, 3, {3, 3, 2, 2}},
    };
    for (Case& c : cases) {
        // The number of pages is known only after the first print, so an empty list stands for all
        // pages from last to first and is filled in here.
        if (c.printed.empty())
            for (int p = n; p >= 1; --p)
                c.printed.push_back(p);
        m_dialogs.Range(c.from, c.to);
        // The callback plays the user changing settings while the print dialog is open, so the job
        // must read them from the printer afterwards.
        m_dialogs.m_onDialog = [&c](QPrinter& p) {
            p.setCopyCount(c.copies);
            p.setCollateCopies(c.collate);
            p.setPageOrder(c.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        };
        PrintAll();
        ExpectSheets(c.printed, n, c.what);
    }
    EXPECT_THAT(m_messages.Texts(), IsEmpty());
}

TEST_F(ListCtrlPrintTest, NothingToPrintOrACancelledDialogPrintsNothingAndSaysNothing)
{
    struct Case {
        const char* what;
        std::function<void(ListCtrlPrintTest&)> setup;
        // The expected dialog counts show how far the job got: an empty or fully hidden table
        // stops before the first dialog, and a cancelled print dialog stops before the file
        // dialog.
        int printDialogs;
        int saveDialogs;
    } cases[] = {
        {"empty list", [](ListCtrlPrintTest& t) { t.Fill(0); }, 0, 0},
        {"no column has a width",
         [](ListCtrlPrintTest& t) {
             t.Fill(5);
             for (int c = 0; c < 3; ++c)
                 t.m_list.hideColumn(c);
         },
         0, 0},
        {"print dialog cancelled",
         [](ListCtrlPrintTest& t) {
             t.Fill(5);
             t.m_dialogs.m_bConfirm = false;
         },
         1, 0},
        {"file dialog cancelled",
         [](ListCtrlPrintTest& t) {
             t.Fill(5);
             t.m_dialogs.PrintTo(QString());
         },
         1, 1},
    };
    for (const Case& c : cases) {
        ListCtrlPrintTest& t = *this;
        // Cases share one fixture, so the table, the dialog answers and the counters are put back
        // before each setup; otherwise the counts would add up from case to case.
        m_list.clear();
        m_list.setColumnCount(0);
        m_list.setRowCount(0);
        for (int col = 0; col < 3; ++col)
            m_list.showColumn(col);
        m_dialogs.m_bConfirm = true;
        m_dialogs.PrintTo(m_strFile, QPageSize::A6);
        m_dialogs.m_nPrintDialogs = m_dialogs.m_nSaveDialogs = 0;
        c.setup(t);
        PrintAll();
        EXPECT_EQ(m_dialogs.m_nPrintDialogs, c.printDialogs) << c.what;
        EXPECT_EQ(m_dialogs.m_nSaveDialogs, c.saveDialogs) << c.what;
        EXPECT_FALSE(QFile::exists(m_strFile)) << c.what;
        EXPECT_THAT(m_messages.Texts(), IsEmpty()) << c.what;
    }
}

TEST_F(ListCtrlPrintTest, PrintToFileWithoutANameAsksWhereAndWritesThere)
{
    Fill(5);
    // An empty file name stands for printing to a file that has not been named yet, which brings
    // up the file dialog.
    m_dialogs.PrintTo(QString());
    m_dialogs.m_strSaveName = m_dir.filePath("chosen.pdf");
    PrintAll();
    EXPECT_EQ(m_dialogs.m_nSaveDialogs, 1);
    EXPECT_EQ(PdfReader::Pages(m_dialogs.m_strSaveName), 1);
    EXPECT_THAT(m_messages.Texts(), IsEmpty());
}

TEST_F(ListCtrlPrintTest, WithoutAPrintDialogSaysError)
{
    Fill(5);
    m_dialogs.m_bHasDialog = false;
    PrintAll();
    EXPECT_EQ(m_dialogs.m_nPrintDialogs, 0);
    // A missing dialog is reported, unlike a cancelled one, which stays silent.
    EXPECT_THAT(m_messages.Texts(), ElementsAre("Error"));
    EXPECT_FALSE(QFile::exists(m_strFile));
}

namespace {

// A job whose first page fails: the document is gone before the page ends.
class CFailingPagePrint : public CListCtrlPrint {
protected:
    void OnPrint(QPainter& dc, CPrintInfo& info) override
    {
        CListCtrlPrint::OnPrint(dc, info);
        if (info.m_nCurPage == 1) {
            // The saved painter state is taken off before end(), because QPainter complains when
            // it is ended with states still saved. The page was drawn normally first, so the
            // failure shows up only when the job goes on.
            dc.restore();
            dc.end();
        }
    }
};

}  // namespace

TEST_F(ListCtrlPrintTest, JobThatCannotStartOrLosesAPageIsReportedAndLeavesNoFile)
{
    struct Case {
        const char* what;
        // The setup gets the job as well as the fixture, since margins belong to the job. A6 is
        // 105 mm wide, so side margins of 60 + 60 = 120 mm leave no width at all.
        std::function<void(ListCtrlPrintTest&, CListCtrlPrint&)> setup;
        bool failingPage;
    } cases[] = {
        {"printer refuses the document",
         [](ListCtrlPrintTest& t, CListCtrlPrint&) { t.m_dialogs.PrintTo(t.m_dir.filePath("no/such/dir/out.pdf")); },
         false},
        // A6 is 148 mm high: 10 + 130 mm of margins leave less than two rows.
        {"fewer than two rows fit", [](ListCtrlPrintTest&, CListCtrlPrint& job) { job.SetMargins(10, 10, 10, 130); },
         false},
        {"margins wider than the page", [](ListCtrlPrintTest&, CListCtrlPrint& job) { job.SetMargins(60, 10, 60, 10); },
         false},
        {"a page fails on a two-page table", [](ListCtrlPrintTest&, CListCtrlPrint&) {}, true},
        {"the only page fails", [](ListCtrlPrintTest& t, CListCtrlPrint&) { t.m_list.setRowCount(3); }, true},
    };
    for (const Case& c : cases) {
        m_messages.Clear();
        m_dialogs.PrintTo(m_strFile, QPageSize::A6);
        // Filled before the case's own setup, which may cut the table down to three rows so that
        // it fits one page.
        Fill(73);
        std::unique_ptr<CListCtrlPrint> job =
            c.failingPage ? std::make_unique<CFailingPagePrint>() : std::make_unique<CListCtrlPrint>();
        c.setup(*this, *job);
        Print(*job);
        EXPECT_THAT(m_messages.Texts(), ElementsAre("Could not start print job.")) << c.what;
        // The failing jobs had already begun drawing, so for them this also covers the removal of
        // a half-written file.
        EXPECT_FALSE(QFile::exists(m_strFile)) << c.what;
    }
}

TEST_F(ListCtrlPrintTest, QuitBetweenPagesAbortsTheJobWithoutAWord)
{
    // Stands in for the program's own handling, so the quit does not end
    // this test run; the job sees it first.
    struct CKeepRunning : QObject {
        bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Quit; }
    } keepRunning;
    QCoreApplication::instance()->installEventFilter(&keepRunning);
    Fill(73);
    // The timer cannot fire until the event loop runs, which first happens inside the job. The
    // quit therefore arrives while printing is under way and not before it starts.
    QTimer::singleShot(0, [] {
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    });
    const int perPage = PrintAll();
    // Taken off before the assertions, since a failed ASSERT leaves the test at once.
    QCoreApplication::instance()->removeEventFilter(&keepRunning);
    // The table must need more than one page, or there would be no gap between pages for the quit
    // to fall into.
    ASSERT_LT(perPage, 73);
    EXPECT_FALSE(QFile::exists(m_strFile));
    EXPECT_THAT(m_messages.Texts(), IsEmpty());
}

TEST_F(ListCtrlPrintTest, JobIsNamedForTheSpoolerAndOffersEveryPageUntilItKnowsTheCount)
{
    Fill(5);
    int maxPage = 0;
    // Read while the dialog is open, because the layout that yields the real page count comes
    // later.
    m_dialogs.m_onDialog = [&](QPrinter&) { maxPage = m_dialogs.m_pLastInfo->GetMaxPage(); };
    CListCtrlPrint job;
    EXPECT_EQ(job.m_strJobName, "senza nome");
    Print(job);
    EXPECT_EQ(maxPage, 0xFFFF);
    EXPECT_TRUE(PdfReader::Run("pdfinfo", {m_strFile}).contains(QRegularExpression("Title:\\s+senza nome")));
}
