#include "controls/NumEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace {

const QColor kRestText(255, 230, 255);
const QColor kRestBk(48, 54, 68);
const QColor kEditingText(255, 83, 83);
const QColor kEditingBk(255, 255, 255);
const QColor kDisabledText(128, 128, 128);

// Limits what the user types without cutting text the owner writes (a
// release text such as "16X (160ms)" is longer; setMaxLength would cut it):
// a user's edit may not make the text longer than the limit, but may always
// shorten it. Text set by code is not a user's edit (isModified is false).
class CTypedLengthValidator : public QValidator {
public:
    CTypedLengthValidator(QLineEdit* edit, int maxLength) : QValidator(edit), m_edit(edit), m_nMax(maxLength)
    {
        // textChanged comes after the validation of a change, so this is
        // the length before the change being validated.
        m_nShown = edit->text().size();
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { m_nShown = t.size(); });
    }

    State validate(QString& input, int&) const override
    {
        if (m_edit->isModified() && input.size() > m_nMax && input.size() > m_nShown)
            return Invalid;
        return Acceptable;
    }

private:
    QLineEdit* m_edit;
    int m_nMax;
    qsizetype m_nShown = 0;
};

}  // namespace

CNumEdit::CNumEdit(QWidget* parent, int id) : QLineEdit(parent), CControlId(id), m_crText(kRestText)
{
    // Typed text counts as modified; text the control writes does not.
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_nModified = 1;
        RedrawFrame();
    });
    ApplyColours();
}

NumFields CNumEdit::Fields() const
{
    NumFields f;
    f.value = m_nValue;
    f.minimum = m_nMinimum;
    f.maximum = m_nMaximum;
    f.step = m_dStep;
    f.offset = m_dOffset;
    f.temperature = m_nTemperature;
    return f;
}

void CNumEdit::SetType(int type)
{
    m_nType = type;
    if (!validator())
        setValidator(new CTypedLengthValidator(this, kMaxTyped));
    Refresh();
}

void CNumEdit::SetRange(int minimum, int maximum)
{
    m_nMinimum = minimum;
    m_nMaximum = maximum;
}

void CNumEdit::SetStep(double step)
{
    m_dStep = step;
}

void CNumEdit::SetOffset(double offset)
{
    m_dOffset = offset;
}

void CNumEdit::SetTemperature(int celsius)
{
    m_nTemperature = celsius;
    Refresh();
}

void CNumEdit::SetValue(int code)
{
    if (code < m_nMinimum || code > m_nMaximum)
        return;
    m_nValue = code;
    Refresh();
    RedrawFrame();
}

int CNumEdit::GetValue()
{
    if (m_nModified) {
        if (std::optional<int> code = NumTypeReread(m_nType, Fields(), text().toStdString()))
            m_nValue = *code;
        m_nModified = 0;
    }
    return m_nValue;
}

int CNumEdit::Refresh()
{
    if (std::optional<std::string> t = NumTypeText(m_nType, Fields()))
        setText(QString::fromStdString(*t));
    return 1;
}

void CNumEdit::RedrawFrame()
{
    if (QWidget* p = parentWidget())
        p->update(geometry().adjusted(2, 2, -2, -2));
    update();
}

void CNumEdit::SetTextColor(const QColor& colour)
{
    m_crText = colour;
    ApplyColours();
    RedrawFrame();
}

void CNumEdit::SetBkColor(const QColor& colour)
{
    m_crBk = colour;
    ApplyColours();
    RedrawFrame();
}

void CNumEdit::SetColours(const QColor& bk, const QColor& text)
{
    m_crBk = bk;
    m_crText = text;
    ApplyColours();
}

void CNumEdit::ApplyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Base, m_crBk.isValid() ? m_crBk : QColor(Qt::transparent));
    p.setColor(QPalette::Text, m_crText);
    // A disabled field reads grey, as the platform's edits do.
    p.setColor(QPalette::Disabled, QPalette::Text, kDisabledText);
    setPalette(p);
    setAutoFillBackground(false);
}

void CNumEdit::mousePressEvent(QMouseEvent* e)
{
    SetColours(kEditingBk, kEditingText);
    QLineEdit::mousePressEvent(e);
}

void CNumEdit::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Enter starts editing here; it neither reads the text nor reaches
        // a dialog's default button.
        setFocus();
        SetColours(kEditingBk, kEditingText);
        RedrawFrame();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CNumEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A context menu opening over the field does not end the entry.
    if (e->reason() == Qt::PopupFocusReason)
        return;
    ReadEntry();
    RedrawFrame();
    SetColours(kRestBk, kRestText);
}

void CNumEdit::ReadEntry()
{
    const NumEntry e = NumTypeEntry(m_nType, Fields(), text().toStdString(), m_nModified != 0);
    if (e.clearModified)
        m_nModified = 0;
    switch (e.action) {
    case NumEntry::Action::None:
        break;
    case NumEntry::Action::Take:
        m_nValue = e.code;
        break;
    case NumEntry::Action::Store:
        m_nValue = e.code;
        Refresh();
        emit Command(GetDlgCtrlID());
        break;
    case NumEntry::Action::Restore:
        Refresh();
        break;
    }
}
