#include "controls/CharEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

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
        QString added;
        int newPos = pos;
        for (qsizetype i = head; i < input.size() - tail; ++i) {
            if (CCharEdit::IsSingleByte(input[i]))
                added += input[i];
            else if (i < pos)
                --newPos;
        }
        // What was added fits into the room the limit leaves beside the kept
        // text; text already longer than the limit takes nothing more.
        const int limit = m_edit->m_nLimit;
        if (limit > 0) {
            const qsizetype room = std::max<qsizetype>(limit - head - tail, 0);
            if (added.size() > room) {
                const qsizetype cut = added.size() - room;
                added.truncate(room);
                if (newPos > head + room)
                    newPos = static_cast<int>(std::max<qsizetype>(head + room, newPos - cut));
            }
        }
        input = input.left(head) + added + input.right(tail);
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
    // A change the validator trimmed is set anew by QLineEdit, which clears
    // its modified flag; the user did change the text, so it stays modified.
    connect(this, &QLineEdit::textEdited, this, [this] { setModified(true); });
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
