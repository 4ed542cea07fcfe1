/*
 * Turns a dialog template into child widgets of a host. Build() shapes the host, checks the
 * bindings against the template, then walks the items once: it takes the bound member or has
 * MakeStandard() make a widget, tags it with its identifier, places it, applies its styles and
 * groups the radio buttons. The walk carries two things from item to item, the preceding control
 * and the open radio group, so item order matters. GetDlgItem() and GetDlgCtrlID() later read the
 * tags back.
 */
#include "frame/TemplateLoader.h"

#include "controls/BitmapStore.h"
#include "controls/ControlId.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/Theme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>
#include <QtGlobal>

namespace TemplateLoader {

namespace {

const char kIdProperty[] = "dlgCtrlId";

QLabel* MakeText(const CDlgItemTemplate& item)
{
    auto* label = new QLabel(item.text);
    Qt::Alignment align = Qt::AlignLeft;
    if (item.HasStyle(QStringLiteral("center")))
        align = Qt::AlignHCenter;
    else if (item.HasStyle(QStringLiteral("right")))
        align = Qt::AlignRight;
    align |= item.HasStyle(QStringLiteral("centerimage")) ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(align);
    label->setWordWrap(!item.HasStyle(QStringLiteral("centerimage")));
    // Without this, QLabel would guess the format and could render a text that contains tags as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakePicture(const CDlgItemTemplate& item, bool icon)
{
    auto* label = new QLabel;
    QPixmap pm = BitmapStore::Load(item.image);
    // A null picture is left alone; a 48x24 one becomes 32x16, as the ratio is kept.
    if (icon && !pm.isNull() && pm.size() != QSize(32, 32))
        pm = pm.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(pm);
    return label;
}

// A standard control for a template control no member is bound to.
QWidget* MakeStandard(const CDlgItemTemplate& item, int templateId)
{
    const QString& c = item.cls;
    if (c == QLatin1String("button")) {
        auto* b = new QPushButton(item.text);
        b->setDefault(item.HasStyle(QStringLiteral("default")));
        return b;
    }
    if (c == QLatin1String("checkbox"))
        return new QCheckBox(item.text);
    if (c == QLatin1String("radio"))
        return new QRadioButton(item.text);
    if (c == QLatin1String("groupbox"))
        return new QGroupBox(item.text);
    if (c == QLatin1String("text"))
        return MakeText(item);
    if (c == QLatin1String("bitmap"))
        return MakePicture(item, false);
    if (c == QLatin1String("icon"))
        return MakePicture(item, true);
    if (c == QLatin1String("edit"))
        return new QLineEdit(item.text);
    if (c == QLatin1String("combobox"))
        return new QComboBox;
    if (c == QLatin1String("updown"))
        return new CNumSpin;
    // An unknown class still yields an empty widget, so Build() has something to place and tag.
    qWarning("template %d: control %d of class \"%s\" needs a bound member", templateId, item.id, qPrintable(c));
    return new QWidget;
}

// Whether a bound member is a control of the class its template entry names,
// for the classes whose style words the loader applies.
bool IsOfClass(QWidget& w, const QString& c)
{
    if (c == QLatin1String("edit"))
        return qobject_cast<QLineEdit*>(&w) != nullptr;
    if (c == QLatin1String("combobox"))
        return qobject_cast<QComboBox*>(&w) != nullptr;
    if (c == QLatin1String("updown"))
        return qobject_cast<CNumSpin*>(&w) != nullptr;
    if (c == QLatin1String("radio"))
        return qobject_cast<QRadioButton*>(&w) != nullptr;
    return true;
}

// The style words of the control's class, on a made control and a bound
// member alike. `previous` is the control before it in template order, the
// buddy an auto-buddy up-down takes.
void ApplyClassStyles(QWidget& w, const CDlgItemTemplate& item, QWidget* previous)
{
    if (auto* e = qobject_cast<QLineEdit*>(&w)) {
        if (item.HasStyle(QStringLiteral("readonly")))
            e->setReadOnly(true);
        if (item.HasStyle(QStringLiteral("password")))
            e->setEchoMode(QLineEdit::Password);
    } else if (auto* box = qobject_cast<QComboBox*>(&w)) {
        // A drop-down list offers its items only; a drop-down also takes typing.
        box->setEditable(item.HasStyle(QStringLiteral("dropdown")));
    } else if (auto* spin = qobject_cast<CNumSpin*>(&w)) {
        spin->SetAlignRight(item.HasStyle(QStringLiteral("alignright")));
        spin->SetArrowKeys(item.HasStyle(QStringLiteral("arrowkeys")));
        // With no preceding control, or one that is not a CNumEdit, the cast gives nullptr and
        // SetBuddy() gets that.
        if (item.HasStyle(QStringLiteral("autobuddy")))
            spin->SetBuddy(qobject_cast<CNumEdit*>(previous));
    }
}

void GiveText(QWidget& w, const CDlgItemTemplate& item)
{
    // An item without text leaves a bound member's own text as it is.
    if (!item.hasText)
        return;
    if (auto* box = qobject_cast<QGroupBox*>(&w))
        box->setTitle(item.text);
    else
        w.setProperty("text", item.text);
}

void SetHostShape(QWidget& host, const CDlgTemplate& tpl)
{
    host.setFont(Theme::Font(tpl.face, tpl.FontPixelHeight()));
    const QSize px = tpl.PixelSize();
    if (tpl.IsChild()) {
        // A form: its template size is the least it shows; a larger frame
        // gives it more room, a smaller one scrolls.
        host.setMinimumSize(px);
        // A 640x480 host with an 800x400 template grows to 800x480; neither side is made smaller
        // here.
        host.resize(host.size().expandedTo(px));
        return;
    }
    host.setWindowTitle(tpl.caption);
    host.setFixedSize(px);
}

}  // namespace

bool Build(QWidget& host, int id, const CDataExchange& bindings)
{
    const CDlgTemplate* tpl = CDlgTemplate::Find(id);
    if (!tpl) {
        qWarning("template %d not found", id);
        return false;
    }
    return Build(host, *tpl, bindings);
}

bool Build(QWidget& host, const CDlgTemplate& tpl, const CDataExchange& bindings)
{
    SetHostShape(host, tpl);

    bool ok = true;
    for (const auto& [id, member] : bindings.Controls()) {
        // A binding with no item fails the result but not the walk, so the other controls are
        // still built.
        if (!tpl.FindItem(id)) {
            qWarning("template %d has no control %d to bind", tpl.id, id);
            ok = false;
        }
    }

    QButtonGroup* radios = nullptr;
    QWidget* previous = nullptr;
    for (const CDlgItemTemplate& item : tpl.items) {
        QWidget* w = item.id != -1 ? bindings.Find(item.id) : nullptr;
        const bool bound = w != nullptr;
        if (bound) {
            // A member of the wrong class is still placed; only the result turns false.
            if (!IsOfClass(*w, item.cls)) {
                qWarning("template %d: control %d is a %s, its member is not", tpl.id, item.id, qPrintable(item.cls));
                ok = false;
            }
            w->setParent(&host);
            GiveText(*w, item);
        } else {
            w = MakeStandard(item, tpl.id);
            w->setParent(&host);
        }
        w->setProperty(kIdProperty, item.id);
        // Controls whose notices carry their identifier take the template's.
        if (auto* cid = dynamic_cast<CControlId*>(w))
            cid->SetDlgCtrlID(item.id);
        if (item.id != -1)
            w->setObjectName(QStringLiteral("id%1").arg(item.id));

        QRect r = tpl.MapDialogRect(item.rect);
        // An unbound item is surely the QLabel from MakePicture(), which the static_cast relies
        // on; a bound member may be another kind of widget.
        if (!bound && (item.cls == QLatin1String("bitmap") || item.cls == QLatin1String("icon"))) {
            // Picture statics take the size of their picture.
            const QPixmap pm = static_cast<QLabel*>(w)->pixmap();
            if (!pm.isNull())
                r.setSize(pm.size());
        }
        w->setGeometry(r);
        ApplyClassStyles(*w, item, previous);
        previous = w;

        if (item.cls == QLatin1String("radio")) {
            // Radios A (group), B, C (group), D give the groups A-B and C-D. Another control with
            // the group style closes the open group, so the next radio starts a new one even
            // without the style; a control lacking it leaves the group open.
            if (!radios || item.HasStyle(QStringLiteral("group")))
                radios = new QButtonGroup(&host);
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                radios->addButton(b);
        } else if (item.HasStyle(QStringLiteral("group"))) {
            radios = nullptr;
        }
        if (item.HasStyle(QStringLiteral("disabled")))
            w->setEnabled(false);
        // setParent() hides a widget, so in a host already on the screen a control needs its own
        // show(). In a host not yet shown the children appear with it, except those hidden
        // explicitly.
        if (item.HasStyle(QStringLiteral("hidden")))
            w->hide();
        else if (host.isVisible())
            w->show();
    }
    return ok;
}

QWidget* GetDlgItem(const QWidget& host, int id)
{
    // Items without an identifier carry -1 in the property too, so a search for it would return
    // whichever came first.
    if (id == -1)
        return nullptr;
    for (QWidget* w : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant v = w->property(kIdProperty);
        // A child the loader did not tag has no such property, and its invalid variant would
        // convert to 0 and match an id of 0.
        if (v.isValid() && v.toInt() == id)
            return w;
    }
    return nullptr;
}

int GetDlgCtrlID(const QWidget& control)
{
    return control.property(kIdProperty).toInt();
}

}  // namespace TemplateLoader
