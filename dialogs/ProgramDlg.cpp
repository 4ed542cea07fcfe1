/*
 * Lists the stored programs, keeps track of the one the device OK acts on and hands the transfer
 * and file actions to the host. A selected row passes through TakeListSelection into m_nSelected,
 * the number label and the name edit. Each OK handler first calls ReadControls to bring the name
 * and modes into the members, then calls the host. Programs count from 1 and rows from 0, so
 * program 5 stands in row 4.
 */
#include "dialogs/ProgramDlg.h"

#include "dialogs/ProgramHost.h"
#include "dialogs/OkButtonLook.h"
#include "model/AudioData.h"
#include "model/Message.h"

#include <QHeaderView>

namespace {

const QColor kListBack{247, 247, 255};
const QColor kListText{0, 0, 255};
constexpr int kNumberColumnWidth = 70;
constexpr int kNameColumnWidth = 195;
constexpr int kRowPadding = 4;

// The item comes back without an owner; the table takes ownership when setItem receives it.
QTableWidgetItem* CentredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

}  // namespace

CProgramDlg::CProgramDlg(CProgramHost& host, CAudio_Data& data, QWidget* parent)
    : CDialog(147, parent), m_host(host), m_data(data)
{
    // A press (also on the highlighted row) and a click are the mouse's
    // choice and send the focus on to the name edit; the rows a drag or the
    // keys select are taken the same way, but the keys keep the focus in the
    // list so that they can walk on. The highlighted row is always the program
    // OK acts on.
    connect(&m_list, &QTableWidget::cellPressed, this, [this] { OnClickProgramList(); });
    connect(&m_list, &QTableWidget::cellClicked, this, [this] { OnClickProgramList(); });
    connect(m_list.selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { TakeListSelection(); });
    connect(&m_radioRecall, &QAbstractButton::clicked, this, [this] { OnRecallFromDevice(); });
    connect(&m_radioStore, &QAbstractButton::clicked, this, [this] { OnStoreToDevice(); });
    connect(&m_btnDeviceOK, &QAbstractButton::clicked, this, [this] { OnDeviceOK(); });
    connect(&m_btnPcOK, &QAbstractButton::clicked, this, [this] { OnPcOK(); });
}

void CProgramDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Control(1089, m_grpDevice);
    dx.Control(1090, m_grpPc);
    dx.Control(IDC_RECALL_DEVICE, m_radioRecall);
    dx.Control(IDC_STORE_DEVICE, m_radioStore);
    // The ids run on from IDC_PC_MODE in the order of the mode constants, so a radio's index is
    // its PC mode; renumbering either one breaks the switch in OnPcOK.
    for (int mode = 0; mode < 4; ++mode)
        dx.Control(IDC_PC_MODE + mode, m_radioPc[mode]);
    dx.Control(IDC_NAME, m_editName);
    dx.Control(IDC_NUMBER, m_staticNumber);
    dx.Control(IDC_LIST, m_list);
    dx.Control(IDC_DEVICE_OK, m_btnDeviceOK);
    dx.Control(IDC_PC_OK, m_btnPcOK);
}

bool CProgramDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_editName.SetLimitText(kNameLength);
    m_grpDevice.SetTextColor(Qt::white);
    m_grpPc.SetTextColor(Qt::white);

    m_list.setColumnCount(2);
    m_list.setHorizontalHeaderLabels({QStringLiteral("Program"), QStringLiteral("Name")});
    m_list.horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_list.horizontalHeader()->setHighlightSections(false);
    m_list.verticalHeader()->hide();
    // Rows as high as a line of the list's text, as a report list has them.
    m_list.verticalHeader()->setDefaultSectionSize(m_list.fontMetrics().height() + kRowPadding);
    m_list.setColumnWidth(0, kNumberColumnWidth);
    m_list.setColumnWidth(1, kNameColumnWidth);
    m_list.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list.setSelectionMode(QAbstractItemView::SingleSelection);
    m_list.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list.setShowGrid(true);
    QPalette pal = m_list.palette();
    // All three groups get the colours, or the list would change its look on losing the focus or
    // being disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, kListBack);
        pal.setColor(g, QPalette::Text, kListText);
    }
    m_list.setPalette(pal);

    SetOkButtonLook(m_btnDeviceOK);
    SetOkButtonLook(m_btnPcOK);
    // setChecked does not emit clicked, so the recall and store handlers do not run here;
    // ShowSelectedProgram below sets the name edit's read-only state instead.
    m_radioRecall.setChecked(m_nDeviceMode == kRecall);
    m_radioStore.setChecked(m_nDeviceMode == kStore);
    m_radioPc[m_nPcMode].setChecked(true);

    // The choice starts again at program 1, whereas the modes shown above come from the members.
    m_nSelected = 1;
    FillProgramList();
    return true;
}

