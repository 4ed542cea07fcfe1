/*
 * Paints a label's text itself, from a face, size, colours and style flags that the setters store.
 * Each paint builds the font anew from those fields, so a setter needs no more than to store its
 * values and ask for a repaint. A missing face leads to the widget's default font and a single
 * queued message per label.
 */
#include "controls/FontStatic.h"

#include "controls/Theme.h"
#include "model/Message.h"

#include <QFontDatabase>
#include <QPainter>

CFontStatic::CFontStatic(QWidget* parent, int id) : QLabel(parent), CControlId(id), m_crBackground(Theme::kBackground) {}

void CFontStatic::SetFontStyle(int flags)
{
    m_bBold = m_bBold || (flags & FS_BOLD);
    m_bItalic = m_bItalic || (flags & FS_ITALIC);
    m_bUnderlined = m_bUnderlined || (flags & FS_UNDERLINED);
    m_bStrikethrough = m_bStrikethrough || (flags & FS_STRIKETHROUGH);
    m_bAntialias = m_bAntialias || (flags & FS_ANTIALIAS);
    // The alignment, unlike the styles above, is replaced by each call: centre wins over right,
    // and flags with neither bit go back to left.
    m_align = (flags & FS_CENTER) ? Align::Center : (flags & FS_RIGHT) ? Align::Right : Align::Left;
}

void CFontStatic::SetTextAndStyle(const QString& text, int size, QColor textColour, int flags)
{
    setText(text);
    m_nSize = size;
    m_crText = textColour;
    SetFontStyle(flags);
    // Paints synchronously, so it has to follow the setters above; an earlier call would draw the
    // old style.
    repaint();
}

void CFontStatic::SetTextColor(QColor colour)
{
    m_crText = colour;
    repaint();
}

void CFontStatic::SetBackgroundColor(QColor colour)
{
    m_crBackground = colour;
    update();
}

std::optional<QFont> CFontStatic::CreatePaintFont() const
{
    QFont f = Theme::FontByCellHeight(m_strFont, m_nSize, m_bBold);
    // Qt silently substitutes another family for a missing one, so absence has to be asked for
    // explicitly.
    if (!QFontDatabase::hasFamily(f.family()))
        return std::nullopt;
    f.setWeight(m_bBold ? QFont::Black : QFont::Normal);
    f.setItalic(m_bItalic);
    f.setUnderline(m_bUnderlined);
    f.setStrikeOut(m_bStrikethrough);
    f.setStyleStrategy(m_bAntialias ? QFont::PreferAntialias : QFont::PreferDefault);
    return f;
}

void CFontStatic::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_bBackground)
        p.fillRect(rect(), m_crBackground);
    std::optional<QFont> f = CreatePaintFont();
    if (!f) {
        // Fall back to the default font and say so once, after the paint: a
        // message box inside it would come back on every expose.
        f = font();
        if (!m_bFontFailureReported) {
            m_bFontFailureReported = true;
            QMetaObject::invokeMethod(
                this, [] { ShowMessage("Font could not be created!"); }, Qt::QueuedConnection);
        }
    }
    p.setFont(*f);
    p.setPen(m_crText);
    const int align = m_align == Align::Center ? Qt::AlignHCenter : m_align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    p.drawText(rect(), align | Qt::AlignTop | Qt::TextWordWrap, text());
}
