#pragma once
// Off-screen painting for one paint: draw through Dc() in the target's
// coordinates; the result is copied to the target when this goes away. On a
// printer it paints the target directly.

#include <QPainter>
#include <QPixmap>
#include <QRect>

class CMyMemDC {
public:
    CMyMemDC(QPainter& target, const QRect& area);
    ~CMyMemDC();
    CMyMemDC(const CMyMemDC&) = delete;
    CMyMemDC& operator=(const CMyMemDC&) = delete;

    QPainter& Dc() { return m_bMemDC ? m_memPainter : m_target; }

private:
    QPainter& m_target;
    QRect m_rect;
    bool m_bMemDC;
    QPixmap m_bitmap;
    QPainter m_memPainter;
};
