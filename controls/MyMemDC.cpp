/*
 * The constructor opens a painter on a pixmap and the destructor draws that pixmap at the area's
 * corner, both skipped for a printer.
 */
#include "controls/MyMemDC.h"

#include <QPaintDevice>

CMyMemDC::CMyMemDC(QPainter& target, const QRect& area)
    : m_target(target), m_rect(area), m_bMemDC(target.device()->devType() != QInternal::Printer)
{
    if (!m_bMemDC)
        return;
    const qreal dpr = target.device()->devicePixelRatioF();
    // A 100 by 50 area at ratio 2 takes 200 by 100 pixels.
    m_bitmap = QPixmap(area.size() * dpr);
    m_bitmap.setDevicePixelRatio(dpr);
    m_memPainter.begin(&m_bitmap);
    m_memPainter.translate(-area.topLeft());
}

CMyMemDC::~CMyMemDC()
{
    if (!m_bMemDC)
        return;
    m_memPainter.end();
    m_target.drawPixmap(m_rect.topLeft(), m_bitmap);
}
