#include "dialogs/CHSetupDlg.h"

#include "dialogs/DeviceEditHost.h"
#include "model/AudioData.h"
#include "model/ModelValues.h"

#include <QKeyEvent>

CCHSetupDlg::CCHSetupDlg(CDeviceEditHost& host, CAudio_Data& data, QWidget* parent)
    : CDialog(103, parent), m_host(host), m_data(data)
{
    for (CCharEdit& e : m_editIn)
        e.installEventFilter(this);
    for (CCharEdit& e : m_editOut)
        e.installEventFilter(this);
}

CCHSetupDlg::~CCHSetupDlg()
{
    // The edits go before the dialog does; a focused one loses the focus as
    // it goes, and that must not reach a dialog half taken apart.
    for (CCharEdit& e : m_editIn)
        e.removeEventFilter(this);
    for (CCharEdit& e : m_editOut)
        e.removeEventFilter(this);
}

void CCHSetupDlg::DoDataExchange(CDataExchange& dx)
{
    for (int i = 0; i < kInputs; ++i) {
        dx.Control(IDC_IN_NAME + i, m_editIn[i]);
        dx.Control(IDC_IN_LABEL + i, m_labelIn[i]);
    }
    for (int i = 0; i < kOutputs; ++i) {
        dx.Control(IDC_OUT_NAME + i, m_editOut[i]);
        dx.Control(IDC_OUT_LABEL + i, m_labelOut[i]);
    }
}

bool CCHSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (CCharEdit& e : m_editIn)
        e.SetLimitText(kNameLength);
    for (CCharEdit& e : m_editOut)
        e.SetLimitText(kNameLength);
    m_nModel = m_data.GetModel();
    ShowChannelNames();
    return true;
}

void CCHSetupDlg::ShowChannelNames()
{
    for (int i = 0; i < kInputs; ++i)
        m_editIn[i].setText(QString::fromLatin1(m_data.GetInData(i)->GetName()));
    for (int i = 0; i < kOutputs; ++i)
        m_editOut[i].setText(QString::fromLatin1(m_data.GetOutData(i)->GetName()));
    // The channels the model lacks are hidden with their labels.
    const CModelValues& model = GetModelValues(m_nModel);
    for (int i = 0; i < kInputs; ++i) {
        m_editIn[i].setVisible(i < model.inputs);
        m_labelIn[i].setVisible(i < model.inputs);
    }
    for (int i = 0; i < kOutputs; ++i) {
        m_editOut[i].setVisible(i < model.outputs);
        m_labelOut[i].setVisible(i < model.outputs);
    }
}

bool CCHSetupDlg::TakeName(CCharEdit& edit, CAudio_Channel& channel)
{
    if (!edit.isModified())
        return false;
    // Stored once: a later focus loss without typing stores nothing again.
    edit.setModified(false);
    channel.SetName(edit.text().toLatin1().toStdString());
    return true;
}

void CCHSetupDlg::ApplyInName(int input)
{
    if (TakeName(m_editIn[input], *m_data.GetInData(input)))
        m_host.UpdateInputName(input);
}

void CCHSetupDlg::ApplyOutName(int output)
{
    if (TakeName(m_editOut[output], *m_data.GetOutData(output)))
        m_host.UpdateOutputName(output);
}

void CCHSetupDlg::ApplyModifiedNames()
{
    for (int i = 0; i < kInputs; ++i)
        ApplyInName(i);
    for (int i = 0; i < kOutputs; ++i)
        ApplyOutName(i);
}

bool CCHSetupDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        for (int i = 0; i < kInputs; ++i)
            if (watched == &m_editIn[i])
                ApplyInName(i);
        for (int i = 0; i < kOutputs; ++i)
            if (watched == &m_editOut[i])
                ApplyOutName(i);
    }
    return CDialog::eventFilter(watched, e);
}

bool CCHSetupDlg::PreTranslateMessage(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
        return false;
    // The edit loses the focus, which stores its name; the key goes no
    // further, so it closes nothing.
    setFocus(Qt::OtherFocusReason);
    return true;
}

void CCHSetupDlg::OnCancel()
{
    // The close box: a name still being typed is stored first.
    ApplyModifiedNames();
    CDialog::OnCancel();
}
