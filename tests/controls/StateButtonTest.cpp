/*
 * Checks a two-state push button that flips its own state on a click and paints itself raised or
 * sunken to match. Panel places one 80 by 24 button in a shown parent, clicks its middle and grabs
 * its face for the pixel checks. State 0 is the sunken look and a non-zero state the raised one,
 * which is also how a new button starts.
 */
#include "controls/StateButton.h"

#include <QImage>
#include <QTest>

#include "PixelProbe.h"

#include <gtest/gtest.h>

namespace {

struct Panel {
    QWidget parent;
    CStateButton* button = new CStateButton(&parent, 1001);
    Panel()
    {
        parent.resize(120, 40);
        button->setGeometry(10, 10, 80, 24);
        parent.show();
    }
    QImage Face() { return button->grab().toImage(); }
    void Click() { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(40, 12)); }
};

}  // namespace

TEST(StateButton, ClickFlipsTheStateBeforeTheOwnerHears)
{
    Panel p;
    std::vector<int> seen, commands;
    QObject::connect(p.button, &QAbstractButton::clicked, [&] { seen.push_back(p.button->GetState()); });
    // The id and the state are packed into one number: 1001 * 10 + 0 = 10010 shows that Command
    // came with the state already flipped to 0.
    QObject::connect(p.button, &CStateButton::Command, [&](int id) { commands.push_back(id * 10 + p.button->GetState()); });
    p.Click();
    p.Click();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(commands, (std::vector<int>{10010, 10011}));

    p.button->SetState(5);
    // 5 counts as set like any non-zero state, so the flip gives 0.
    p.Click();
    EXPECT_EQ(p.button->GetState(), 0);
}

TEST(StateButton, RaisedAndSunkenFaces)
{
    Panel p;
    QImage img = p.Face();
    EXPECT_EQ(img.pixelColor(4, 4), QColor(48, 54, 68));
    EXPECT_EQ(img.pixelColor(0, 10), QColor(200, 200, 200));
    EXPECT_EQ(img.pixelColor(1, 10), QColor(240, 240, 240));
    // x 79 and y 23 are the last column and row. Raised is light on the left and dark on the right
    // and bottom; sunken swaps left and right.
    EXPECT_EQ(img.pixelColor(79, 10), QColor(60, 60, 60));
    EXPECT_EQ(img.pixelColor(40, 23), QColor(60, 60, 60));

    p.button->SetState(0);
    img = p.Face();
    EXPECT_EQ(img.pixelColor(4, 4), QColor(207, 207, 215));
    EXPECT_EQ(img.pixelColor(0, 10), QColor(60, 60, 60));
    EXPECT_EQ(img.pixelColor(1, 10), QColor(80, 80, 80));
    EXPECT_EQ(img.pixelColor(79, 10), QColor(220, 220, 220));

    // Any non-zero state paints raised.
    p.button->SetState(5);
    EXPECT_EQ(p.Face().pixelColor(4, 4), QColor(48, 54, 68));
}

TEST(StateButton, OwnerColoursAndCaptionColourPerState)
{
    Panel p;
    p.button->setText("OFF");
    // The raised colour comes first: the green shows now, the red after the click.
    p.button->SetColors(QColor(0, 141, 12), QColor(187, 47, 35));
    p.button->SetTextColors(Qt::white, Qt::white);
    auto hasColour = [](const QImage& img, QColor c) { return Probe::CountColour(img, c) > 0; };
    QImage img = p.Face();
    EXPECT_EQ(img.pixelColor(4, 4), QColor(0, 141, 12));
    EXPECT_TRUE(hasColour(img, Qt::white));
    p.Click();
    img = p.Face();
    EXPECT_EQ(img.pixelColor(4, 4), QColor(187, 47, 35));
    EXPECT_TRUE(hasColour(img, Qt::white));

    // The default sunken caption is red.
    CStateButton plain;
    plain.resize(80, 24);
    plain.setText("Program");
    plain.SetState(0);
    EXPECT_TRUE(hasColour(plain.grab().toImage(), QColor(255, 0, 0)));
}

TEST(StateButton, DisabledLooksTheSame)
{
    Panel p;
    p.button->setText("Link");
    // With a caption on the button, greyed text would break the equality as well as a changed
    // face.
    const QImage enabled = p.Face();
    p.button->setEnabled(false);
    EXPECT_EQ(p.Face(), enabled);
}
