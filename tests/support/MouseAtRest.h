#pragma once
// Puts the mouse back at rest before every test of a widget test program.
// QTest and Qt keep the pointer for the whole process: the buttons QTest
// thinks are held, the last position Qt saw (a move to it again is no move,
// so no hover), the offscreen platform's cursor (QTest's moves without a
// button go through it and are dropped when it is already there), and the
// time and place of the last press (a first click could pair with it into a
// double click). Left as one test ends, they decide what the next one sees.

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

class MouseAtRest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { Reset(); }

    static void Reset()
    {
        // Off every screen, so under no window a test shows.
        const QPoint rest(-100, -100);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        // The window system's view: released buttons, then the pointer
        // moved, to no window.
        Qt::MouseButtons held = QGuiApplication::mouseButtons();
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (!held.testFlag(b))
                continue;
            held.setFlag(b, false);
            qt_handleMouseEvent(nullptr, rest, rest, held, b, QEvent::MouseButtonRelease, Qt::NoModifier,
                                ++QTest::lastMouseTimestamp);
        }
        qt_handleMouseEvent(nullptr, rest, rest, Qt::NoButton, Qt::NoButton, QEvent::MouseMove, Qt::NoModifier,
                            ++QTest::lastMouseTimestamp);
        // The platform's cursor, and what QTest thinks is held.
        QCursor::setPos(rest);
        QTestPrivate::qtestMouseButtons = Qt::NoButton;
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
};
