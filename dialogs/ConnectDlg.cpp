#include "dialogs/ConnectDlg.h"

#include "controls/Theme.h"
#include "dialogs/ConnectHost.h"
#include "dialogs/OfferedIds.h"
#include "dialogs/OkButtonLook.h"
#include "frame/CommandIds.h"
#include "link/Command.h"
#include "model/AudioData.h"
#include "model/DataDefine.h"
#include "model/WindowMessages.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kFirstId = 1;
constexpr int kLastId = DEVICE_ID_COUNT;

}  // namespace

CConnectDlg::CConnectDlg(CConnectHost& host, CCommand& link, const CAudio_Data& image, const QString& port,
                         PortLister listPorts)
    : CDialog(kTemplateId),
      m_host(host),
      m_link(link),
      m_image(image),
      m_listPorts(std::move(listPorts)),
      m_strPort(port),
      m_lblPort(nullptr, 1006),
      m_lblId(nullptr, 1083),
      m_btnSearch(nullptr, IDC_SEARCH),
      m_btnOK(nullptr, Wm::IDOK),
      m_progress(nullptr, IDC_PROGRESS),
      m_timers(this, [this](int id) { OnTimer(id); })
{
    Theme::SetDark(this);
    connect(&m_cboPort, &QComboBox::activated, this, [this] { OnPortSelChange(); });
    connect(&m_cboId, &QComboBox::activated, this, [this] { OnIdSelChange(); });
    connect(&m_btnSearch, &CXPStyleButton::clicked, this, [this] { OnSearchId(); });
}

CConnectDlg::~CConnectDlg()
{
    StopSearch();
}

void CConnectDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Control(1006, m_lblPort);
    dx.Control(IDC_PORT, m_cboPort);
    dx.Control(1083, m_lblId);
    dx.Control(IDC_ID, m_cboId);
    dx.Control(IDC_SEARCH, m_btnSearch);
    dx.Control(Wm::IDOK, m_btnOK);
    dx.Control(IDC_PROGRESS, m_progress);
}

bool CConnectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillPortList();
    FillIdList();
    m_progress.hide();
    SetOkButtonLook(m_btnSearch);
    SetOkButtonLook(m_btnOK);
    m_progress.SetRange(kFirstId, kLastId);
    m_progress.SetPos(0);
    UpdateControls();
    return true;
}

void CConnectDlg::FillPortList()
{
    std::vector<SerialPortInfo> ports;
    try {
        m_listPorts(ports, false);
    } catch (const std::string&) {
        ports.clear();  // a failed system query offers no port
    }
    m_cboPort.clear();
    QStringList names;
    for (const SerialPortInfo& p : ports)
        if (!p.strDisplayName.empty())
            names << QString::fromLocal8Bit(p.strDisplayName);
    if (names.isEmpty()) {
        m_cboPort.addItem(kNoPort);
        m_strPort = kNoPort;
        m_cboPort.setCurrentIndex(0);
        return;
    }
    names.sort();  // the list is a sorted one
    m_cboPort.addItems(names);
    if (const int remembered = m_cboPort.findText(m_strPort); !m_strPort.isEmpty() && remembered >= 0) {
        m_cboPort.setCurrentIndex(remembered);
        return;
    }
    const auto usb = std::find_if(ports.begin(), ports.end(), [](const SerialPortInfo& p) {
        return p.bUsbDevice && !p.strDisplayName.empty();
    });
    const int pick = usb != ports.end() ? m_cboPort.findText(QString::fromLocal8Bit(usb->strDisplayName)) : 0;
    m_cboPort.setCurrentIndex(std::max(pick, 0));
    m_strPort = m_cboPort.currentText();
}

void CConnectDlg::FillIdList()
{
    m_nDeviceId = FillOfferedIds(m_cboId);
}

void CConnectDlg::OnPortSelChange()
{
    m_strPort = m_cboPort.currentText();
    UpdateControls();
}

void CConnectDlg::OnIdSelChange()
{
    m_nDeviceId = m_cboId.currentText().toInt();
}

void CConnectDlg::UpdateControls()
{
    const bool port = m_strPort != kNoPort && !m_strPort.isEmpty();
    m_cboPort.setEnabled(!m_bSearching);
    m_cboId.setEnabled(!m_bSearching);
    m_btnSearch.setEnabled(!m_bSearching && port);
    // A failed search leaves no ID: OK would connect to ID 0.
    m_btnOK.setEnabled(!m_bSearching && port && m_nDeviceId != 0);
}

void CConnectDlg::OnSearchId()
{
    if (m_bSearching)
        return;
    // The port opens for the form, which hands the replies to the link.
    if (!m_link.OpenPort(m_strPort.toLocal8Bit().toStdString(), m_host.GetLinkOwner()))
        return;
    m_link.ClearQueue();
    m_link.SetSearchDlg(this);
    for (int id = kFirstId; id <= kLastId; ++id) {
        g_DeviceIdTable[id - 1] = 0;
        auto probe = m_image.MakeDeviceIdPacket(id, 1);
        probe->SetProbeId(id);
        m_link.AddRequest(std::move(probe));
    }
    m_bSearching = true;
    UpdateControls();
    m_progress.show();
    m_progress.SetRange(kFirstId, kLastId);
    m_progress.SetPos(0);
    m_timers.SetTimer(kSearchTimer, kSearchPeriodMs);
}

void CConnectDlg::OnTimer(int id)
{
    if (id != kSearchTimer || !m_bSearching)
        return;
    // The link closes the port when the adapter goes away; the form tells
    // the user. The probes left would only be written to a closed port.
    if (!m_link.IsPortOpen()) {
        OnSearchDone();
        return;
    }
    if (m_link.GetQueueCount() == 0)
        return;
    CSendData* front = m_link.GetFront();
    if (front->GetPending()) {
        // Null when the write lost the port: the next tick ends the search.
        if (const CSendData* sent = m_link.TransmitFront())
            m_progress.SetPos(sent->GetProbeId());
        return;
    }
    front->SetTicks(front->GetTicks() + 1);
    if (front->GetTicks() <= kProbeTicks)
        return;
    if (front->GetProbeId() == kLastId) {
        m_host.CloseConnection();
        OnSearchDone();
    } else {
        m_link.RemoveFront();
    }
}

void CConnectDlg::OnLinkNotice(unsigned message, int)
{
    if (message == Wm::WM_SEARCH_DONE)
        OnSearchDone();
}

void CConnectDlg::OnSearchDone()
{
    StopSearch();
    m_progress.hide();
    FillIdList();
    UpdateControls();
}

void CConnectDlg::StopSearch()
{
    m_timers.KillTimer(kSearchTimer);
    if (!m_bSearching)
        return;
    m_bSearching = false;
    m_link.ClosePort();
    // Probes that never went out leave their IDs offered, as before.
    while (const CSendData* f = m_link.GetFront()) {
        if (f->GetPending() && f->GetProbeId() >= kFirstId && f->GetProbeId() <= kLastId)
            g_DeviceIdTable[f->GetProbeId() - 1] = static_cast<std::uint16_t>(f->GetProbeId());
        m_link.RemoveFront();
    }
    m_link.SetSearchDlg(nullptr);
}

void CConnectDlg::OnClose()
{
    StopSearch();
    m_progress.hide();
    CDialog::OnClose();
}

void CConnectDlg::done(int result)
{
    // Esc, OK or the dialog's end by any other way: the search ends first.
    StopSearch();
    m_progress.hide();
    CDialog::done(result);
}
