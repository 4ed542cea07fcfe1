#include "controls/BitmapStore.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Mute pictures, 23 x 23: a speaker, with sound waves (157) or crossed by a
// red no-entry sign (156).
QPixmap MutePicture(bool muted)
{
    QPixmap pm(23, 23);
    pm.fill(QColor(212, 208, 200));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(3, 8.5, 4, 6));
    QPolygonF cone;
    cone << QPointF(7, 8.5) << QPointF(12, 4) << QPointF(12, 19) << QPointF(7, 14.5);
    p.drawPolygon(cone);
    if (muted) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(220, 0, 0), 2.2));
        p.drawEllipse(QRectF(4, 4, 15, 15));
        p.drawLine(QPointF(6.5, 6.5), QPointF(16.5, 16.5));
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 70, 160), 1.5));
        for (int i = 0; i < 3; ++i) {
            const double r = 3.0 + 2.8 * i;
            p.drawArc(QRectF(12 - r, 11.5 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
        }
    }
    return pm;
}

// Skin faces, 70 x 20: the three looks of one symbol. The mask keeps the left
// 63 columns, so the symbol sits inside those.
struct FaceStyle {
    QColor back;
    QColor stroke;
};
const FaceStyle kNormal{{128, 128, 128}, {205, 205, 205}};
const FaceStyle kOver{{212, 212, 212}, {30, 30, 30}};
const FaceStyle kDown{{100, 112, 140}, {235, 30, 30}};

template <typename Draw>
QPixmap SkinFace(const FaceStyle& style, Draw draw)
{
    QPixmap pm(70, 20);
    pm.fill(style.back);
    QPainter p(&pm);
    p.setPen(style.back.darker(150));
    p.drawRect(0, 0, 62, 19);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(style.stroke, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    return pm;
}

// A bell-shaped peaking curve (the EQ buttons).
void DrawBell(QPainter& p)
{
    QPainterPath path;
    for (int x = 8; x <= 54; ++x) {
        const double u = (x - 31) / 8.0;
        const QPointF pt(x, 15.0 - 10.0 * std::exp(-u * u));
        if (x == 8)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.drawPath(path);
}

// Three filter slopes falling from one pass band (the channel-settings buttons).
void DrawSlopes(QPainter& p)
{
    p.drawLine(QPointF(8, 6), QPointF(28, 6));
    for (double end : {38.0, 46.0, 55.0})
        p.drawLine(QPointF(28, 6), QPointF(end, 15));
}

}  // namespace

QPixmap PaintButtonArt(int id)
{
    switch (id) {
    case 156: return MutePicture(true);
    case 157: return MutePicture(false);
    case 136: return SkinFace(kNormal, DrawBell);
    case 137: return SkinFace(kOver, DrawBell);
    case 138: return SkinFace(kDown, DrawBell);
    case 143: return SkinFace(kNormal, DrawSlopes);
    case 144: return SkinFace(kOver, DrawSlopes);
    case 145: return SkinFace(kDown, DrawSlopes);
    case 139: {
        // The skin buttons' shape: a plain 63 x 20 rectangle.
        QPixmap pm(63, 20);
        pm.fill(Qt::black);
        return pm;
    }
    default: return {};
    }
}
