#include "controls/TransparentStatic.h"

#include "controls/Theme.h"

#include <QPainter>

CTransparentStatic::CTransparentStatic(QWidget* parent, int id)
    : QLabel(parent), CControlId(id), m_font(Theme::FontByCellHeight("Arial", 16, true))
{
    m_font.setWeight(QFont::Black);
    // A plain static: top left, wrapping at word breaks.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setAutoFillBackground(false);
}

void CTransparentStatic::SetTextColor(QColor colour)
{
    m_crText = colour;
    update();
}

void CTransparentStatic::SetFontSize(int height)
{
    m_font = Theme::FontByCellHeight("Arial", height);
    m_font.setWeight(QFont::Light);
    repaint();
}

void CTransparentStatic::paintEvent(QPaintEvent*)
{
    // The label's own font, not one a dialog handed it.
    QPainter p(this);
    p.setFont(m_font);
    p.setPen(m_crText);
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
    p.drawText(contentsRect(), flags, text());
}
