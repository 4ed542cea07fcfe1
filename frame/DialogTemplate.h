#pragma once
// A form or dialog template as data: its font, size, caption, style words and
// controls, with positions and sizes in dialog units. Templates live as JSON
// under res/templates/ID.json (compiled in through res/Templates.qrc):
//
//   { "id": 133, "font": {"face": "Arial", "points": 10}, "size": [387, 238],
//     "style": ["child"], "caption": "",
//     "controls": [
//       {"id": 1001, "class": "button", "text": "K480", "rect": [156, 131, 67, 14]},
//       {"id": -1, "class": "bitmap", "image": 160, "rect": [229, 33, 85, 54]} ] }
//
// "rect" is x, y, width, height. "id" -1 is an unnamed static. The classes and
// style words the loader knows are listed in TemplateLoader.h.

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct CDlgItemTemplate {
    int id = -1;
    QString cls;
    QString text;
    bool hasText = false;
    QRect rect;  // dialog units
    QStringList style;
    int image = 0;  // resource number of a bitmap or icon picture

    bool HasStyle(const QString& word) const { return style.contains(word); }
};

struct CDlgTemplate {
    int id = 0;
    QString caption;
    QString face;
    int points = 0;
    QSize size;  // dialog units
    QStringList style;
    std::vector<CDlgItemTemplate> items;

    bool HasStyle(const QString& word) const { return style.contains(word); }
    bool IsChild() const { return HasStyle(QStringLiteral("child")); }
    const CDlgItemTemplate* FindItem(int id) const;

    // Base units (average character width, height) of the template's font, as
    // the classic Windows values at 96 dpi; one dialog unit is a quarter of
    // the width across and an eighth of the height down.
    QSize BaseUnits() const;
    // Pixels of a rectangle in dialog units: each edge is mapped on its own
    // and rounded, as the platform's dialog-rectangle mapping does.
    QRect MapDialogRect(const QRect& dlu) const;
    QSize PixelSize() const { return MapDialogRect(QRect(QPoint(0, 0), size)).size(); }
    // Pixel height of the template's font (points at 96 dpi).
    int FontPixelHeight() const;

    // The template of that resource number, read once from the resources;
    // nullptr when there is none or it does not parse.
    static const CDlgTemplate* Find(int id);
    // Parses one template; on failure returns nothing and says why in *error.
    static std::optional<CDlgTemplate> Parse(const QByteArray& json, QString* error = nullptr);
};
