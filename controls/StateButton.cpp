/*
 * Draws a button whose look follows one stored integer, zero for sunken and anything else for
 * raised, and flips it on each click. The flip hangs on the button's own clicked signal and is
 * followed by Command with the control ID; painting only reads the state, colours and font.
 */
#include "controls/StateButton.h"

#include "controls/Theme.h"

#include <QPainter>

CStateButton::CStateButton(QWidget* parent, int id)
    : QAbstractButton(parent), CControlId(id), m_font(Theme::FontByCellHeight("Microsoft Verdana", 16))
{
    // Connected first, so it runs before every handler the owner connects.
    connect(this, &QAbstractButton::clicked, this, &CStateButton::OnClicked);
}

void CStateButton::SetColors(QColor state1Back, QColor state0Back)
{
    m_crBack1 = state1Back;
    m_crBack0 = state0Back;
}

void CStateButton::SetTextColors(QColor state1Text, QColor state0Text)
{
    m_crText1 = state1Text;
    m_crText0 = state0Text;
}

// Emits no Command, so an owner can set the state from code without a click notice.
void CStateButton::SetState(int state)
{
    m_nState = state;
    update();
}

void CStateButton::OnClicked()
{
    // States 1 and 2 both flip to 0; only 0 flips to 1.
    m_nState = m_nState == 0 ? 1 : 0;
    update();
    emit Command(GetDlgCtrlID());
}

void CStateButton::paintEvent(QPaintEvent*)
{
    // Only the stored state decides the face: pressed, focused or disabled
    // looks the same.
    QPainter p(this);
    const int L = 0, T = 0, R = width(), B = height();
    const bool raised = m_nState != 0;
    p.fillRect(rect(), raised ? m_crBack1 : m_crBack0);
    // Order: outer top and left, inner top and left, outer bottom and right, inner bottom and
    // right. Raised has the light shades first, sunken the dark ones.
    const QColor edge[4] = {
        raised ? QColor(200, 200, 200) : QColor(60, 60, 60),
        raised ? QColor(240, 240, 240) : QColor(80, 80, 80),
        raised ? QColor(100, 100, 100) : QColor(180, 180, 180),
        raised ? QColor(60, 60, 60) : QColor(220, 220, 220),
    };
    auto line = [&p](QColor c, int x1, int y1, int x2, int y2) {
        p.setPen(c);
        p.drawLine(x1, y1, x2, y2);
    };
    line(edge[0], L, T, R, T);
    line(edge[0], L, T, L, B);
    line(edge[1], L + 1, T + 1, R, T + 1);
    line(edge[1], L + 1, T + 1, L + 1, B);
    line(edge[2], R, T, R, B);
    line(edge[2], L, B, R, B);
    line(edge[3], R - 1, T, R - 1, B);
    line(edge[3], L, B - 1, R, B - 1);

    p.setFont(m_font);
    p.setPen(raised ? m_crText1 : m_crText0);
    const QString caption = p.fontMetrics().elidedText(text(), Qt::ElideRight, width());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, caption);
}
