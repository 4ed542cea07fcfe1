#include "dialogs/DataViewDlg.h"
#include "model/AudioData.h"
#include "model/Filter.h"
#include "model/Message.h"
#include "model/ModelValues.h"
#include "support/PdfReader.h"
#include "support/PrintStandIn.h"

#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>

using ::testing::IsEmpty;

namespace {

// What the table of each model looks like beyond its channel counts.
struct CTableCase {
    // Passed both to the dialog and to GetModelValues, which supplies the channel counts that are
    // not repeated here.
    int model;
    int rows;
    std::vector<std::pair<int, const char*>> labels;  // outside the EQ blocks
    // Block k (from 1) starts at eqFirstRow + 6 * (k - 1): five labelled rows and one spacer.
    int eqFirstRow;
    int eqBlocks;
    // Equals eqFirstRow + 6 * eqBlocks in each entry, for example 7 + 6 * 8 = 55: nothing below
    // the EQ blocks belongs to an input.
    int inputsEndRow;              // input columns are empty from here on
    std::set<int> outputEmptyRows;  // besides the EQ blocks' spacer rows
    std::set<int> blankRows;        // no label and no values
};

// Labels are spelled exactly as the dialog shows them, odd capitals included, since Row looks rows
// up by the full text. A row with an empty label is listed in blankRows as well, because the first
// checks its label and the second its values.
const CTableCase kTables[] = {
    {kModelK480, 73,
     {{0, "Name"}, {1, "InPut Source"}, {2, "NoiseGate"}, {3, "Gain"}, {4, "Polarity"}, {5, "Delay"}, {6, "Mute"},
      {55, "Src CHA"}, {56, "Src CHB"}, {57, "Src CHC"}, {58, "Src CHD"}, {59, "XType_LPF"}, {60, "XFreq_LPF"},
      {61, "XSLope_LPF"}, {62, "XType_HPF"}, {63, "XFreq_HPF"}, {64, "XSLope_HPF"}, {65, ""}, {66, "Threshold"},
      {67, "Attack"}, {68, "Release"}, {69, "Clip Limit"}, {70, "Ratio"}, {71, "Compression Type"},
      {72, "Compression Mode"}},
     7, 8, 55,
     // The outputs' six bands end at row 42; they have no source or gate.
     {1, 2, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54},
     {65}},
    {kModelK360, 55,
     {{0, "Name"}, {1, "NoiseGate"}, {2, "Gain"}, {3, "Polarity"}, {4, "Delay"}, {5, "Mute"}, {42, "Src CHA"},
      {43, "Src CHB"}, {44, "Src CHC"}, {45, "XType_LPF"}, {46, "XFreq_LPF"}, {47, "XSLope_LPF"}, {48, "XType_HPF"},
      {49, "XFreq_HPF"}, {50, "XSLope_HPF"}, {51, ""}, {52, "Threshold"}, {53, "Attack"}, {54, "Release"}},
     6, 6, 42, {1}, {51}},
    {kModelK240, 55,
     {{0, "Name"}, {1, "Gain"}, {2, "Polarity"}, {3, "Delay"}, {4, "Mute"}, {41, "Src CHA"}, {42, "Src CHB"},
      {43, ""}, {44, "XType_LPF"}, {45, "XFreq_LPF"}, {46, "XSLope_LPF"}, {47, "XType_HPF"}, {48, "XFreq_HPF"},
      {49, "XSLope_HPF"}, {50, ""}, {51, "Threshold"}, {52, "Attack"}, {53, "Release"}, {54, ""}},
     5, 6, 41, {}, {43, 50, 54}},
};

// The dialog reads m_image again on each FillList, so the image has to outlive it; as m_image is
// declared first, it is destroyed after m_dlg.
class DataViewDlgTest : public ::testing::Test {
protected:
    // The dialog built and filled for model, as its form opens it.
    void Open(int model)
    {
        // A program or channel name given to the image before Open is kept, and several tests rely
        // on that to have it in the first fill.
        m_image.SetModel(model);
        // In compressor mode with manual times every compressor text shows.
        for (int i = 0; i < m_image.GetOutCount(); ++i) {
            // Without these two settings the attack and release cells could be empty, and the
            // check for empty cells would no longer fit kTables.
            m_image.GetOutData(i)->SetCompMode(1);
            m_image.GetOutData(i)->SetAuto(0);
        }
        // The new dialog is constructed before the assignment destroys the previous one, so tests
        // may call Open repeatedly in a loop.
        m_dlg = std::make_unique<CDataViewDlg>(model, m_image);
        ASSERT_TRUE(m_dlg->Create());
    }
    QString Cell(int row, int column) const
    {
        // A cell without an item and a cell with an empty text both read as empty here, so tests
        // don't depend on which of the two the dialog uses.
        const QTableWidgetItem* item = m_dlg->m_List.item(row, column);
        return item ? item->text() : QString();
    }
    QString Header(int column) const
    {
        const QTableWidgetItem* item = m_dlg->m_List.horizontalHeaderItem(column);
        return item ? item->text() : QString();
    }
    // Finds the first row with this label, because the same label sits in different rows: "Gain"
    // is row 3 on K480, 2 on K360 and 1 on K240. Returns -1 when there is none; Cell then gives an
    // empty text.
    int Row(const QString& label) const
    {
        for (int r = 0; r < m_dlg->m_List.rowCount(); ++r)
            if (Cell(r, 0) == label)
                return r;
        return -1;
    }
    // Counts come from the model's values and not from the list, so that the column count itself
    // can be tested against them.
    int Inputs() const { return GetModelValues(m_dlg->GetModel()).inputs; }
    int Outputs() const { return GetModelValues(m_dlg->GetModel()).outputs; }
    int InColumn(int i) const { return 1 + i; }
    // Outputs follow the label column and all inputs. K480 has 4 inputs and 8 outputs: inputs take
    // columns 1 to 4, outputs 5 to 12, and OutColumn(3) is 8.
    int OutColumn(int i) const { return 1 + Inputs() + i; }