const std::string& CProgramDlg::TableName(int program) const
{
    return m_host.GetProgramName(program);
}

void CProgramDlg::FillProgramList()
{
    // This deletes the items but keeps the rows and the selection, so both columns of each row
    // need new items before a selection is read again.
    m_list.clearContents();
    m_list.setRowCount(kPrograms);
    for (int i = 0; i < kPrograms; ++i) {
        m_list.setItem(i, 0, CentredItem(QString::number(i + 1)));
        m_list.setItem(i, 1, CentredItem(QString::fromLatin1(TableName(i + 1))));
    }
    ShowSelectedProgram();
}

void CProgramDlg::ShowSelectedProgram()
{
    // The list highlights the program OK acts on from the start.
    m_list.setCurrentCell(m_nSelected - 1, 0);
    // Set here as well as in TakeListSelection, because no selectionChanged comes when the row was
    // already selected, as on a refill.
    m_strName = QString::fromLatin1(TableName(m_nSelected));
    m_staticNumber.setText(QString::number(m_nSelected));
    m_editName.setReadOnly(m_nDeviceMode == kRecall);
    m_editName.setText(m_strName);
}

bool CProgramDlg::TakeListSelection()
{
    const QModelIndexList rows = m_list.selectionModel()->selectedRows();
    // With no row selected, m_nSelected and both fields keep the last program.
    if (rows.isEmpty())
        return false;
    const int row = rows.first().row();
    m_nSelected = row + 1;
    m_staticNumber.setText(m_list.item(row, 0)->text());
    m_editName.setText(m_list.item(row, 1)->text());
    return true;
}

void CProgramDlg::OnClickProgramList()
{
    if (TakeListSelection())
        m_editName.setFocus(Qt::MouseFocusReason);
}

void CProgramDlg::OnRecallFromDevice()
{
    m_nDeviceMode = kRecall;
    m_editName.setReadOnly(true);
}

void CProgramDlg::OnStoreToDevice()
{
    m_nDeviceMode = kStore;
    m_editName.setReadOnly(false);
}

void CProgramDlg::ReadControls()
{
    // Needed before each action: TakeListSelection and typing change only the edit, so m_strName
    // may still hold an earlier program's name.
    m_strName = m_editName.text();
    m_nDeviceMode = m_radioStore.isChecked() ? kStore : kRecall;
    for (int mode = 0; mode < 4; ++mode)
        if (m_radioPc[mode].isChecked())
            m_nPcMode = mode;
}

void CProgramDlg::OnDeviceOK()
{
    ReadControls();
    if (!m_host.IsConnected()) {
        ShowMessage("Please to Open COM-Port", MessageIcon::Warning);
        return;
    }
    // Only a store insists on a name; a recall goes on with an empty one.
    if (m_nDeviceMode == kStore && m_strName.isEmpty()) {
        ShowMessage("Program Name is not empty", MessageIcon::Warning);
        return;
    }
    // Latin-1 gives one byte per character, the counterpart of fromLatin1 in the list, so 8
    // characters make 8 bytes.
    const std::string name = m_strName.toLatin1().toStdString();
    // Both modes put the name into the image and the table before the transfer starts, since the
    // host's transfer calls are given only the program number.
    m_data.SetName(name);
    m_host.SetProgramName(m_nSelected, name);
    m_list.item(m_nSelected - 1, 1)->setText(m_strName);
    if (m_nDeviceMode == kStore)
        m_host.SendProgramToDevice(m_nSelected);
    else
        m_host.ReadProgramFromDevice(m_nSelected);
}

void CProgramDlg::OnPcOK()
{
    ReadControls();
    switch (m_nPcMode) {
    case kSaveProgram:
        m_host.SaveProgramFile();
        break;
    case kLoadProgram:
        m_host.LoadProgramFile();
        break;
    case kSendProgramsFromFile:
        // The refill after this call keeps m_nSelected but replaces text typed into the name edit
        // with that program's name from the table.
        m_host.SendProgramsFromFile();
        // The names of the programs sent from the file.
        FillProgramList();
        break;
    case kReadAllPrograms:
        m_host.ReadAllProgramsFromDevice();
        break;
    }
}
