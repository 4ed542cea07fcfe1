#pragma once
// Helpers for looking at what a control painted.

#include <QImage>
#include <QPalette>
#include <QWidget>

namespace Probe {

// A parent that fills itself with one colour, like a dark dialog.
inline void FillWith(QWidget& w, QSize size, QColor colour)
{
    w.resize(size);
    w.setAutoFillBackground(true);
    w.setPalette(QPalette(colour));
}

// How many pixels of the area (the whole image when empty) have that colour.
inline int CountColour(const QImage& img, QColor c, QRect area = {})
{
    if (area.isNull())
        area = img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

}  // namespace Probe
