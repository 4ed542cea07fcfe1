/*
 * Builds the dark palette and the fonts that controls draw with. Apply and SetDark both go through
 * DarkPalette, so a colour changed there reaches the application and the single widgets alike.
 * FontByCellHeight takes the face from Font and then fits the size itself.
 */
#include "controls/Theme.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyleFactory>
#include <QWidget>

namespace Theme {

QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, kBackground);
    p.setColor(QPalette::WindowText, kText);
    // Entry fields stay black on white within the dark theme.
    p.setColor(QPalette::Base, QColor(255, 255, 255));
    p.setColor(QPalette::Text, QColor(0, 0, 0));
    p.setColor(QPalette::Button, kBackground);
    p.setColor(QPalette::ButtonText, kText);
    p.setColor(QPalette::Highlight, QColor(0, 120, 215));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    // The calls above set a role for every colour group, so the disabled greys must come after
    // them.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(160, 160, 160));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(160, 160, 160));
    return p;
}

void Apply(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(DarkPalette());
}

void SetDark(QWidget* w)
{
    w->setPalette(DarkPalette());
    w->setAutoFillBackground(true);
}

QFont Font(const QString& face, int pixelHeight, bool bold)
{
    QString family = face;
    int px = pixelHeight;
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        family = QStringLiteral("Liberation Sans");
    else if (face.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        family = QStringLiteral("Liberation Serif");
    else if (face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        family = QStringLiteral("Liberation Sans");
        // The requested height is ignored for this face.
        px = 11;
    } else if (face.compare(QLatin1String("Microsoft Verdana"), Qt::CaseInsensitive) == 0)
        // Windows has no face of that name and substitutes its swiss family,
        // Arial, which is what the button captions were laid out for.
        family = QStringLiteral("Liberation Sans");
    QFont f(family);
    // A pixel size must be positive; zero or less becomes 11.
    f.setPixelSize(px > 0 ? px : 11);
    f.setBold(bold);
    return f;
}

QFont FontByCellHeight(const QString& face, int cellHeight, bool bold)
{
    QFont f = Font(face, cellHeight, bold);
    f.setPixelSize(cellHeight > 0 ? cellHeight : f.pixelSize());
    // Steps down a pixel at a time until ascent plus descent fits. The floor of 1 ends the search
    // for a zero or negative cell height.
    while (f.pixelSize() > 1 && QFontMetrics(f).height() > cellHeight)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

}  // namespace Theme
