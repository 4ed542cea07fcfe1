#include "frame/DialogTemplate.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>

#include <memory>

// The templates are compiled into the resource library (res/); a static
// library drops a resource object nobody refers to, so the first lookup pulls
// it in.
static void InitTemplateResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(Templates);
        return true;
    }();
    (void)done;
}

namespace {

struct FontUnits {
    const char* face;
    int points;
    int cx;
    int cy;
};

// Classic base units at 96 dpi of the template fonts the program uses.
constexpr FontUnits kBaseUnits[] = {
    {"MS Sans Serif", 8, 6, 13},
    {"Arial", 10, 8, 16},
    {"Arial", 9, 7, 15},
};

// MulDiv: a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(p >= 0 ? (p + half) / c : -((-p + half) / c));
}

bool ReadInts(const QJsonValue& v, int count, int* out)
{
    const QJsonArray a = v.toArray();
    if (!v.isArray() || a.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        if (!a[i].isDouble())
            return false;
        out[i] = a[i].toInt();
    }
    return true;
}

QStringList ReadWords(const QJsonValue& v)
{
    QStringList words;
    for (const QJsonValue& w : v.toArray())
        words << w.toString();
    return words;
}

}  // namespace

const CDlgItemTemplate* CDlgTemplate::FindItem(int itemId) const
{
    for (const CDlgItemTemplate& item : items)
        if (item.id == itemId)
            return &item;
    return nullptr;
}

QSize CDlgTemplate::BaseUnits() const
{
    for (const FontUnits& u : kBaseUnits)
        if (points == u.points && face.compare(QLatin1String(u.face), Qt::CaseInsensitive) == 0)
            return {u.cx, u.cy};
    qWarning("template %d: no base units for font \"%s\" %d, using MS Sans Serif 8", id, qPrintable(face), points);
    return {6, 13};
}

QRect CDlgTemplate::MapDialogRect(const QRect& dlu) const
{
    const QSize bu = BaseUnits();
    const int left = MulDiv(dlu.x(), bu.width(), 4);
    const int top = MulDiv(dlu.y(), bu.height(), 8);
    const int right = MulDiv(dlu.x() + dlu.width(), bu.width(), 4);
    const int bottom = MulDiv(dlu.y() + dlu.height(), bu.height(), 8);
    return QRect(left, top, right - left, bottom - top);
}

int CDlgTemplate::FontPixelHeight() const
{
    return MulDiv(points, 96, 72);
}

std::optional<CDlgTemplate> CDlgTemplate::Parse(const QByteArray& json, QString* error)
{
    auto fail = [error](const QString& why) -> std::optional<CDlgTemplate> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (doc.isNull())
        return fail(pe.errorString());
    if (!doc.isObject())
        return fail(QStringLiteral("not an object"));
    const QJsonObject o = doc.object();

    CDlgTemplate t;
    if (!o.value(QLatin1String("id")).isDouble())
        return fail(QStringLiteral("no id"));
    t.id = o.value(QLatin1String("id")).toInt();
    const QJsonObject font = o.value(QLatin1String("font")).toObject();
    t.face = font.value(QLatin1String("face")).toString();
    t.points = font.value(QLatin1String("points")).toInt();
    if (t.face.isEmpty() || t.points <= 0)
        return fail(QStringLiteral("no font"));
    int size[2];
    if (!ReadInts(o.value(QLatin1String("size")), 2, size))
        return fail(QStringLiteral("no size"));
    t.size = QSize(size[0], size[1]);
    t.caption = o.value(QLatin1String("caption")).toString();
    t.style = ReadWords(o.value(QLatin1String("style")));

    for (const QJsonValue& v : o.value(QLatin1String("controls")).toArray()) {
        const QJsonObject c = v.toObject();
        CDlgItemTemplate item;
        item.id = c.value(QLatin1String("id")).toInt(-1);
        item.cls = c.value(QLatin1String("class")).toString();
        if (item.cls.isEmpty())
            return fail(QStringLiteral("control %1 has no class").arg(item.id));
        int r[4];
        if (!ReadInts(c.value(QLatin1String("rect")), 4, r))
            return fail(QStringLiteral("control %1 has no rect").arg(item.id));
        item.rect = QRect(r[0], r[1], r[2], r[3]);
        item.hasText = c.contains(QLatin1String("text"));
        item.text = c.value(QLatin1String("text")).toString();
        item.style = ReadWords(c.value(QLatin1String("style")));
        item.image = c.value(QLatin1String("image")).toInt();
        t.items.push_back(std::move(item));
    }
    return t;
}

const CDlgTemplate* CDlgTemplate::Find(int id)
{
    InitTemplateResources();
    static QHash<int, std::shared_ptr<const CDlgTemplate>> cache;
    auto it = cache.constFind(id);
    if (it != cache.constEnd())
        return it->get();
    std::shared_ptr<const CDlgTemplate> found;
    QFile f(QStringLiteral(":/templates/%1.json").arg(id));
    if (f.open(QIODevice::ReadOnly)) {
        QString why;
        if (auto t = Parse(f.readAll(), &why))
            found = std::make_shared<const CDlgTemplate>(std::move(*t));
        else
            qWarning("template %d: %s", id, qPrintable(why));
    }
    cache.insert(id, found);
    return found.get();
}
