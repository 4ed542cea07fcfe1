/*
 * Keeps one integer position and converts it to and from the thumb centre's y. Program calls and
 * drags meet in ApplyPos, which clamps and repaints; only user input posts notices to the owner.
 * The track length comes from the channel and thumb bitmaps and the margins, so these must be set
 * before pixels and positions correspond. The range belongs before the position, because clamping
 * uses the range in force at that moment.
 */
#include "controls/BitmapSlider.h"

#include "controls/BitmapStore.h"
#include "controls/Notice.h"

#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>

CBitmapSlider::CBitmapSlider(QWidget* parent, int id) : QWidget(parent), CControlId(id)
{
    setFocusPolicy(Qt::ClickFocus);
    // Qt no longer clears the background before painting, so paintEvent fills it when there is no
    // channel bitmap.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPixmap CBitmapSlider::LoadBitmap(int id, bool transparent, const QColor& colour, int pixelX, int pixelY)
{
    QPixmap pm = BitmapStore::Load(id);
    if (pm.isNull() || !transparent)
        return pm;
    const QColor key = colour.isValid() ? colour : pm.toImage().pixelColor(pixelX, pixelY);
    // Setting the mask detaches this copy, so the pixmap cached in BitmapStore stays unmasked.
    pm.setMask(pm.createMaskFromColor(key, Qt::MaskInColor));
    return pm;
}

bool CBitmapSlider::SetBitmap(QPixmap& bitmap, bool& loaded, int id, bool transparent, const QColor& colour,
                              int pixelX, int pixelY)
{
    // The previous bitmap goes first, whether or not the new one loads.
    bitmap = QPixmap();
    loaded = false;
    // Number 0 succeeds with nothing loaded, which is why the callers test the loaded flag after
    // the result.
    if (id == 0)
        return true;
    bitmap = LoadBitmap(id, transparent, colour, pixelX, pixelY);
    loaded = !bitmap.isNull();
    return loaded;
}

bool CBitmapSlider::SetBitmapChannel(int id, int, bool transparent, const QColor& transparentColour, int pixelX,
                                     int pixelY)
{
    if (!SetBitmap(m_bmChannel, m_bChannelLoaded, id, transparent, transparentColour, pixelX, pixelY))
        return false;
    if (!m_bChannelLoaded)
        return true;
    m_nWidth = m_bmChannel.width();
    m_nHeight = m_bmChannel.height();
    resize(m_nWidth, m_nHeight);
    return true;
}

bool CBitmapSlider::SetBitmapThumb(int id, int, bool transparent, const QColor& transparentColour, int pixelX,
                                   int pixelY)
{
    if (!SetBitmap(m_bmThumb, m_bThumbLoaded, id, transparent, transparentColour, pixelX, pixelY))
        return false;
    if (!m_bThumbLoaded)
        return true;
    m_nThumbWidth = m_bmThumb.width();
    m_nThumbHeight = m_bmThumb.height();
    // Without a channel bitmap, the widget's current size serves as the channel's.
    if (!m_bChannelLoaded) {
        m_nWidth = width();
        m_nHeight = height();
    }
    return true;
}

void CBitmapSlider::SetMargin(int left, int top, int right, int bottom)
{
    m_nMarginLeft = left;
    m_nMarginTop = top;
    m_nMarginRight = right;
    m_nMarginBottom = bottom;
}

void CBitmapSlider::SetRange(int minimum, int maximum, bool redraw)
{
    m_nMin = minimum;
    m_nMax = maximum;
    // Frequency steps count down from the maximum, so a remembered frequency no longer fits once
    // the range changes.
    m_exactFreq.Forget();
    if (redraw)
        update();
}

void CBitmapSlider::ApplyPos(int pos)
{
    m_nPos = std::max(std::min(pos, m_nMax), m_nMin);
    update();
}

void CBitmapSlider::SetPos(int pos)
{
    m_exactFreq.Forget();
    ApplyPos(pos);
}

void CBitmapSlider::SetFreqPos(int hz)
{
    ApplyPos(m_nMax - FreqScale::FreqToStep(hz));
    // Several frequencies can share a step, so the exact one is stored with the position, taken
    // after clamping.
    m_exactFreq.Set(hz, m_nPos);
}

int CBitmapSlider::GetFreqPos() const
{
    return m_exactFreq.Get(m_nPos, FreqScale::StepToFreq(m_nMax - m_nPos));
}

void CBitmapSlider::Enable(bool enable)
{
    update();
    setEnabled(enable);
}

int CBitmapSlider::Pos2Pixel(int pos) const
{
    // With a 130 pixel channel, a 12 pixel thumb, no margins and range 0 to 100, the track is 118;
    // position 50 gives 6 + 59 = 65. The product is formed in 64 bits so that a wide range does
    // not overflow it.
    const int span = m_nMax - m_nMin;
    // An empty range keeps the thumb at the top.
    const long long offset = span == 0 ? 0 : static_cast<long long>(Track()) * (pos - m_nMin) / span;
    return m_nMarginTop + m_nThumbHeight / 2 + static_cast<int>(offset);
}

int CBitmapSlider::Pixel2Pos(int pixel) const
{
    const int track = Track();
    if (track <= 0) // a thumb as tall as the channel has nowhere to go
        return m_nMin;
    const double along = static_cast<double>(pixel - m_nMarginTop - m_nThumbHeight / 2) / track;
    // The cast drops the fraction, so a round trip can lose a step: in the same layout position 1
    // lies at y 7, which reads back as 0.
    return static_cast<int>(m_nMin + along * (m_nMax - m_nMin));
}

void CBitmapSlider::PostMoving()
{
    // The ID and position are captured now, so the owner gets the values of this moment even if
    // the thumb moves before delivery.
    PostNotice(this, [this, id = GetDlgCtrlID(), pos = m_nPos] { emit BitmapSliderMoving(id, pos); });
}

void CBitmapSlider::PostMoved()
{
    PostNotice(this, [this, id = GetDlgCtrlID(), pos = m_nPos] { emit BitmapSliderMoved(id, pos); });
}

void CBitmapSlider::DragTo(int y)
{
    y -= m_nGrabOffset;
    y = std::min(y, m_nHeight - m_nMarginBottom - m_nThumbHeight / 2);
    y = std::max(y, m_nMarginTop + m_nThumbHeight / 2);
    // Comparing pixels rather than positions keeps a press without movement from shifting the
    // value through rounding, and from posting a notice.
    if (y != Pos2Pixel(m_nPos)) {
        ApplyPos(Pixel2Pos(y));
        PostMoving();
    }
}

void CBitmapSlider::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    setFocus(Qt::MouseFocusReason);
    m_bDragging = true;
    const int y = e->position().toPoint().y();
    const int centre = Pos2Pixel(m_nPos);
    // On the thumb it is dragged from where it was caught; elsewhere its
    // centre jumps to the pointer.
    m_nGrabOffset = std::abs(y - centre) <= m_nThumbHeight / 2 ? y - centre : 0;
    // With the centre at 65 and a 12 pixel thumb, a press at 69 stores offset 4 and moves nothing;
    // a press at 100 stores 0 and jumps there.
    DragTo(y);
    update();
}

