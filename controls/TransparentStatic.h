#pragma once
// Label drawn in its own colour and font straight over the parent's
// background. Alignment and word wrap are the label's own (alignment(),
// wordWrap()); a new text lets the parent repaint what lay under the old one.

#include "controls/ControlId.h"

#include <QColor>
#include <QFont>
#include <QLabel>

class CTransparentStatic : public QLabel, public CControlId {
    Q_OBJECT
public:
    explicit CTransparentStatic(QWidget* parent = nullptr, int id = 0);

    void SetTextColor(QColor colour);
    // A lighter "Arial" of that height in pixels.
    void SetFontSize(int height);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_crText{255, 255, 255};
    QFont m_font;
};
