#pragma once
// Group box drawn as an etched frame with a bold title sitting in a gap of
// its top line. The title and its alignment are the group box's own
// (title(), alignment()).

#include "controls/ControlId.h"

#include <QColor>
#include <QFont>
#include <QGroupBox>

class CSxGroupBox : public QGroupBox, public CControlId {
    Q_OBJECT
public:
    explicit CSxGroupBox(QWidget* parent = nullptr, int id = 0);

    void SetTextColor(QColor colour, bool redraw = true);

    // Where the title block lies on the top line, and that line's height.
    int TitleLeft() const;
    int TitleRight() const;
    int FrameLineY() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString FormattedTitle() const { return QStringLiteral(" %1 ").arg(title()); }

    QColor m_clrFrame1{160, 160, 160}; // shadow
    QColor m_clrFrame2{255, 255, 255}; // highlight
    int m_nLineWidth = 1;
    QColor m_clrTitle{0, 0, 0};
    QFont m_fontTitle;
    int m_nTitleIndent = 8;
};
