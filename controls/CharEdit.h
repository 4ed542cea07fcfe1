#pragma once
// Edit field for names and front-panel lines: only printable ASCII reaches the
// text, whether typed, pasted or dropped, so the device gets single-byte text.
// The owner sets the length limit with setMaxLength.

#include "controls/ControlId.h"

#include <QLineEdit>

class CCharEdit : public QLineEdit, public CControlId {
    Q_OBJECT
public:
    explicit CCharEdit(QWidget* parent = nullptr, int id = 0);

    static bool IsSingleByte(QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; }

private:
};
