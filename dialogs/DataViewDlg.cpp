#include "dialogs/DataViewDlg.h"

#include "controls/ListCtrlPrint.h"
#include "dialogs/DataViewRows.h"
#include "model/AudioData.h"
#include "model/ModelValues.h"

#include <QHeaderView>

namespace {

const QColor kListBackground{247, 247, 255};
const QColor kListText{0, 0, 255};

QTableWidgetItem* MakeItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Model texts are bytes; the list shows them as Latin-1.
QString FromBytes(const std::string& s)
{
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

CDataViewDlg::CDataViewDlg(int model, const CAudio_Data& image, QWidget* parent)
    : CDialog(kTemplateId, parent), m_nModel(model), m_image(image)
{
    m_btnPrint.setAutoDefault(false);
    connect(&m_btnPrint, &QPushButton::clicked, this, &CDataViewDlg::OnPrint);
}

void CDataViewDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Control(IDC_PRINT, m_btnPrint);
    dx.Control(IDC_LIST, m_List);
}

bool CDataViewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A read-only report: whole rows selected, grid lines, blue on pale blue.
    m_List.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_List.setSelectionMode(QAbstractItemView::SingleSelection);
    m_List.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_List.setShowGrid(true);
    m_List.setWordWrap(false);
    m_List.verticalHeader()->hide();
    m_List.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_List.verticalHeader()->setDefaultSectionSize(m_List.fontMetrics().height() + 4);
    m_List.horizontalHeader()->setSectionsClickable(false);
    m_List.horizontalHeader()->setHighlightSections(false);
    QPalette p = m_List.palette();
    p.setColor(QPalette::Base, kListBackground);
    p.setColor(QPalette::Text, kListText);
    m_List.setPalette(p);
    FillList();
    return true;
}

void CDataViewDlg::FillList()
{
    m_List.clear();
    m_List.setRowCount(0);
    m_List.setColumnCount(0);
    m_strPrintTitle.clear();
    if (!IsModelCode(m_nModel))
        return;
    const CModelValues& values = GetModelValues(m_nModel);
    const int inputs = values.inputs;
    const int outputs = values.outputs;
    const QString programName = FromBytes(m_image.GetName());

    m_List.setColumnCount(1 + inputs + outputs);
    m_List.setHorizontalHeaderItem(0, MakeItem(programName));
    m_List.setColumnWidth(0, kLabelColumnWidth);
    for (int i = 0; i < inputs; ++i)
        m_List.setHorizontalHeaderItem(1 + i, MakeItem(QStringLiteral("Input %1").arg(QChar('A' + i))));
    for (int i = 0; i < outputs; ++i)
        m_List.setHorizontalHeaderItem(1 + inputs + i, MakeItem(QStringLiteral("Out%1").arg(i + 1)));
    for (int c = 1; c < m_List.columnCount(); ++c)
        m_List.setColumnWidth(c, kChannelColumnWidth);

    const std::vector<CDataViewRow> rows = DataViewRows(m_nModel);
    m_List.setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const CDataViewRow& row = rows[r];
        m_List.setItem(r, 0, MakeItem(FromBytes(row.label)));
        for (int i = 0; i < inputs; ++i) {
            const CAudio_InData* in = m_image.GetInData(i);
            m_List.setItem(r, 1 + i, MakeItem(row.in && in ? FromBytes(row.in(m_image, *in)) : QString()));
        }
        for (int i = 0; i < outputs; ++i) {
            const CAudio_OutData* out = m_image.GetOutData(i);
            m_List.setItem(r, 1 + inputs + i, MakeItem(row.out && out ? FromBytes(row.out(*out)) : QString()));
        }
    }
    m_strPrintTitle = QStringLiteral("Driver Type\uFF1A") + QLatin1String(values.name) + QStringLiteral("\r\n") +
                      QStringLiteral("Program Name:") + programName;
}

void CDataViewDlg::OnPrint()
{
    // The job lets the program run between its pages; this dialog waits.
    if (m_bPrinting)
        return;
    m_bPrinting = true;
    m_btnPrint.setEnabled(false);
    {
        CListCtrlPrint job;
        job.SetTitle(m_strPrintTitle);
        job.SetPageFormat(QStringLiteral("Page %d of %d"));
        job.SetList(&m_List);
        job.OnFilePrint();
    }
    m_btnPrint.setEnabled(true);
    m_bPrinting = false;
}

void CDataViewDlg::OnCancel()
{
    if (!m_bPrinting)
        CDialog::OnCancel();
}
