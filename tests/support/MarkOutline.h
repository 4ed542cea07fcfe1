#pragma once
// What a focus mark changed in a control's drawing.

#include <QColor>
#include <QImage>
#include <QRect>

namespace Probe {

// The rectangle outlined by the pixels in which `marked` differs from
// `plain`, when every one of them lies on that rectangle's edge and has the
// colour `ink`, and they cover at least a third of the edge (a dotted line);
// an empty rectangle otherwise (also when the images are the same).
inline QRect Outline(const QImage& plain, const QImage& marked, QColor ink)
{
    if (plain.size() != marked.size())
        return {};
    QRect box;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != marked.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty() || box.width() < 3 || box.height() < 3)
        return {};
    int onEdge = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (plain.pixel(x, y) == marked.pixel(x, y))
                continue;
            const bool edge = x == box.left() || x == box.right() || y == box.top() || y == box.bottom();
            if (!edge || marked.pixelColor(x, y) != ink)
                return {};
            ++onEdge;
        }
    const int perimeter = 2 * (box.width() + box.height()) - 4;
    return 3 * onEdge >= perimeter ? box : QRect();
}

}  // namespace Probe
