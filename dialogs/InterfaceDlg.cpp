/*
 * Edits the temperature, the backlight and two display lines of the device image and asks the host
 * to send what changed. OnInitDialog fills the lists and then loads the stored values. Each
 * handler stores first and sends second, because SendToDevice passes on only a command code and no
 * value.
 */
#include "dialogs/InterfaceDlg.h"

#include "dialogs/DeviceEditHost.h"
#include "dialogs/OkButtonLook.h"
#include "link/WireFrame.h"
#include "model/AudioData.h"
#include "model/ModelValues.h"

namespace {

const int kLabelIds[] = {1434, 1436, 1393, 1394, 1395};

}  // namespace

CInterfaceDlg::CInterfaceDlg(CDeviceEditHost& host, CAudio_Data& data, QWidget* parent)
    : CDialog(149, parent), m_host(host), m_data(data)
{
    // activated, not currentIndexChanged: only what the user picks is sent,
    // never a value the dialog shows.
    connect(&m_comboTemperature, &QComboBox::activated, this, &CInterfaceDlg::OnTemperatureChange);
    connect(&m_comboBacklight, &QComboBox::activated, this, &CInterfaceDlg::OnBacklightChange);
    connect(&m_btnOK, &QAbstractButton::clicked, this, [this] { OnOK(); });
}

void CInterfaceDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Control(IDC_BACKLIGHT, m_comboBacklight);
    dx.Control(IDC_TEMPERATURE, m_comboTemperature);
    dx.Control(IDC_TEXT6, m_editText6);
    dx.Control(IDC_TEXT7, m_editText7);
    dx.Control(IDC_OK, m_btnOK);
    for (int i = 0; i < 5; ++i)
        dx.Control(kLabelIds[i], m_labels[i]);
}

bool CInterfaceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_comboTemperature.clear();
    // One item per degree from 0 to 50, so an item's index is the temperature itself and needs no
    // conversion when loaded or stored.
    for (int t = 0; t <= kMaxTemperature; ++t)
        m_comboTemperature.addItem(QStringLiteral("%1C").arg(t));
    SetOkButtonLook(m_btnOK);

    const CModelValues& model = GetModelValues(m_data.GetModel());
    // The order fixes the stored value: index 0 keeps the light on, index 1 is the model's timer.
    m_comboBacklight.clear();
    m_comboBacklight.addItem(QStringLiteral("Keep On"));
    m_comboBacklight.addItem(QString::fromLatin1(model.backlightTimer));
    m_editText6.SetLimitText(model.frontLineWidth);
    m_editText7.SetLimitText(model.frontLineWidth);
    // Comes after the lists are filled, since an index is checked against the item count and an
    // empty list would select nothing.
    LoadValues();
    return true;
}

void CInterfaceDlg::LoadValues()
{
    // A value outside the lists (a device may report one) selects nothing.
    auto select = [](QComboBox& box, int index) {
        // An index of -1 clears a combo box's selection: a temperature of 60 leaves the list
        // blank.
        box.setCurrentIndex(index >= 0 && index < box.count() ? index : -1);
    };
    select(m_comboTemperature, m_data.GetTemperature());
    select(m_comboBacklight, m_data.GetBacklight());
    m_editText6.setText(QString::fromLatin1(m_data.GetText6()));
    m_editText7.setText(QString::fromLatin1(m_data.GetText7()));
}

void CInterfaceDlg::OnTemperatureChange(int index)
{
    if (index < 0)
        return;
    m_data.SetTemperature(index);
    SendToDevice(Wire::kCmdTemperature);
}

void CInterfaceDlg::OnBacklightChange(int index)
{
    if (index < 0)
        return;
    m_data.SetBacklight(index);
    SendToDevice(Wire::kCmdBacklight);
}

// Does not call the base class's OnOK. Both lines are stored before the one command that covers
// them is sent, even if only one was edited.
void CInterfaceDlg::OnOK()
{
    m_data.SetText6(m_editText6.text().toLatin1().toStdString());
    m_data.SetText7(m_editText7.text().toLatin1().toStdString());
    SendToDevice(Wire::kCmdText2);
}

void CInterfaceDlg::SendToDevice(int code)
{
    m_host.SendSystemSetting(code);
}
