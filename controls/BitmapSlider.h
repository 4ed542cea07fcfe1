#pragma once
// The bitmap fader of the forms and the settings dialogs: a channel bitmap
// with a thumb bitmap over it, laid out vertically with the minimum at the
// top. The user drags the thumb or clicks the channel to jump; the fader tells
// its owner while dragged and at the end, and on the navigation keys.
// Owners show larger values higher up: they pass maximum - value to SetPos
// and read maximum - position back.

#include "controls/ControlId.h"
#include "controls/FreqScale.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class CBitmapSlider : public QWidget, public CControlId {
    Q_OBJECT
public:
    explicit CBitmapSlider(QWidget* parent = nullptr, int id = 0);

    // Loads the channel bitmap by resource number and resizes the fader to
    // it; 0 forgets it. A transparent bitmap leaves the pixels of its
    // transparent colour unpainted: the colour given, or with an invalid
    // colour the bitmap's own at (pixelX, pixelY). There is no second
    // ("active") bitmap: secondId must be 0. False if the number has no
    // bitmap (the previous one is already gone).
    bool SetBitmapChannel(int id, int secondId = 0, bool transparent = false, const QColor& transparentColour = {},
                          int pixelX = 0, int pixelY = 0);
    // The same for the thumb, which must not be larger than the channel.
    bool SetBitmapThumb(int id, int secondId = 0, bool transparent = false, const QColor& transparentColour = {},
                        int pixelX = 0, int pixelY = 0);
    void SetMargin(int left, int top, int right, int bottom);
    // Every owner passes true; only the vertical layout is built.
    void SetVertical(bool vertical) { m_bVertical = vertical; }
    // The position is not re-clamped.
    void SetRange(int minimum, int maximum, bool redraw = false);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    // Clamped to the range.
    void SetPos(int pos);
    int GetPos() const { return m_nPos; }
    // Frequency mode, on the scale of FreqScale: position = maximum - step.
    void SetFreqPos(int hz);
    int GetFreqPos() const;
    // Whether the end of a drag is told (BitmapSliderMoved).
    void SetNotify(bool notify) { m_bNotify = notify; }
    void Enable(bool enable);

    // The thumb centre's y for a position, and back.
    int Pos2Pixel(int pos) const;
    int Pixel2Pos(int pixel) const;
    bool IsDragging() const { return m_bDragging; }

signals:
    // Posted (queued), with this control's ID and the position.
    void BitmapSliderMoving(int id, int pos); // while dragged
    void BitmapSliderMoved(int id, int pos);  // drag ended, or a navigation key

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    static QPixmap LoadBitmap(int id, bool transparent, const QColor& colour, int pixelX, int pixelY);
    static bool SetBitmap(QPixmap& bitmap, bool& loaded, int id, bool transparent, const QColor& colour, int pixelX,
                          int pixelY);
    void ApplyPos(int pos);
    void DragTo(int y);
    void PostMoving();
    void PostMoved();
    int Track() const { return m_nHeight - m_nMarginTop - m_nMarginBottom - m_nThumbHeight; }

    int m_nMax = 100;
    int m_nMin = 0;
    int m_nPos = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nThumbWidth = 0;
    int m_nThumbHeight = 0;
    int m_nMarginLeft = 0;
    int m_nMarginRight = 0;
    int m_nMarginTop = 0;
    int m_nMarginBottom = 0;
    int m_nGrabOffset = 0;
    bool m_bNotify = true;
    bool m_bVertical = false;
    bool m_bChannelLoaded = false;
    bool m_bThumbLoaded = false;
    bool m_bDragging = false;
    bool m_bFocused = false;
    QPixmap m_bmChannel;
    QPixmap m_bmThumb;
    CExactFreq m_exactFreq;
};
