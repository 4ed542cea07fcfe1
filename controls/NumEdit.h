#pragma once
// Single-line field for one device parameter held as an integer code: shows
// the code in its type's unit (NumType.h), reads typed text back when the
// field loses the focus, corrects out-of-limit entries with "Out of Range"
// and tells its owner through Command(id) that the value changed.

#include "controls/ControlId.h"
#include "controls/NumType.h"

#include <QColor>
#include <QLineEdit>

class CNumEdit : public QLineEdit, public CControlId {
    Q_OBJECT
public:
    // Typing is limited to this many characters once a type is set.
    static constexpr int kMaxTyped = 9;

    explicit CNumEdit(QWidget* parent = nullptr, int id = 0);

    // Owners call, once the field is placed: SetRange, then (scaled type)
    // SetOffset and SetStep, then SetType (and SetTemperature for metres and
    // feet), then SetValue whenever the model changes.
    void SetType(int type);
    void SetRange(int minimum, int maximum);
    void SetStep(double step);
    void SetOffset(double offset);
    void SetTemperature(int celsius);
    // Codes outside [minimum, maximum] are ignored, without a message.
    void SetValue(int code);
    // The code; text the user typed is first re-read quietly.
    int GetValue();
    // Set while the user has typed text that GetValue has not read yet.
    int IsModified() const { return m_nModified; }
    // Writes the code's text by the type's display rule; returns 1.
    virtual int Refresh();
    // Repaints the owner's area under the field, so a transparent field is
    // redrawn over the owner's background.
    void RedrawFrame();
    void SetTextColor(const QColor& colour);
    // An invalid QColor makes the background transparent.
    void SetBkColor(const QColor& colour);

    int GetType() const { return m_nType; }
    QColor TextColor() const { return m_crText; }
    QColor BkColor() const { return m_crBk; }

signals:
    // The value changed by an entry (WM_COMMAND with this control's ID and
    // notification 0). Sent: the owner's slot runs before the edit goes on.
    void Command(int id);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    NumFields Fields() const;
    void ApplyColours();
    void SetColours(const QColor& bk, const QColor& text);
    void ReadEntry();

    QColor m_crText;
    QColor m_crBk; // invalid: transparent
    int m_nValue = 0;
    int m_nType = NUMTYPE_DELAY_MS;
    int m_nMaximum = 0;
    int m_nMinimum = 0;
    int m_nModified = 0;
    double m_dStep = 0.0;
    double m_dOffset = 0.0;
    int m_nTemperature = 0;
};
