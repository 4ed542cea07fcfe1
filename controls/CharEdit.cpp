#include "controls/CharEdit.h"

#include <QValidator>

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