    CAudio_Data m_image;
    std::unique_ptr<CDataViewDlg> m_dlg;
    CMessageRecorder m_messages;
};

}  // namespace

TEST_F(DataViewDlgTest, EachModelHasItsColumnsRowsAndEmptyCells)
{
    for (const CTableCase& t : kTables) {
        // Names the model in each failure message of this round.
        SCOPED_TRACE(GetModelValues(t.model).name);
        Open(t.model);
        const QTableWidget& list = m_dlg->m_List;
        ASSERT_EQ(list.columnCount(), 1 + Inputs() + Outputs());
        ASSERT_EQ(list.rowCount(), t.rows);
        // The corner header carries the program's name; this is the text for an image whose name
        // was not set.
        EXPECT_EQ(Header(0), "NewProgram");
        EXPECT_EQ(list.columnWidth(0), 160);
        for (int i = 0; i < Inputs(); ++i) {
            EXPECT_EQ(Header(InColumn(i)), QStringLiteral("Input %1").arg(QChar('A' + i)));
            EXPECT_EQ(list.columnWidth(InColumn(i)), 90);
        }
        for (int i = 0; i < Outputs(); ++i) {
            EXPECT_EQ(Header(OutColumn(i)), QStringLiteral("Out%1").arg(i + 1));
            EXPECT_EQ(list.columnWidth(OutColumn(i)), 90);
        }
        for (int c = 0; c < list.columnCount(); ++c)
            EXPECT_EQ(list.horizontalHeaderItem(c)->textAlignment(), Qt::AlignCenter) << c;

        // Collected while the labels are checked and used below, where spacer rows must be empty
        // in the channel columns too.
        std::set<int> spacers;
        for (const auto& [row, label] : t.labels)
            EXPECT_EQ(Cell(row, 0), label) << row;
        for (int k = 1; k <= t.eqBlocks; ++k) {
            // Third block on K480: 7 + 6 * 2 = 19, so its fields fill rows 19 to 23 and row 24 is
            // the spacer.
            const int first = t.eqFirstRow + 6 * (k - 1);
            const char* fields[] = {"Type", "Gain", "Freq", "BW", "Q"};
            for (int f = 0; f < 5; ++f)
                EXPECT_EQ(Cell(first + f, 0), QStringLiteral("EQ%1 %2").arg(k).arg(fields[f])) << first + f;
            EXPECT_EQ(Cell(first + 5, 0), "");
            spacers.insert(first + 5);
        }

        // Compares emptiness in both directions over the full grid: a missing text fails just as a
        // text in a cell that should have none.
        for (int r = 0; r < t.rows; ++r) {
            const bool blank = t.blankRows.count(r) || spacers.count(r);
            for (int i = 0; i < Inputs(); ++i) {
                // On K480 an input has texts down to row 53; row 54 is the spacer of block 8, and
                // from 55 on the input columns are empty.
                const bool empty = blank || r >= t.inputsEndRow;
                EXPECT_EQ(Cell(r, InColumn(i)).isEmpty(), empty) << "row " << r << " input " << i;
            }
            for (int i = 0; i < Outputs(); ++i) {
                // Outputs can have gaps in the middle: on K480 they have six of the eight EQ
                // blocks, so rows 43 to 54 are empty and texts resume at 55.
                const bool empty = blank || t.outputEmptyRows.count(r);
                EXPECT_EQ(Cell(r, OutColumn(i)).isEmpty(), empty) << "row " << r << " output " << i;
            }
        }
    }
}

