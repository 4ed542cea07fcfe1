/*
 * Paints a two-tone frame whose top line breaks off around the title. The title's left and right
 * edges, measured with the title font, serve both as the ends of the frame lines and as the box
 * the text is drawn in, so gap and caption move together.
 */
#include "controls/SxGroupBox.h"

#include "controls/Theme.h"

#include <QPainter>

namespace {
// Height of the font a fresh device context starts with (the 16-pixel system
// font); the frame line is placed by it, not by the title font.
constexpr int kInitialFontHeight = 16;
}

CSxGroupBox::CSxGroupBox(QWidget* parent, int id)
    : QGroupBox(parent), CControlId(id), m_fontTitle(Theme::Font("Arial", 13, true))
{
}

void CSxGroupBox::SetTextColor(QColor colour, bool redraw)
{
    m_clrTitle = colour;
    if (redraw)
        update();
}

int CSxGroupBox::FrameLineY() const
{
    // 16 / 2 - 1 puts the line at y = 7, whatever the size of the title font.
    return kInitialFontHeight / 2 - 1;
}

int CSxGroupBox::TitleLeft() const
{
    const int w = QFontMetrics(m_fontTitle).horizontalAdvance(FormattedTitle());
    if (alignment() & Qt::AlignRight)
        return width() - m_nTitleIndent - w;
    if (alignment() & Qt::AlignHCenter)
        return (width() - w) / 2;
    return m_nTitleIndent;
}

int CSxGroupBox::TitleRight() const
{
    return TitleLeft() + QFontMetrics(m_fontTitle).horizontalAdvance(FormattedTitle());
}

void CSxGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int L = 0, R = width(), B = height();
    const int w = m_nLineWidth;
    const int y = FrameLineY();
    const int x1 = TitleLeft(), x2 = TitleRight();

    p.setPen(QPen(m_clrFrame1, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Runs from the title's left edge round the box to its right edge, so the gap is never drawn
    // and needs no erasing.
    const QPoint outer[] = {{x1, y}, {L, y}, {L, B - w}, {R - w, B - w}, {R - w, y}, {x2, y}};
    p.drawPolyline(outer, 6);
    p.setPen(QPen(m_clrFrame2, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPoint left[] = {{x1, y + w}, {L + w, y + w}, {L + w, B - 2 * w}};
    p.drawPolyline(left, 3);
    const QPoint bottomRight[] = {{L + w, B}, {R, B}, {R, y + w}};
    p.drawPolyline(bottomRight, 3);
    p.drawLine(R - 2 * w, y + w, x2, y + w);

    // A disabled group box shows its frame and no title.
    if (!isEnabled())
        return;
    p.setFont(m_fontTitle);
    p.setPen(m_clrTitle);
    // The box is 100 pixels high around the frame line (-43 to 57 for y = 7), so vertical centring
    // sets the title on that line.
    p.drawText(QRect(x1, y - 50, x2 - x1, 100), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
               FormattedTitle());
}
