#pragma once
// Keeps a top-level window inside the free area of its screen. A window keeps
// the size and place it asks for wherever they fit; where they do not, it is
// moved inside, and where it is larger than the area it is cut to it, its
// content then scrolling. Where everything fits nothing changes.
//
// Its window calls Showing() as it is about to be shown, so that a window
// shown for the first time is placed before it exists on the screen; it is
// fitted once more when the window manager has framed it (before that, the
// frame is taken from another window that has one).

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

class CScreenFit : public QObject {
    Q_OBJECT
public:
    // wanted: the client size the window asks for (its whole content);
    // shrink: makes the window that much smaller, its content scrolling.
    CScreenFit(QWidget& window, std::function<QSize()> wanted, std::function<void(const QSize&)> shrink);

    // The rule, on frame geometries: wanted where it lies inside area; else
    // moved inside; a side longer than the area is cut to it and scrolls, and
    // its scroll bar (scrollBar pixels across) is added to the other side, so
    // that side still shows whole where there is room.
    static QRect FitFrame(const QRect& wanted, const QRect& area, int scrollBar);

    // The window is about to be shown: fits it into its screen.
    void Showing();
    // Fits the window into area now.
    void FitInto(const QRect& area);
    // The available area of the screen the window lies on.
    QRect AvailableArea() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins FrameMargins() const;

    bool Framed() const;

    QWidget& m_window;
    std::function<QSize()> m_wanted;
    std::function<void(const QSize&)> m_shrink;
    QMargins m_usedMargins;
    bool m_bFramePending = false;
};
