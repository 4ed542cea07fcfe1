#include "dialogs/CopyDlg.h"

#include "dialogs/DeviceEditHost.h"
#include "dialogs/OkButtonLook.h"
#include "frame/CommandIds.h"
#include "model/ModelValues.h"

namespace {

const int kLabelIds[] = {1137, 1138, 1139, 1140};

}  // namespace

CCopyDlg::CCopyDlg(CDeviceEditHost& host, int model, QWidget* parent)
    : CDialog(243, parent), m_host(host), m_nModel(model)
{
    connect(&m_radioIn, &QAbstractButton::clicked, this, [this] { m_nKind = 0; });
    connect(&m_radioOut, &QAbstractButton::clicked, this, [this] { m_nKind = 1; });
    connect(&m_comboInSource, &QComboBox::activated, this, [this](int i) { m_nInSource = i; });
    connect(&m_comboInTarget, &QComboBox::activated, this, [this](int i) { m_nInTarget = i; });
    connect(&m_comboOutSource, &QComboBox::activated, this, [this](int i) { m_nOutSource = i; });
    connect(&m_comboOutTarget, &QComboBox::activated, this, [this](int i) { m_nOutTarget = i; });
}

void CCopyDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Control(IDC_COPY_IN, m_radioIn);
    dx.Control(IDC_COPY_OUT, m_radioOut);
    dx.Control(1157, m_grpIn);
    dx.Control(1158, m_grpOut);
    for (int i = 0; i < 4; ++i)
        dx.Control(kLabelIds[i], m_labels[i]);
    dx.Control(IDC_IN_SOURCE, m_comboInSource);
    dx.Control(IDC_IN_TARGET, m_comboInTarget);
    dx.Control(IDC_OUT_SOURCE, m_comboOutSource);
    dx.Control(IDC_OUT_TARGET, m_comboOutTarget);
    dx.Control(Wm::IDOK, m_btnOK);
}

bool CCopyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetOkButtonLook(m_btnOK);
    m_grpIn.SetTextColor(Qt::white);
    m_grpOut.SetTextColor(Qt::white);

    const CModelValues& model = GetModelValues(m_nModel);
    for (QComboBox* box : {&m_comboInSource, &m_comboInTarget}) {
        box->clear();
        for (int i = 0; i < model.inputs; ++i)
            box->addItem(QStringLiteral("CH%1").arg(QChar('A' + i)));
    }
    for (QComboBox* box : {&m_comboOutSource, &m_comboOutTarget}) {
        box->clear();
        for (int i = 0; i < model.outputs; ++i)
            box->addItem(QStringLiteral("CH%1").arg(i + 1));
    }
    m_nKind = 0;
    m_radioIn.setChecked(true);
    m_nInSource = m_nOutSource = 0;
    m_nInTarget = m_nOutTarget = 1;
    m_comboInSource.setCurrentIndex(m_nInSource);
    m_comboInTarget.setCurrentIndex(m_nInTarget);
    m_comboOutSource.setCurrentIndex(m_nOutSource);
    m_comboOutTarget.setCurrentIndex(m_nOutTarget);
    return true;
}

void CCopyDlg::OnOK()
{
    const bool output = m_nKind == 1;
    const int source = output ? m_nOutSource : m_nInSource;
    const int target = output ? m_nOutTarget : m_nInTarget;
    if (source != target)
        m_host.CopyChannel(source, target, output);
    EndDialog(Wm::IDOK);
}
