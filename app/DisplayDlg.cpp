/*
 * Shows a blinking notice for as long as the flag behind m_pbWatch stays set. Each timer tick
 * reads the flag: while it is true the text swaps between navy and red, and once it is false the
 * dialog ends itself with IDOK.
 */
#include "app/DisplayDlg.h"

#include "app/CommandIds.h"
#include "controls/Theme.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

namespace {
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
}  // namespace

CDisplayDlg::CDisplayDlg() : CDialog(104)
{
    // The box sets no colours of its own: the standard dialog look.
    setPalette(QApplication::style()->standardPalette());
    m_timer.setInterval(kBlinkMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { OnTimer(kTimerBlink); });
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
    m_static.setText(m_strText);
    m_static.setFont(Theme::Font(QStringLiteral("Arial"), 20, true));
    m_static.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_static.setWordWrap(true);
    m_static.setAutoFillBackground(true);
    SetTextColor(kNavy);
    m_timer.start();
    return true;
}

void CDisplayDlg::OnTimer(int id)
{
    if (id != kTimerBlink)
        return;
    // A null pointer counts as a cleared flag, so the dialog then ends on its first tick.
    if (m_pbWatch && *m_pbWatch) {
        m_bBlink = !m_bBlink;
        SetTextColor(m_bBlink ? kNavy : kRed);
    } else {
        EndDialog(wm::IDOK);
    }
}

void CDisplayDlg::done(int result)
{
    // EndDialog passes through here, so no tick arrives after the dialog has ended.
    m_timer.stop();
    CDialog::done(result);
}

bool CDisplayDlg::PreTranslateMessage(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(e)->key();
    // Enter and Esc are swallowed, so neither key can end the notice while the flag is set.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        setFocus();
        return true;
    }
    return false;
}

void CDisplayDlg::SetTextColor(const QColor& c)
{
    m_crText = c;
    QPalette p = m_static.palette();
    p.setColor(QPalette::WindowText, c);
    m_static.setPalette(p);
    m_static.repaint();
}
