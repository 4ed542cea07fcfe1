#pragma once
// The one way a test reaches a form's inner state.
//
// Connection state without the simulated processor: a form marked connected
// queues its frames as a connected form does (nothing is sent, no port is
// open), and a transfer box's wait ends as the send service would end it once
// the batch is out. Tests that need the line itself connect through
// ConnectedFormFixture.
//
// The rest hands out the form's own members for a test to set up or inspect:
// its link (queue, port, the device's replies), the device image it edits, its
// channel dialog slots, the port and identifier it connects with, its
// transfer box and its timers.

#include "app/ModelView.h"

struct ModelViewTestHook {
    static void SetConnected(CModelView& form, bool connected) { form.m_bConnected = connected; }
    static void SetWaiting(CModelView& form, bool waiting) { form.m_bWaiting = waiting; }

    static CCommand& Link(CModelView& form) { return form.m_cmd; }
    static CAudio_Data& Image(CModelView& form) { return *form.m_pAudio; }
    static QPointer<CDialog>& Dialog(CModelView& form, int slot) { return form.m_pDlg[static_cast<std::size_t>(slot)]; }
    static const auto& Dialogs(const CModelView& form) { return form.m_pDlg; }
    static const QString& ComPort(const CModelView& form) { return form.m_strComPort; }
    static int DeviceId(const CModelView& form) { return form.m_nDeviceID; }
    static CDisplayDlg& TransferBox(CModelView& form) { return form.m_DisplayDlg; }
    static const CTimerSet& Timers(const CModelView& form) { return form.m_timers; }
};
