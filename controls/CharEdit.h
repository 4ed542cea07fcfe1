#pragma once
// Edit field for names and front-panel lines: what the user enters, typed,
// composed, pasted or dropped, keeps only its printable ASCII characters, so
// the device gets single-byte text. The owner sets the length limit with
// setMaxLength. Text the program sets is shown as it stands.

#include "controls/ControlId.h"

#include <QLineEdit>

class CCharEdit : public QLineEdit, public CControlId {
    Q_OBJECT
public:
    explicit CCharEdit(QWidget* parent = nullptr, int id = 0);

    // Shows the text unfiltered (a name read from a file keeps its bytes).
    // Hides QLineEdit::setText, so call it on a CCharEdit.
    void setText(const QString& text);

    static bool IsSingleByte(QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7E; }

protected:
    // A typed or composed character that would be refused is dropped before
    // the edit sees it, so it does not replace the selected text either.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    friend class CSingleByteValidator;

    QString m_strAccepted; // the text before the change being validated
    bool m_bFromProgram = false;
};
