/*
 * Shows a blinking message for as long as the host reports that it is waiting. OnInitDialog starts
 * the timer, each blink tick asks the host and either swaps the colour or ends the dialog, and
 * done stops the timer whichever way the run ends.
 */
#include "dialogs/DisplayDlg.h"

#include "dialogs/TransferHost.h"
#include "frame/CommandIds.h"

#include <QKeyEvent>

namespace {
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
// The usual light face of a dialog: navy and red both read well on it, where
// the navy phase all but vanished on the dark theme.
const QColor kFace(240, 240, 240);
}  // namespace

CDisplayDlg::CDisplayDlg(const CTransferHost& host)
    : CDialog(104), m_host(host), m_static(nullptr, 1187), m_timers(this, [this](int id) { OnTimer(id); })
{
    QPalette face = palette();
    face.setColor(QPalette::Window, kFace);
    setPalette(face);
    setAutoFillBackground(true);
    m_static.SetBackgroundColor(kFace);
}

void CDisplayDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Control(1187, m_static);
}

bool CDisplayDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_strText = QStringLiteral("transmitting Data");
    m_bBlink = true;
    m_crText = kNavy;
    m_static.SetTextAndStyle(m_strText, 20, m_crText, CFontStatic::FS_BOLD | CFontStatic::FS_CENTER);
    m_timers.SetTimer(kTimerBlink, kBlinkMs);
    return true;
}

void CDisplayDlg::OnTimer(int id)
{
    if (id != kTimerBlink)
        return;
    if (m_host.IsWaiting()) {
        // The text starts navy, so the first waiting tick turns it red, and a full cycle takes two
        // ticks, 400 ms.
        m_bBlink = !m_bBlink;
        SetTextColor(m_bBlink ? kNavy : kRed);
    } else {
        EndDialog(Wm::IDOK);
    }
}

void CDisplayDlg::done(int result)
{
    // The timer belongs to one run.
    m_timers.KillTimer(kTimerBlink);
    CDialog::done(result);
}

bool CDisplayDlg::PreTranslateMessage(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Return and Escape would otherwise reach the dialog's usual key handling, which accepts or
    // cancels; returning true swallows them.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        setFocus();
        return true;
    }
    return false;
}

void CDisplayDlg::SetTextColor(const QColor& c)
{
    m_crText = c;
    m_static.SetTextColor(c);
}
