#include "controls/CharEdit.h"

#include <QValidator>

namespace {

// Every change of the text passes through the validator, so it is the one
// place that sees typed keys, input-method text, pastes and drops alike. It
// drops the characters outside printable ASCII and keeps the rest.
class CSingleByteValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        QString kept;
        kept.reserve(input.size());
        int newPos = pos;
        for (int i = 0; i < input.size(); ++i) {
            if (CCharEdit::IsSingleByte(input[i]))
                kept += input[i];
            else if (i < pos)
                --newPos;
        }
        input = kept;
        pos = newPos;
        return Acceptable;
    }
};

}  // namespace

CCharEdit::CCharEdit(QWidget* parent, int id) : QLineEdit(parent), CControlId(id)
{
    setValidator(new CSingleByteValidator(this));
}
