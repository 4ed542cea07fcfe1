#pragma once
// What a channel dialog (EQ or settings) asks of its form: its slot in the
// form's table of modeless channel dialogs, leaving that slot when it goes,
// and the input source an input settings dialog changes.
//
// A channel dialog is handed its host together with the object whose
// lifetime bounds it (CChannelDlgHostRef): once that object has gone, the
// dialog has no host. The form's is a member of the form's own part, so a
// form being destroyed already reads as no host.

#include <QObject>
#include <QPointer>

class CDialog;

class CChannelDlgHost {
public:
    virtual ~CChannelDlgHost() = default;

    // The slot of each kind of dialog for one channel.
    virtual int InEQSlot(int input) const = 0;
    virtual int InDataSlot(int input) const = 0;
    virtual int OutEQSlot(int output) const = 0;
    virtual int OutDataSlot(int output) const = 0;
    // A channel dialog that has gone leaves its slot, when the slot still
    // holds it.
    virtual void ReleaseDialogSlot(int slot, const CDialog* dlg) = 0;

    // Shows the image's input source on the form; with send, also sends
    // `source` and tells the open input settings dialogs.
    virtual void ApplyInputSource(int source, bool send) = 0;
};

// A channel dialog's host for as long as `lifetime` lives; a default one is
// no host (a dialog opened on its own, as the tests do).
class CChannelDlgHostRef {
public:
    CChannelDlgHostRef() = default;
    CChannelDlgHostRef(CChannelDlgHost& host, const QObject& lifetime) : m_pHost(&host), m_pLifetime(&lifetime) {}

    // Null once the lifetime object has gone.
    CChannelDlgHost* Get() const { return m_pLifetime ? m_pHost : nullptr; }

private:
    CChannelDlgHost* m_pHost = nullptr;
    QPointer<const QObject> m_pLifetime;
};
