#include "frame/DialogTemplate.h"
#include "frame/ScreenFit.h"

#include <gtest/gtest.h>

namespace {

// A frame of 4 pixels with a 26-pixel title bar, and 16-pixel scroll bars.
const QMargins kFrame(4, 30, 4, 4);
constexpr int kBar = 16;

QRect Frame(QPoint at, QSize client)
{
    return QRect(at, client.grownBy(kFrame));
}

}  // namespace

TEST(ScreenFit, WindowsKeepTheirPlaceWhereTheyFitAndAreMovedThenCutWhereNot)
{
    const QSize outData = CDlgTemplate::Find(152)->PixelSize();  // 1444 x 220
    const QSize dataView = CDlgTemplate::Find(105)->PixelSize();  // 1468 x 714
    const QSize inEq = CDlgTemplate::Find(153)->PixelSize();      // 1241 x 244
    const QRect main = Frame({0, 0}, {1050, 720});                          // the main window: 1058 x 754
    const QRect out = Frame({10, 450}, outData);                            // 1452 x 254
    // A modal dialog starts centred over the main window.
    const QRect table = Frame({529 - 1476 / 2, 377 - 748 / 2}, dataView);  // 1476 x 748 at (-209, 3)
    const QRect eq = Frame({10, 450}, inEq);                                // 1249 x 278

    const QRect fullHd(0, 0, 1920, 1080), laptop(0, 0, 1280, 800), scaled(0, 0, 1280, 720), small(0, 0, 1024, 768);
    struct Case {
        const char* what;
        QRect area, wanted, fitted;
    } cases[] = {
        {"main, 1920 x 1080", fullHd, main, main},
        {"output settings, 1920 x 1080", fullHd, out, out},
        {"table, 1920 x 1080: moved onto the screen", fullHd, table, {0, 3, 1476, 748}},
        {"EQ, 1920 x 1080", fullHd, eq, eq},

        {"main, 1280 x 800", laptop, main, main},
        // Cut across, the scroll bar's height added below.
        {"output settings, 1280 x 800", laptop, out, {0, 450, 1280, 254 + kBar}},
        {"table, 1280 x 800", laptop, table, {0, 3, 1280, 748 + kBar}},
        {"EQ, 1280 x 800", laptop, eq, eq},

        // 1920 x 1080 at a scale of 1.5.
        {"main, 1280 x 720: cut down, its scroll bar added at the side", scaled, main, {0, 0, 1058 + kBar, 720}},
        {"output settings, 1280 x 720", scaled, out, {0, 450, 1280, 254 + kBar}},
        {"table, 1280 x 720: cut both ways", scaled, table, {0, 0, 1280, 720}},
        {"EQ, 1280 x 720: moved up", scaled, eq, {10, 720 - 278, 1249, 278}},

        {"main, 1024 x 768: cut across, then no room for the bar below", small, main, {0, 0, 1024, 768}},
        {"output settings, 1024 x 768", small, out, {0, 450, 1024, 254 + kBar}},
        {"table, 1024 x 768", small, table, {0, 3, 1024, 748 + kBar}},
        {"EQ, 1024 x 768", small, eq, {0, 450, 1024, 278 + kBar}},

        // An area that does not start at the origin (a panel at the left).
        {"EQ right of a panel", QRect(48, 0, 1232, 800), eq, {48, 450, 1232, 278 + kBar}},
    };
    for (const Case& c : cases) {
        const QRect fitted = CScreenFit::FitFrame(c.wanted, c.area, kBar);
        EXPECT_EQ(fitted, c.fitted) << c.what;
        EXPECT_TRUE(c.area.contains(fitted)) << c.what;
    }
}
