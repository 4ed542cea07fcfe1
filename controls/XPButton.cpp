/*
 * Draws a picture stretched over the button and, if there is one, a caption on top. The state
 * picks both the picture and the caption colour, and any nonzero value counts as on. The setters
 * ask for an immediate repaint.
 */
#include "controls/XPButton.h"

#include "controls/BitmapStore.h"
#include "controls/Theme.h"

#include <QPainter>

CXPButton::CXPButton(QWidget* parent, int id)
    : QAbstractButton(parent), CControlId(id), m_font(Theme::FontByCellHeight("Microsoft Verdana", 16))
{
    setCursor(Qt::SizeAllCursor);
    connect(this, &QAbstractButton::clicked, this, [this] { emit Command(GetDlgCtrlID()); });
}

void CXPButton::SetOffBitmap(int id)
{
    m_nOffBitmap = id;
    repaint();
}

void CXPButton::SetOnBitmap(int id)
{
    m_nOnBitmap = id;
    repaint();
}

void CXPButton::SetSpareBitmap(int id)
{
    m_nSpareBitmap = id;
    repaint();
}

void CXPButton::SetState(int state)
{
    m_nState = state;
    repaint();
}

void CXPButton::paintEvent(QPaintEvent*)
{
    if (m_nOffBitmap == 0 || m_nOnBitmap == 0 || m_nSpareBitmap == 0)
        return;
    QPainter p(this);
    const QPixmap art = BitmapStore::Load(m_nState != 0 ? m_nOnBitmap : m_nOffBitmap);
    // Stretched whole, pixel for pixel, as the colour-on-colour stretch does.
    p.drawPixmap(rect(), art.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    if (text().isEmpty())
        return;
    p.setFont(m_font);
    p.setPen(m_nState != 0 ? m_crText1 : m_crText0);
    // Five pixels stay free at each side: a button 60 wide leaves 50 for the caption, and a longer
    // one ends in an ellipsis.
    const QRect box = rect().adjusted(5, 0, -5, 0);
    p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
               p.fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
}
