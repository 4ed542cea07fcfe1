#pragma once
// Edit field for names and front-panel lines: what the user enters, typed,
// composed, pasted or dropped, keeps only its printable ASCII characters, so
// the device gets single-byte text. The owner sets the length limit with
// SetLimitText (or setMaxLength, which also cuts text the program sets).
// Text the program sets is shown as it stands.

#include "controls/ControlId.h"

#include <QLineEdit>

class CCharEdit : public QLineEdit, public CControlId {
    Q_OBJECT
public:
    explicit CCharEdit(QWidget* parent = nullptr, int id = 0);

    // Shows the text unfiltered (a name read from a file keeps its bytes).
    // Hides QLineEdit::setText, so call it on a CCharEdit.
    void setText(const QString& text);

    // The platform edit's limit: the user cannot make the text longer than n
    // characters (typing, pasting and dropping stop there), while a longer
    // text the program sets is kept whole. 0 takes the limit away.
    void SetLimitText(int n) { m_nLimit = n; }
    int GetLimitText() const { return m_nLimit; }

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
    int m_nLimit = 0;
};
