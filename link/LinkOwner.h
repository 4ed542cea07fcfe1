#pragma once
// Who hears from a link: the model form that owns it, and the connect dialog
// while it searches device IDs. Kept free of widgets so the link runs and is
// tested without a window.
//
// Notices are called synchronously, in the order the replies are parsed,
// except WM_METER_RECEIVED, which arrives through the event loop. A handler
// may close the link and empty its queue; any message box or dialog a notice
// leads to must be opened through a queued call, never inside the handler.

class CLinkListener {
public:
    // message: one of the link notices of model/WindowMessages.h; wParam its
    // parameter (a program slot, a system item, a match flag, or 0).
    virtual void OnLinkNotice(unsigned message, int wParam) = 0;

protected:
    ~CLinkListener() = default;
};

class CLinkOwner : public CLinkListener {
public:
    // The port failed while open (the adapter was unplugged). The link has
    // already closed it and forgotten its owner; this comes once per loss.
    virtual void OnPortLost() = 0;

protected:
    ~CLinkOwner() = default;
};
