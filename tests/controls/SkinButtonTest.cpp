/*
 * Checks how a skinned push button picks its picture and reports clicks under simulated mouse
 * input. Form shows a parent window with one button, records its Command signal and compares
 * grabbed pixels with the bitmaps in BitmapStore. The cases take the button through its normal,
 * hover, pressed, dragged-out and disabled looks. A left press ends the hover look, and a release
 * outside the button sends no Command.
 */
#include "controls/BitmapStore.h"
#include "controls/xSkinButton.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// An EQ button on a form: normal 136, down 138, over 137, disabled 138, mask 139.
struct Form {
    QWidget parent;
    // The parent owns the button and deletes it. The spy is declared afterwards because it needs
    // the pointer, and it goes away before the parent does.
    CxSkinButton* button = new CxSkinButton(&parent, 1500);
    QSignalSpy clicks{button, &CxSkinButton::Command};
    Form()
    {
        parent.resize(200, 80);
        button->setGeometry(20, 20, 90, 30);
        // Pressed and disabled share picture 138, so Shows(138) alone does not tell the two apart.
        button->SetSkin(136, 138, 137, 138, 139);
        parent.show();
        // The ASSERT macros return from the function and cannot be used in a constructor, so a
        // failure here is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }
    // The face's pixel at the middle of the button against each picture.
    bool Shows(int id)
    {
        const QImage face = button->grab().toImage();
        const QImage art = BitmapStore::Load(id).toImage();
        for (QPoint at : {QPoint(31, 4), QPoint(10, 15), QPoint(1, 1)})
            if (face.pixelColor(at) != art.pixelColor(at))
                return false;
        return true;
    }
    const QPoint inside{30, 10};
    const QPoint outsideInParent{150, 60};
};

}  // namespace

TEST(SkinButton, TakesItsSizeFromTheMaskOrKeepsItsOwn)
{
    Form f;
    EXPECT_EQ(f.button->size(), QSize(63, 20));
    EXPECT_EQ(f.button->mask().boundingRect(), QRect(0, 0, 63, 20));
    EXPECT_EQ(f.button->pos(), QPoint(20, 20));

    CxSkinButton plain;
    plain.resize(90, 30);
    plain.SetSkin(136, 138, 137, 138, 0);
    EXPECT_EQ(plain.size(), QSize(90, 30));
}

TEST(SkinButton, HoverShowsTheOverFaceUntilTheMouseLeaves)
{
    Form f;
    // If the two pictures were equal, the face checks below could not tell hover from normal.
    ASSERT_NE(BitmapStore::Load(136).toImage(), BitmapStore::Load(137).toImage());
    EXPECT_TRUE(f.Shows(136));
    QTest::mouseMove(f.button, f.inside);
    QTest::mouseMove(f.button, f.inside + QPoint(2, 0));
    EXPECT_TRUE(f.button->IsHovering());
    EXPECT_TRUE(f.Shows(137));
    QTest::mouseMove(&f.parent, f.outsideInParent);
    EXPECT_FALSE(f.button->IsHovering());
    EXPECT_TRUE(f.Shows(136));
}

TEST(SkinButton, PressDraggedOutAndBackFollowsTheCursorAndReleaseOutsideGivesNoClick)
{
    Form f;
    QTest::mouseMove(f.button, f.inside);
    QTest::mousePress(f.button, Qt::LeftButton, {}, f.inside);
    EXPECT_TRUE(f.Shows(138));
    EXPECT_FALSE(f.button->IsHovering());
    QTest::mouseMove(f.button, QPoint(100, 50)); // off the button, still grabbed
    EXPECT_FALSE(f.button->isDown());
    EXPECT_TRUE(f.Shows(136));
    QTest::mouseMove(f.button, f.inside);
    EXPECT_TRUE(f.button->isDown());
    EXPECT_TRUE(f.Shows(138));
    QTest::mouseMove(f.button, QPoint(100, 50));
    QTest::mouseRelease(f.button, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(f.clicks.count(), 0);

    // A plain click afterwards proves that the signal and the spy work, so the count of 0 above
    // came from the release outside.
    QTest::mouseClick(f.button, Qt::LeftButton, {}, f.inside);
    ASSERT_EQ(f.clicks.count(), 1);
    EXPECT_EQ(f.clicks.at(0).at(0).toInt(), 1500);
}

TEST(SkinButton, DoubleClickGivesTwoClicks)
{
    Form f;
    // Through the window system, so the second press arrives as a double click.
    QTest::mouseDClick(f.parent.windowHandle(), Qt::LeftButton, {}, f.button->mapTo(&f.parent, f.inside));
    EXPECT_EQ(f.clicks.count(), 2);
}

TEST(SkinButton, DisabledShowsItsFaceOrAButtonFaceFill)
{
    Form f;
    f.button->setEnabled(false);
    EXPECT_TRUE(f.Shows(138));

    QWidget parent;
    auto* bare = new CxSkinButton(&parent);
    bare->resize(60, 20);
    bare->setText("EQ");
    bare->setEnabled(false);
    const QImage img = bare->grab().toImage();
    EXPECT_EQ(img.pixelColor(2, 2), bare->palette().color(QPalette::Button));
}

TEST(SkinButton, OnlyTheLeftButtonEndsTheHoverLook)
{
    Form f;
    QTest::mouseMove(f.button, f.inside);
    QTest::mouseMove(f.button, f.inside + QPoint(2, 0));
    QTest::mousePress(f.button, Qt::RightButton, {}, f.inside);
    EXPECT_TRUE(f.button->IsHovering());
    EXPECT_TRUE(f.Shows(137));
    QTest::mouseRelease(f.button, Qt::RightButton, {}, f.inside);
    EXPECT_EQ(f.clicks.count(), 0);
}
