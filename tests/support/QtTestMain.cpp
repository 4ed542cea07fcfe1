// main() for test executables that need a QApplication (widgets, timers,
// queued calls). Runs on the offscreen platform unless told otherwise, with
// one screen of 1920 x 1200 (OffscreenScreen.json): the platform's own
// default screen is smaller than some of the program's windows, which would
// then be cut to it. Every test starts with the mouse at rest (MouseAtRest.h).
#include "support/MouseAtRest.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TONVEL_OFFSCREEN_SCREEN);
    ::testing::InitGoogleMock(&argc, argv);
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new MouseAtRest);
    return RUN_ALL_TESTS();
}
