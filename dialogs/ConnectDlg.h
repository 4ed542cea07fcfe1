#pragma once
// The connect dialog (template 146, "Connect"): the user picks a serial port
// and a device ID, or searches the line for IDs. The search probes IDs 1 to
// 250 through the form's own link from the dialog's 30 ms timer, and
// afterwards offers only the IDs that answered with the form's model code.
//
// Nothing of the search outlives it: however it ends (its last probe, the
// close box, Esc, the dialog going away, or on the tick after its port was
// lost) the link is left with no open port, no queued probe and no pointer
// to the dialog, and IDs whose probe never went out are offered again.

#include "controls/GradientProgressCtrl.h"
#include "controls/TimerSet.h"
#include "controls/TransparentStatic.h"
#include "controls/XPStyleButton.h"
#include "frame/Dialog.h"
#include "link/EnumerateSerialPorts.h"
#include "link/LinkOwner.h"

#include <QComboBox>
#include <QString>

#include <functional>
#include <vector>

class CAudio_Data;
class CCommand;
class CConnectHost;

class CConnectDlg : public CDialog, public CLinkListener {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 146;
    static constexpr int kSearchTimer = 1;
    static constexpr int kSearchPeriodMs = 30;
    // A probe is dropped on the tick after this many ticks without an answer.
    static constexpr int kProbeTicks = 3;
    static constexpr int IDC_PORT = 1381;
    static constexpr int IDC_ID = 1382;
    static constexpr int IDC_SEARCH = 1086;
    static constexpr int IDC_PROGRESS = 1450;
    // The port item when the machine has none.
    static inline const QString kNoPort = QStringLiteral("NULL");

    // Where the port list comes from: the machine's ports for the user, a
    // list of their own for tests. A lister that throws a text (a failed
    // system query) offers no port.
    using PortLister = std::function<int(std::vector<SerialPortInfo>& ports, bool ignoreBusy)>;

    // The search runs on the form's link, with probes built by the form's
    // image; port is the one to preselect.
    CConnectDlg(CConnectHost& host, CCommand& link, const CAudio_Data& image, const QString& port,
                PortLister listPorts = EnumerateSerialPorts);
    ~CConnectDlg() override;

    // The chosen port.
    QString GetPortName() const { return m_strPort; }
    int GetDeviceId() const { return m_nDeviceId; }
    bool IsSearching() const { return m_bSearching; }
    bool IsSearchTimerRunning() const { return m_timers.IsRunning(kSearchTimer); }

    void OnSearchId();
    void OnTimer(int id);
    void OnSearchDone();
    // WM_SEARCH_DONE from the link, when the answer to ID 250 arrives.
    void OnLinkNotice(unsigned message, int wParam) override;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnClose() override;
    void done(int result) override;

private:
    void FillPortList();
    void FillIdList();
    void OnPortSelChange();
    void OnIdSelChange();
    // Ends a search cut short: the port closed, the probes dropped (those
    // never sent give their IDs back), the link told, the timer stopped.
    void StopSearch();
    // What may be pressed: nothing while searching; OK needs a port and an
    // ID, the search a port.
    void UpdateControls();

    CConnectHost& m_host;
    CCommand& m_link;
    const CAudio_Data& m_image;
    PortLister m_listPorts;
    QString m_strPort;  // preselected, then the chosen one

    CTransparentStatic m_lblPort;
    CTransparentStatic m_lblId;
    QComboBox m_cboPort;
    QComboBox m_cboId;
    CXPStyleButton m_btnSearch;
    CXPStyleButton m_btnOK;
    CGradientProgressCtrl m_progress;
    CTimerSet m_timers;
    int m_nDeviceId = 0;
    bool m_bSearching = false;
};