void CBitmapSlider::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bDragging)
        DragTo(e->position().toPoint().y());
}

void CBitmapSlider::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_bDragging)
        return QWidget::mouseReleaseEvent(e);
    m_bDragging = false;
    update();
    // The flag silences only this notice; those sent during the drag and by keys go out
    // regardless.
    if (m_bNotify)
        PostMoved();
}

void CBitmapSlider::keyPressEvent(QKeyEvent* e)
{
    if (!IsNavigationKey(e->key()))
        return QWidget::keyPressEvent(e);
    // The keys do not move the thumb; they re-send its position.
    PostMoved();
    e->accept();
}

void CBitmapSlider::focusInEvent(QFocusEvent* e)
{
    m_bFocused = true;
    update();
    QWidget::focusInEvent(e);
}

void CBitmapSlider::focusOutEvent(QFocusEvent* e)
{
    m_bFocused = false;
    update();
    QWidget::focusOutEvent(e);
}

void CBitmapSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_bChannelLoaded)
        p.drawPixmap(0, 0, m_bmChannel);
    else
        p.fillRect(rect(), palette().window());
    // Pos2Pixel gives the centre, so half the height comes off again to reach the thumb's top
    // edge.
    if (m_bThumbLoaded)
        p.drawPixmap(m_nMarginLeft, Pos2Pixel(m_nPos) - m_nThumbHeight / 2, m_bmThumb);
    if (m_bFocused) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}
