// Fader artwork: channel bitmaps (a groove with tick marks on the dark panel)
// and thumbs (a fader cap on a magenta key colour, which the owners make
// transparent through the thumb's top-left pixel). Drawn without
// antialiasing, so the key colour stays exact.

#include "controls/BitmapStore.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor kPanel(48, 54, 68);
const QColor kKey(255, 0, 255);

// A channel w x h whose groove runs down the thumb's centre line (x = 4 +
// thumb width / 2) over the track, with a tick at each of `ticks` evenly
// spread thumb positions.
QPixmap Channel(int w, int h, int thumbW, int thumbH, int bottomMargin, int ticks)
{
    QPixmap pm(w, h);
    pm.fill(kPanel);
    QPainter p(&pm);
    const int cx = 4 + thumbW / 2;
    const int top = thumbH / 2;
    const int bottom = h - bottomMargin - thumbH / 2;
    p.fillRect(cx - 2, top - 2, 4, bottom - top + 4, QColor(16, 18, 24));
    p.setPen(QColor(110, 118, 134));
    p.drawLine(cx + 2, top - 2, cx + 2, bottom + 2);
    p.setPen(QColor(150, 158, 170));
    for (int i = 0; i < ticks; ++i) {
        const int y = top + (bottom - top) * i / (ticks - 1);
        p.drawLine(1, y, cx - 5, y);
        p.drawLine(cx + 5, y, w - 2, y);
    }
    return pm;
}

// A fader cap w x h with a grip line across its centre.
QPixmap Thumb(int w, int h)
{
    QPixmap pm(w, h);
    pm.fill(kKey);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(235, 237, 240));
    g.setColorAt(0.5, QColor(170, 175, 182));
    g.setColorAt(1.0, QColor(105, 110, 118));
    p.setPen(QColor(30, 32, 38));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, w - 1, h - 1), 2, 2);
    p.setPen(QColor(20, 20, 20));
    p.drawLine(2, h / 2 - 1, w - 3, h / 2 - 1);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(2, h / 2, w - 3, h / 2);
    return pm;
}

}  // namespace

QPixmap PaintFaderArt(int id)
{
    switch (id) {
    case 141: // gain and delay faders
        return Channel(26, 156, 18, 26, 2, 11);
    case 142:
        return Thumb(18, 26);
    case 151: // settings-dialog faders
        return Channel(22, 130, 14, 12, 1, 11);
    case 164: // slope faders: four slopes
        return Channel(22, 64, 14, 12, 1, 4);
    case 158:
        return Thumb(14, 12);
    default:
        return {};
    }
}
