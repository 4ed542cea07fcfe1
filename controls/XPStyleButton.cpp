/*
 * Paints a flat fill, a centred caption and, if asked for, a focus mark, each over the one before.
 * The selected flag picks fill and caption colour together, but a disabled button keeps its fill
 * and takes its caption colours from the palette. A click emits Command and leaves the flag alone.
 */
#include "controls/XPStyleButton.h"

#include "controls/Theme.h"

#include <QPainter>

namespace {

// The focus mark runs this far inside the face's edge.
constexpr int kFocusMarkInset = 3;

}  // namespace

CXPStyleButton::CXPStyleButton(QWidget* parent, int id)
    : QAbstractButton(parent), CControlId(id), m_font(Theme::FontByCellHeight("Arial", 16, true))
{
    // Set after the size was fitted, so the heavier weight does not change the pixel size.
    m_font.setWeight(QFont::Black);
    connect(this, &QAbstractButton::clicked, this, [this] { emit Command(GetDlgCtrlID()); });
}

void CXPStyleButton::SetColors(QColor selectedFill, QColor unselectedFill)
{
    m_crSelectedFill = selectedFill;
    m_crUnselectedFill = unselectedFill;
}

void CXPStyleButton::SetTextColors(QColor selectedText, QColor unselectedText)
{
    m_crSelectedText = selectedText;
    m_crUnselectedText = unselectedText;
    update();
}

void CXPStyleButton::SetSelected(int selected)
{
    m_nSelected = selected;
    update();
}

void CXPStyleButton::ShowFocusMark()
{
    // Further calls keep the mark made by the first.
    if (!m_pFocusMark)
        m_pFocusMark = new CFocusMark(*this);
}

void CXPStyleButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool selected = m_nSelected != 0;
    p.fillRect(rect(), selected ? m_crSelectedFill : m_crUnselectedFill);

    p.setFont(m_font);
    // Measuring and drawing must share these flags, or the caption would sit off centre.
    const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
    const QSize extent = p.fontMetrics().size(flags, text());
    // The caption's top-left is the button's centre less half the caption's
    // size, each half rounded toward zero.
    QPoint at(width() / 2 - extent.width() / 2, height() / 2 - extent.height() / 2);
    // A 41-pixel caption in a button 101 wide starts at 50 - 20 = 30, and at 31 while pressed.
    if (isDown())
        at += QPoint(1, 1);
    const QRect box(at, extent);
    if (!isEnabled()) {
        // Embossed: a light copy one pixel down-right under a grey one.
        p.setPen(palette().color(QPalette::Light));
        p.drawText(box.translated(1, 1), flags, text());
        p.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
    } else
        p.setPen(selected ? m_crSelectedText : m_crUnselectedText);
    p.drawText(box, flags, text());

    if (m_pFocusMark && m_pFocusMark->Shown())
        CFocusMark::Draw(p, rect().adjusted(kFocusMarkInset, kFocusMarkInset, -kFocusMarkInset, -kFocusMarkInset));
}