TEST_F(DataViewDlgTest, CellsShowTheirChannelsAndFiltersOwnTexts)
{
    for (const CTableCase& t : kTables) {
        SCOPED_TRACE(GetModelValues(t.model).name);
        m_image.SetName("Live 7");
        Open(t.model);
        // Values that tell the channels, the bands and the two crossovers apart.
        for (int i = 0; i < Inputs(); ++i) {
            CAudio_InData& in = *m_image.GetInData(i);
            in.SetName("In" + std::to_string(i));
            in.SetGain(100 + i);
            in.SetDelay(7u * i);
            in.SetGateThreshold(static_cast<std::uint8_t>(40 + i));
            // Inputs count from 500 and outputs from 600, so a cell filled from the wrong kind of
            // channel shows a different value.
            in.GetFilter(2)->SetFreq(500 + i);
        }
        for (int i = 0; i < Outputs(); ++i) {
            CAudio_OutData& out = *m_image.GetOutData(i);
            out.SetName("Out" + std::to_string(i));
            out.SetPolarity(i % 2);
            out.SetRoute(static_cast<std::uint8_t>(i + 1));
            out.GetFilter(2)->SetFreq(600 + i);
            out.GetHighPass()->SetFreq(40 + i);
            // Only the high pass gets a slope and only the low pass a family, and their
            // frequencies lie far apart, so swapped crossover rows would be noticed.
            out.GetHighPass()->SetSlope(1);
            out.GetLowPass()->SetFreq(15000 + i);
            out.GetLowPass()->SetFamily(FAMILY_BESSEL);
            out.SetThreshold(200 + i);
            out.SetAttack(static_cast<std::uint8_t>(10 + i));
            // The modulus keeps the value in 0 to 5; with eight outputs, the last two get 0 and 1
            // again.
            out.SetRelease(static_cast<std::uint8_t>(i % 6));
        }
        // The table was filled in Open, before the values above were set, so it has to be filled
        // again.
        m_dlg->FillList();
        EXPECT_EQ(Header(0), "Live 7");

        using InText = std::function<std::string(const CAudio_InData&)>;
        using OutText = std::function<std::string(const CAudio_OutData&)>;
        // Pairs a row label with the getter for inputs and the one for outputs; nullptr marks a
        // row that inputs do not fill. The expected text comes from the model's own getters, so
        // this tests that each text lands in the right cell, not how it is worded. Labels count
        // bands from 1 and GetFilter from 0, hence "EQ3" with GetFilter(2).
        const std::vector<std::tuple<const char*, InText, OutText>> rows = {
            {"Name", &CAudio_InData::GetNameText, &CAudio_OutData::GetNameText},
            {"Gain", &CAudio_InData::GetGainText, &CAudio_OutData::GetGainText},
            {"Polarity", &CAudio_InData::GetPolarityText, &CAudio_OutData::GetPolarityText},
            {"Delay", &CAudio_InData::GetDelayText, &CAudio_OutData::GetDelayText},
            {"Mute", &CAudio_InData::GetMuteText, &CAudio_OutData::GetMuteText},
            {"EQ3 Freq", [](const CAudio_InData& c) { return c.GetFilter(2)->GetFreqText(); },
             [](const CAudio_OutData& c) { return c.GetFilter(2)->GetFreqText(); }},
            {"EQ3 Type", [](const CAudio_InData& c) { return c.GetFilter(2)->GetTypeText(); },
             [](const CAudio_OutData& c) { return c.GetFilter(2)->GetTypeText(); }},
            {"EQ1 Q", [](const CAudio_InData& c) { return c.GetFilter(0)->GetQText(); },
             [](const CAudio_OutData& c) { return c.GetFilter(0)->GetQText(); }},
            {"XType_LPF", nullptr, [](const CAudio_OutData& c) { return c.GetLowPass()->GetFamilyText(); }},
            {"XFreq_LPF", nullptr, [](const CAudio_OutData& c) { return c.GetLowPass()->GetFreqText(); }},
            {"XFreq_HPF", nullptr, [](const CAudio_OutData& c) { return c.GetHighPass()->GetFreqText(); }},
            {"XSLope_HPF", nullptr, [](const CAudio_OutData& c) { return c.GetHighPass()->GetSlopeText(); }},
            {"Src CHA", nullptr, &CAudio_OutData::GetRouteAText},
            {"Src CHB", nullptr, &CAudio_OutData::GetRouteBText},
            {"Threshold", nullptr, &CAudio_OutData::GetThresholdText},
            {"Attack", nullptr, &CAudio_OutData::GetAttackText},
            {"Release", nullptr, &CAudio_OutData::GetReleaseText},
        };
        for (const auto& [label, in, out] : rows) {
            const int r = Row(label);
            // Stops here if the label is missing, since row -1 would only yield empty texts and
            // confusing failures for each channel.
            ASSERT_GE(r, 0) << label;
            // An empty std::function is false, so rows without an input getter skip this loop.
            for (int i = 0; in && i < Inputs(); ++i)
                EXPECT_EQ(Cell(r, InColumn(i)).toStdString(), in(*m_image.GetInData(i))) << label << " " << i;
            for (int i = 0; i < Outputs(); ++i)
                EXPECT_EQ(Cell(r, OutColumn(i)).toStdString(), out(*m_image.GetOutData(i))) << label << " " << i;
        }
        // The gate row is absent on such models, as in the K240 layout; elsewhere it is compared
        // for inputs only, because outputs have no gate.
        if (GetModelValues(t.model).clearsGates) {
            EXPECT_EQ(Row("NoiseGate"), -1);
        } else {
            for (int i = 0; i < Inputs(); ++i)
                EXPECT_EQ(Cell(Row("NoiseGate"), InColumn(i)).toStdString(), m_image.GetInData(i)->GetGateText());
        }
    }
}

