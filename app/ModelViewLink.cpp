// The form as the owner of its link: the link's notices, one case each, and
// the loss of the port.

#include "app/ModelView.h"

#include "model/WindowMessages.h"

#include <QMetaObject>

void CModelView::OnLinkNotice(unsigned message, int wParam)
{
    // Called inside the link's reply handling: a case may close the
    // connection, but opens any message box through a queued call.
    switch (message) {
    case Wm::WM_METER_RECEIVED:
        OnMeterUpdate();
        break;
    case Wm::WM_CURPROGRAM_RECEIVED:
        OnCurrentProgramReceived();
        break;
    case Wm::WM_PROGRAM_RECEIVED:
        OnProgramReceived(wParam);
        break;
    case Wm::WM_SYSDATA_RECEIVED:
        OnSystemDataReceived(wParam);
        break;
    case Wm::WM_IDENT_RECEIVED:
        OnIdentReceived(wParam);
        break;
    case Wm::WM_DEVICETYPE_RESULT:
        OnDeviceTypeResult(wParam);
        break;
    default:
        break;
    }
}

void CModelView::OnPortLost()
{
    // The link has closed the port already. A connected form is reset now;
    // an ID search on this link ends on the connect dialog's next tick. The
    // user is told once, after the port's handler has returned, and only
    // when the port was in use for one of the two.
    const bool inUse = m_bConnected || m_cmd.GetSearchDlg();
    CloseConnection();
    if (inUse)
        QMetaObject::invokeMethod(this, &CModelView::ShowPortFailure, Qt::QueuedConnection);
}

void CModelView::OnMeterUpdate()
{
    // Levels 0 to 3 are inputs A to D and 4 to 11 outputs 1 to 8 on every
    // model; the form shows its own channels.
    constexpr int kFirstOutputMeter = 4;
    for (int i = 0; i < m_info.inputs; ++i)
        InStrip(i).m_meter.SetLevel(m_cmd.GetMeter(i));
    for (int i = 0; i < m_info.outputs; ++i)
        OutStrip(i).m_meter.SetLevel(m_cmd.GetMeter(kFirstOutputMeter + i));
}

void CModelView::ClearMeters()
{
    for (int i = 0; i < m_info.inputs; ++i)
        InStrip(i).m_meter.SetLevel(0);
    for (int i = 0; i < m_info.outputs; ++i)
        OutStrip(i).m_meter.SetLevel(0);
}
