/*
 * Paints two pictures in code, a start page illustration and a program icon, and picks between
 * them by resource number. Both use the same loudspeaker driver painter, scaled by radius. Other
 * numbers yield a null pixmap, which lets the caller try elsewhere.
 */
#include "controls/BitmapStore.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A loudspeaker driver: rim, cone and dust cap.
void PaintDriver(QPainter& p, QPointF centre, double radius)
{
    // Three discs are painted back to front, so the order matters: the rim at full radius, the
    // cone at 0.78 and the cap at 0.26. For radius 38 that is 38, 29.64 and 9.88.
    QRadialGradient rim(centre, radius);
    rim.setColorAt(0.0, QColor(70, 76, 90));
    rim.setColorAt(0.85, QColor(28, 31, 38));
    rim.setColorAt(1.0, QColor(150, 160, 175));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(centre, radius, radius);
    // The centre shifted up and left makes the light seem to fall from there; beyond the
    // gradient's radius its last colour continues.
    QRadialGradient cone(centre - QPointF(radius * 0.2, radius * 0.2), radius * 0.8);
    cone.setColorAt(0.0, QColor(95, 102, 118));
    cone.setColorAt(1.0, QColor(18, 20, 26));
    p.setBrush(cone);
    p.drawEllipse(centre, radius * 0.78, radius * 0.78);
    QRadialGradient cap(centre - QPointF(radius * 0.08, radius * 0.08), radius * 0.3);
    cap.setColorAt(0.0, QColor(200, 206, 215));
    cap.setColorAt(1.0, QColor(60, 66, 78));
    p.setBrush(cap);
    p.drawEllipse(centre, radius * 0.26, radius * 0.26);
}

// Bitmap 160 of the start page: a two-way loudspeaker on the dark page.
QPixmap PaintStartPicture()
{
    QPixmap pm(200, 173);
    pm.fill(QColor(48, 54, 68));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cabinet(52, 6, 96, 161);
    QLinearGradient wood(cabinet.topLeft(), cabinet.topRight());
    wood.setColorAt(0.0, QColor(36, 39, 46));
    wood.setColorAt(0.5, QColor(58, 63, 74));
    wood.setColorAt(1.0, QColor(30, 33, 40));
    p.setPen(QPen(QColor(0, 180, 225), 2));
    p.setBrush(wood);
    p.drawRoundedRect(cabinet, 8, 8);
    PaintDriver(p, QPointF(100, 38), 17);
    PaintDriver(p, QPointF(100, 112), 38);
    // PaintDriver leaves the painter without a pen, so the text needs one set again.
    p.setPen(QColor(0, 180, 225));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(cabinet.left(), cabinet.bottom() - 14, cabinet.width(), 12), Qt::AlignCenter,
               QStringLiteral("TONVEL"));
    return pm;
}

// Icon 128: the program's icon, a driver on a blue square.
QPixmap PaintProgramIcon()
{
    QPixmap pm(32, 32);
    // A new pixmap's content is undefined; this also keeps the corners outside the rounded square
    // clear.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 120, 190));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    PaintDriver(p, QPointF(16, 16), 12);
    return pm;
}

}  // namespace

QPixmap PaintPictureArt(int id)
{
    switch (id) {
    case 128: return PaintProgramIcon();
    case 160: return PaintStartPicture();
    default: return {};
    }
}