TEST_F(DataViewDlgTest, K480ShowsTheInputSourceAndTheWholeCompressor)
{
    // The source is a single setting of the image, yet its text is expected in the column of each
    // input.
    m_image.SetInputSource(1);
    Open(kModelK480);
    for (int i = 0; i < Inputs(); ++i)
        EXPECT_EQ(Cell(1, InColumn(i)), "Digital");
    CAudio_OutData& out = *m_image.GetOutData(3);
    out.SetLevel2(30);
    out.SetRatio(7);
    // Undoes the manual times that Open has set; the last check below depends on it.
    out.SetAuto(1);
    m_dlg->FillList();
    const int c = OutColumn(3);
    EXPECT_EQ(Cell(Row("Clip Limit"), c).toStdString(), out.GetLevel2Text());
    // The ratio just set, 7, is shown as a word and not as a number.
    EXPECT_EQ(Cell(Row("Ratio"), c), "1:maximum");
    EXPECT_EQ(Cell(Row("Compression Type"), c), "Auto");
    EXPECT_EQ(Cell(Row("Compression Mode"), c), "Compressor");
    // Automatic times hide attack and release.
    EXPECT_EQ(Cell(Row("Attack"), c), "");
}

TEST_F(DataViewDlgTest, ShelvesLeaveTheirBandwidthAndQEmpty)
{
    for (const CTableCase& t : kTables) {
        SCOPED_TRACE(GetModelValues(t.model).name);
        Open(t.model);
        // Filter 1 is the band labelled EQ2 and filter 5 the one labelled EQ6. One input and one
        // output are changed, and their neighbours serve as the comparison.
        m_image.GetInData(1)->GetFilter(1)->SetType(FILTER_LOW_SHELF);
        m_image.GetOutData(0)->GetFilter(5)->SetType(FILTER_HIGH_SHELF);
        m_dlg->FillList();
        // A shelf still has a type, a gain and a frequency; only the two width fields go empty.
        for (const char* field : {"EQ2 Type", "EQ2 Gain", "EQ2 Freq"})
            EXPECT_FALSE(Cell(Row(field), InColumn(1)).isEmpty()) << field;
        EXPECT_EQ(Cell(Row("EQ2 Type"), InColumn(1)), "Lo_Shf 6dB");
        EXPECT_EQ(Cell(Row("EQ2 BW"), InColumn(1)), "");
        EXPECT_EQ(Cell(Row("EQ2 Q"), InColumn(1)), "");
        // The peaking band of the next input keeps both.
        EXPECT_FALSE(Cell(Row("EQ2 BW"), InColumn(0)).isEmpty());
        EXPECT_FALSE(Cell(Row("EQ2 Q"), InColumn(0)).isEmpty());
        EXPECT_EQ(Cell(Row("EQ6 Type"), OutColumn(0)), "Hi_Shf 6dB");
        EXPECT_EQ(Cell(Row("EQ6 BW"), OutColumn(0)), "");
        EXPECT_EQ(Cell(Row("EQ6 Q"), OutColumn(0)), "");
        EXPECT_FALSE(Cell(Row("EQ6 Q"), OutColumn(1)).isEmpty());
    }
}

