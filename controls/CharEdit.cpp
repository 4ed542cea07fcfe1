#include "controls/CharEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>

namespace {

// Text of a key or a composition that holds characters and would keep none of
// them: nothing for the edit to do. Control characters (backspace, return,
// tab) are keys the edit handles, so they do not count.
bool AddsNothing(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c.unicode() < 0x80)
            return false;
    return true;
}

}  // namespace

// Every change of the text passes through the validator, so it is the one
// place that sees typed keys, input-method text, pastes and drops alike. It
// drops the characters outside printable ASCII from what the change brought
// in and leaves the text that was already there alone.
class CSingleByteValidator : public QValidator {
public:
    explicit CSingleByteValidator(CCharEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int& pos) const override
    {
        if (m_edit->m_bFromProgram)
            return Acceptable;
        const QString& before = m_edit->m_strAccepted;
        // The new part lies between what the text kept at its start and end.
        qsizetype head = 0;
        while (head < input.size() && head < before.size() && input[head] == before[head])
            ++head;
        qsizetype tail = 0;
        while (tail < input.size() - head && tail < before.size() - head &&
               input[input.size() - 1 - tail] == before[before.size() - 1 - tail])
            ++tail;
        QString kept = input.left(head);
        int newPos = pos;
        for (qsizetype i = head; i < input.size() - tail; ++i) {
            if (CCharEdit::IsSingleByte(input[i]))
                kept += input[i];
            else if (i < pos)
                --newPos;
        }
        kept += input.right(tail);
        input = kept;
        pos = newPos;
        return Acceptable;
    }

private:
    CCharEdit* m_edit;
};

CCharEdit::CCharEdit(QWidget* parent, int id) : QLineEdit(parent), CControlId(id)
{
    setValidator(new CSingleByteValidator(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_strAccepted = text; });
}

void CCharEdit::setText(const QString& text)
{
    m_bFromProgram = true;
    QLineEdit::setText(text);
    m_bFromProgram = false;
}

void CCharEdit::keyPressEvent(QKeyEvent* event)
{
    if (AddsNothing(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CCharEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->preeditString().isEmpty() && event->replacementLength() == 0 && AddsNothing(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}
