/*
 * Shows one of four pictures, chosen by the enabled, pressed and hover states. SetSkin turns an
 * optional mask into a region that serves the window shape, the painting and the hit test alike.
 * The mouse handlers keep the hover flag that painting reads, and a press flag that holds hover
 * back while the left button is down.
 */
#include "controls/xSkinButton.h"

#include "controls/BitmapStore.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

CxSkinButton::CxSkinButton(QWidget* parent, int id) : QAbstractButton(parent), CControlId(id)
{
    // Moves are what arm the hover look, so they must arrive without a button held.
    setMouseTracking(true);
    connect(this, &QAbstractButton::clicked, this, [this] { emit Command(GetDlgCtrlID()); });
}

void CxSkinButton::SetSkin(int normal, int down, int over, int disabled, int mask)
{
    // Number 0 gives a null picture, for which DrawFace fills the button plainly.
    auto load = [](int id) { return id != 0 ? BitmapStore::Load(id) : QPixmap(); };
    m_bNormal = load(normal);
    m_bDown = load(down);
    m_bOver = load(over);
    m_bDisabled = load(disabled);
    m_bHasMask = false;
    m_hClipRgn = QRegion();
    const QPixmap pm = mask != 0 ? BitmapStore::Load(mask) : QPixmap();
    if (!pm.isNull()) {
        // Every non-white pixel of the mask is inside the button.
        m_hClipRgn = QRegion(pm.createMaskFromColor(QColor(255, 255, 255), Qt::MaskInColor));
        m_bHasMask = true;
        resize(pm.size());
        setMask(m_hClipRgn);
    }
    update();
}

void CxSkinButton::DrawFace(QPainter& p, const QPixmap& face)
{
    if (face.isNull()) {
        p.fillRect(rect(), palette().color(QPalette::Button));
        return;
    }
    // Where the mask is white the pixels behind the button stay.
    if (m_bHasMask)
        p.setClipRegion(m_hClipRgn);
    // Not scaled: a picture larger than the button is cut at its right and bottom.
    p.drawPixmap(QPoint(0, 0), face, QRect(QPoint(0, 0), size()));
    p.setClipping(false);
}

void CxSkinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect caption = rect().adjusted(2, 0, -2, 0);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    if (!isEnabled()) {
        DrawFace(p, m_bDisabled);
        p.setPen(palette().color(QPalette::Light));
        p.drawText(caption, flags, text());
        p.setPen(palette().color(QPalette::Disabled, QPalette::ButtonText));
        // The grey copy goes second, so that it covers the light one and leaves a lit edge
        // down-right.
        p.drawText(caption.translated(-1, -1), flags, text());
        return;
    }
    // The pushed look wins over hover. Without a normal picture the plain fill shows, even if
    // there is an over picture.
    if (isDown()) {
        DrawFace(p, m_bDown);
        caption.translate(1, 1);
    } else if (m_bNormal.isNull())
        DrawFace(p, m_bNormal);
    else
        DrawFace(p, m_bHovering && !m_bOver.isNull() ? m_bOver : m_bNormal);
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(caption, flags, text());
}

bool CxSkinButton::hitButton(const QPoint& pos) const
{
    // Without a mask the region is empty and would contain no point, so the base decides.
    return m_bHasMask ? m_hClipRgn.contains(pos) : QAbstractButton::hitButton(pos);
}

void CxSkinButton::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_bPressing && !m_bHovering) {
        m_bHovering = true;
        update();
    }
    // While pressed, the base keeps the pushed look following the cursor.
    QAbstractButton::mouseMoveEvent(e);
}

void CxSkinButton::leaveEvent(QEvent* e)
{
    m_bHovering = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void CxSkinButton::mousePressEvent(QMouseEvent* e)
{
    // After the release the normal picture shows until the next move sets hover again.
    if (e->button() == Qt::LeftButton)
        m_bHovering = false;
    QAbstractButton::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        m_bPressing = true;
}

void CxSkinButton::mouseReleaseEvent(QMouseEvent* e)
{
    // Cleared first, because the base call may emit clicked and run the owner's handler.
    if (e->button() == Qt::LeftButton)
        m_bPressing = false;
    QAbstractButton::mouseReleaseEvent(e);
}