TEST_F(DataViewDlgTest, PrintTitleNamesTheModelAndTheProgram)
{
    for (const CTableCase& t : kTables) {
        m_image.SetName("Hall");
        Open(t.model);
        // The colon after "Driver Type" is the full-width U+FF1A, the one after "Program Name" a
        // plain one, and CR LF parts the two lines; the printouts below start with the same text.
        EXPECT_EQ(m_dlg->m_strPrintTitle, QStringLiteral("Driver Type\uFF1A%1\r\nProgram Name:Hall")
                                              .arg(GetModelValues(t.model).name));
    }
    // A name set to empty stays empty: neither header nor title falls back to "NewProgram".
    m_image.SetName("");
    Open(kModelK360);
    EXPECT_EQ(Header(0), "");
    EXPECT_EQ(m_dlg->m_strPrintTitle, QStringLiteral("Driver Type\uFF1AK360\r\nProgram Name:"));
}

TEST_F(DataViewDlgTest, UnknownModelLeavesTheListEmpty)
{
    Open(kModelK480);
    // Replaces the dialog by one for model 0, while the image keeps the K480 set by Open. Creating
    // and filling must still work, just without rows or columns.
    m_dlg = std::make_unique<CDataViewDlg>(0, m_image);
    ASSERT_TRUE(m_dlg->Create());
    m_dlg->FillList();
    EXPECT_EQ(m_dlg->m_List.rowCount(), 0);
    EXPECT_EQ(m_dlg->m_List.columnCount(), 0);
}

