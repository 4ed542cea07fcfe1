#pragma once
// The one way a test sets a form's connection state without the simulated
// processor: a form marked connected queues its frames as a connected form
// does (nothing is sent, no port is open), and a transfer box's wait ends as
// the send service would end it once the batch is out. Tests that need the
// line itself connect through ConnectedFormFixture.

#include "app/ModelView.h"

struct ModelViewTestHook {
    static void SetConnected(CModelView& form, bool connected) { form.m_bConnected = connected; }
    static void SetWaiting(CModelView& form, bool waiting) { form.m_bWaiting = waiting; }
};
