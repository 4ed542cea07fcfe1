#pragma once
// Static text in a font built from a face, a size and style flags, with its
// own text and background colours (the blinking label of the transfer box).

#include "controls/ControlId.h"

#include <QColor>
#include <QLabel>

#include <optional>

class CFontStatic : public QLabel, public CControlId {
    Q_OBJECT
public:
    // Style flags of SetFontStyle and SetTextAndStyle.
    static constexpr int FS_BOLD = 0x01;
    static constexpr int FS_ITALIC = 0x02;
    static constexpr int FS_UNDERLINED = 0x04;
    static constexpr int FS_STRIKETHROUGH = 0x08;
    static constexpr int FS_ANTIALIAS = 0x10;
    static constexpr int FS_CENTER = 0x20;
    static constexpr int FS_RIGHT = 0x80;

    explicit CFontStatic(QWidget* parent = nullptr, int id = 0);

    // Turns on the styles whose bits are set (never off) and sets the alignment.
    void SetFontStyle(int flags);
    void SetTextAndStyle(const QString& text, int size, QColor textColour, int flags);
    // Stores the colour and repaints at once.
    void SetTextColor(QColor colour);
    void SetBackgroundColor(QColor colour);

protected:
    void paintEvent(QPaintEvent*) override;

    QString m_strFont = QStringLiteral("MS Sans Serif");

private:
    enum class Align { Left, Center, Right };

    // The font of the face, size and styles; none when the face is not on this machine.
    std::optional<QFont> CreatePaintFont() const;

    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bUnderlined = false;
    bool m_bStrikethrough = false;
    bool m_bAntialias = false;
    Align m_align = Align::Left;
    bool m_bBackground = true;
    QColor m_crBackground;
    QColor m_crText{0, 0, 0};
    int m_nSize = 8;
    bool m_bFontFailureReported = false;
};