TEST_F(DataViewDlgTest, LooksAsItsTemplateSays)
{
    Open(kModelK480);
    CDataViewDlg& dlg = *m_dlg;
    EXPECT_EQ(dlg.windowTitle(), "DataView");
    // Arial 10: 2 px across and 2 px down per dialog unit.
    EXPECT_EQ(dlg.size(), QSize(1468, 714));
    EXPECT_EQ(dlg.GetDlgItem(CDataViewDlg::IDC_PRINT), &dlg.m_btnPrint);
    EXPECT_EQ(dlg.m_btnPrint.geometry(), QRect(14, 6, 100, 28));
    EXPECT_EQ(dlg.m_btnPrint.text(), "Print");
    EXPECT_EQ(dlg.GetDlgItem(CDataViewDlg::IDC_LIST), &dlg.m_List);
    // In units 2, 20, 728, 321, each doubled.
    EXPECT_EQ(dlg.m_List.geometry(), QRect(4, 40, 1456, 642));
    EXPECT_EQ(dlg.m_List.palette().color(QPalette::Base), QColor(247, 247, 255));
    EXPECT_EQ(dlg.m_List.palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(dlg.m_List.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(dlg.m_List.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(dlg.m_List.showGrid());
    EXPECT_FALSE(dlg.m_List.horizontalHeader()->isHidden());
    EXPECT_TRUE(dlg.m_List.verticalHeader()->isHidden());
    // Row 3, column 2 is the gain of input B on K480, taken as a sample of a filled cell.
    EXPECT_FALSE(dlg.m_List.item(3, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(dlg.m_List.item(3, 2)->textAlignment(), Qt::AlignCenter);
}

namespace {

class DataViewPrintTest : public DataViewDlgTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strFile = m_dir.filePath("table.pdf");
    }
    // Returns only when the job has ended, so callers may read the PDF right after it. It can be
    // called again on the same dialog and file.
    void PressPrint()
    {
        m_dlg->show();
        QTest::mouseClick(&m_dlg->m_btnPrint, Qt::LeftButton);
    }

    QTemporaryDir m_dir;
    QString m_strFile;
    CPrintStandIn m_dialogs;
};

}  // namespace

TEST_F(DataViewPrintTest, K480TableOnA4ReadsBackFromThePdf)
{
    m_dialogs.PrintTo(m_strFile, QPageSize::A4);
    m_image.GetInData(0)->SetName("Kick");
    Open(kModelK480);
    PressPrint();
    EXPECT_THAT(m_messages.Texts(), IsEmpty());
    // 73 rows of Arial 8 fit one A4 page with room to spare.
    ASSERT_EQ(PdfReader::Pages(m_strFile), 1);
    const QString text = PdfReader::Text(m_strFile, 1);
    const QStringList lines = text.split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Driver Type\uFF1AK480"))) << lines[0].toStdString();
    // The page count shares the first line with the title, at its right end; trimming drops the
    // blanks that the text extraction may leave.
    EXPECT_TRUE(lines[0].trimmed().endsWith("Page 1 of 1")) << lines[0].toStdString();
    EXPECT_EQ(lines[1].trimmed(), "Program Name:NewProgram");
    // Columns are matched with runs of white space, as their distance in the extracted text
    // depends on the page layout.
    EXPECT_TRUE(text.contains(QRegularExpression("NewProgram\\s+Input A\\s+Input B\\s+Input C\\s+Input D\\s+Out1\\s+"
                                                 "Out2\\s+Out3\\s+Out4\\s+Out5\\s+Out6\\s+Out7\\s+Out8")));
    EXPECT_TRUE(text.contains(QRegularExpression("Name\\s+Kick\\s")));
    // The line must end after four values, which shows that nothing was printed in the output
    // columns.
    EXPECT_TRUE(text.contains(QRegularExpression("InPut Source\\s+Analog\\s+Analog\\s+Analog\\s+Analog\\s*\n")));
    EXPECT_TRUE(text.contains(QRegularExpression("Compression Mode(\\s+Compressor){8}")));
}

TEST_F(DataViewPrintTest, PageTwoToTwoPrintsOnePageCountingAllOfThem)
{
    // A6 is small enough to spread the 73 rows over several pages; the test needs at least two.
    m_dialogs.PrintTo(m_strFile, QPageSize::A6);
    Open(kModelK480);
    PressPrint();
    // Counts the complete printout first, to have the total that the single page must still name.
    const int pages = PdfReader::Pages(m_strFile);
    ASSERT_GE(pages, 2);
    // The second job writes to the same file, which then holds one page. With a total of 3, for
    // example, it must read "Page 2 of 3".
    m_dialogs.Range(2, 2);
    PressPrint();
    ASSERT_EQ(PdfReader::Pages(m_strFile), 1);
    EXPECT_TRUE(PdfReader::Text(m_strFile, 1).contains(QStringLiteral("Page 2 of %1").arg(pages)));
}

TEST_F(DataViewPrintTest, K360PrintoutStartsWithModelAndProgramName)
{
    m_dialogs.PrintTo(m_strFile, QPageSize::A4);
    m_image.SetName("Stage");
    Open(kModelK360);
    PressPrint();
    const QStringList lines = PdfReader::Text(m_strFile, 1).split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Driver Type\uFF1AK360")));
    EXPECT_TRUE(lines[0].trimmed().endsWith("Page 1 of 1"));
    EXPECT_EQ(lines[1].trimmed(), "Program Name:Stage");
}

TEST_F(DataViewPrintTest, WhileAJobRunsPrintIsDisabledAndTheDialogStaysOpen)
{
    // The small paper gives more than one page and thereby a moment between pages in which the
    // timer below can fire.
    m_dialogs.PrintTo(m_strFile, QPageSize::A6);
    Open(kModelK480);
    // Proves after the job that the checks in the timer really ran.
    bool checked = false;
    // Runs between two pages, when the job lets the program handle input.
    QTimer::singleShot(0, m_dlg.get(), [this, &checked] {
        checked = true;
        EXPECT_TRUE(m_dlg->IsPrinting());
        EXPECT_FALSE(m_dlg->m_btnPrint.isEnabled());
        // Must not start a second job from within the first; the count of print dialogs below
        // stays at 1.
        QTest::mouseClick(&m_dlg->m_btnPrint, Qt::LeftButton);
        QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
        // close() returns false when the dialog refuses the close event.
        EXPECT_FALSE(m_dlg->close());
        EXPECT_TRUE(m_dlg->isVisible());
    });
    PressPrint();
    EXPECT_TRUE(checked);
    EXPECT_EQ(m_dialogs.m_nPrintDialogs, 1);
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_FALSE(m_dlg->IsPrinting());
    EXPECT_TRUE(m_dlg->m_btnPrint.isEnabled());
    EXPECT_GE(PdfReader::Pages(m_strFile), 2);
    EXPECT_THAT(m_messages.Texts(), IsEmpty());
    // Once it is done, Esc closes the dialog.
    QTest::keyClick(m_dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_dlg->isVisible());
}
