/*
 * Checks when a button or radio shows its focus mark by comparing pictures of the control before
 * and after the focus moves. A Dialog puts the control between two edits, Tab() moves the focus by
 * real key events and Look() takes the pictures. The plain picture has to be taken while the focus
 * is elsewhere, since later pictures are judged against it. The window must be active before any
 * key is sent, or no widget has the focus.
 */
#include "controls/ButtonRadio.h"
#include "controls/StateButton.h"
#include "controls/Theme.h"
#include "controls/XPStyleButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>

#include "PixelProbe.h"
#include "support/MarkOutline.h"

#include <gtest/gtest.h>

namespace {

// A dark dialog with an edit before and after the control under test, so that
// Tab and Shift+Tab reach the control from either side.
struct Dialog {
    // Declared before the edits because their initialisers take its address.
    QWidget window;
    QLineEdit before{&window};
    QLineEdit after{&window};
    explicit Dialog(QWidget* control = nullptr)
    {
        Probe::FillWith(window, {220, 120}, Theme::kBackground);
        before.setGeometry(0, 0, 60, 20);
        after.setGeometry(0, 100, 60, 20);
        if (control) {
            // The window owns the control from here on and deletes it, so a control passed in must
            // come from new. Adding it before Show() lets it appear along with the window.
            control->setParent(&window);
            control->setGeometry(20, 40, 120, 30);
            QWidget::setTabOrder(&before, control);
            QWidget::setTabOrder(control, &after);
        }
    }
    // A widget reports focus only while its window is active, so callers assert this result before
    // they send keys.
    bool Show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }
};

void Tab(bool back = false)
{
    // The key goes to whichever widget has the focus now, so one must have it. Shift+Tab arrives
    // in Qt as Key_Backtab with the Shift modifier, not as Key_Tab.
    QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
}

QImage Look(QWidget& w)
{
    return w.grab().toImage();
}

// One control to test and what to expect of it. make returns a new control without a parent, which
// the test hands to a Dialog.
struct Kind {
    const char* name;
    std::function<QWidget*()> make;
    bool marks;
    int clicksToKeepItsLook;  // a toggle, or a radio alone, is clicked twice to come back
};

// The dialogs' buttons and radios mark a keyboard focus; the forms' channel
// buttons and toggles draw as they always did.
const Kind kKinds[] = {
    {"dialog button",
     [] {
         auto* b = new CXPStyleButton;
         b->SetColors(QColor(6, 144, 221), QColor(6, 144, 221));
         b->SetTextColors(Qt::white, Qt::white);
         b->setText("OK");
         // The mark has to be asked for on this class: the form channel button below is also a
         // CXPStyleButton, but without this call, and is expected to stay unmarked.
         b->ShowFocusMark();
         return b;
     },
     true, 1},
    {"radio with its own label",
     [] {
         auto* r = new CButtonRadio;
         r->setText("Store Program to PC");
         r->setChecked(true);
         return r;
     },
     true, 2},
    {"radio beside a separate label",
     [] {
         auto* r = new CButtonRadio;
         r->setChecked(true);
         return r;
     },
     true, 2},
    {"form channel button",
     [] {
         auto* b = new CXPStyleButton;
         b->setText("Input A");
         return b;
     },
     false, 1},
    {"form toggle",
     [] {
         auto* b = new CStateButton;
         b->setText("Program");
         return b;
     },
     false, 2},
};

}  // namespace

TEST(FocusMark, ShownAfterTabOrShiftTabOnlyAndGoneWhenTheFocusLeaves)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        QWidget* control = kind.make();
        Dialog dlg(control);
        ASSERT_TRUE(dlg.Show());
        // Focus set by the program rather than by a key, so the test starts on the edit and one
        // Tab reaches the control.
        dlg.before.setFocus(Qt::OtherFocusReason);
        const QImage plain = Look(*control);

        Tab();
        ASSERT_TRUE(control->hasFocus());
        const QImage keyed = Look(*control);
        if (kind.marks) {
            const QRect mark = Probe::Outline(plain, keyed, Theme::kText);
            EXPECT_FALSE(mark.isEmpty());
            EXPECT_TRUE(control->rect().contains(mark));
        } else
            EXPECT_EQ(keyed, plain);

        Tab();
        ASSERT_TRUE(dlg.after.hasFocus());
        EXPECT_EQ(Look(*control), plain);
        // Coming back from the other side has to give exactly the same picture as the forward Tab
        // did.
        Tab(true);
        ASSERT_TRUE(control->hasFocus());
        EXPECT_EQ(Look(*control), keyed);

        // By the mouse, and by the program as a dialog does when it opens.
        QTest::mouseClick(&dlg.after, Qt::LeftButton);
        // The extra click undoes a change of state, so that a difference from the plain picture
        // can only come from a mark.
        for (int i = 0; i < kind.clicksToKeepItsLook; ++i)
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
        ASSERT_TRUE(control->hasFocus());
        EXPECT_EQ(Look(*control), plain);
        dlg.before.setFocus(Qt::OtherFocusReason);
        control->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(Look(*control), plain);
    }
}

TEST(FocusMark, TheButtonsMarkLiesInsideItsFaceAndTheRadiosAroundIndicatorAndLabel)
{
    auto* button = new CXPStyleButton;
    button->setText("Search ID");
    button->ShowFocusMark();
    auto* radio = new CButtonRadio;
    radio->setText("Recall program from Device");
    Dialog dlg;
    for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(radio)})
        w->setParent(&dlg.window);
    button->setGeometry(20, 30, 100, 24);
    radio->setGeometry(20, 60, 190, 20);
    // This Dialog was built without a control, so the test sets the chain itself: edit, button,
    // radio, one Tab apart.
    QWidget::setTabOrder(&dlg.before, button);
    QWidget::setTabOrder(button, radio);
    ASSERT_TRUE(dlg.Show());
    dlg.before.setFocus(Qt::OtherFocusReason);
    const QImage buttonPlain = Look(*button), radioPlain = Look(*radio);

    Tab();
    const QRect inFace = Probe::Outline(buttonPlain, Look(*button), Theme::kText);
    ASSERT_FALSE(inFace.isEmpty());
    // Taking one pixel off each side of the 100 x 24 button leaves 98 x 22, so a mark on the
    // outermost pixels fails.
    EXPECT_TRUE(button->rect().adjusted(1, 1, -1, -1).contains(inFace)) << inFace.x() << "," << inFace.y();

    Tab();
    const QRect around = Probe::Outline(radioPlain, Look(*radio), Theme::kText);
    ASSERT_FALSE(around.isEmpty());
    // The style is asked where it puts the indicator, so the check holds whatever indicator size
    // it uses. initFrom() fills in only what all widgets share; the text is set by hand.
    QStyleOptionButton opt;
    opt.initFrom(radio);
    opt.text = radio->text();
    const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, radio);
    EXPECT_TRUE(around.contains(indicator));
    // Every pixel of the label's white ink lies inside.
    int outside = 0;
    // Starts right of the indicator so that its own white pixels are not counted as label.
    for (int y = 0; y < radioPlain.height(); ++y)
        for (int x = indicator.right() + 1; x < radioPlain.width(); ++x)
            outside += radioPlain.pixelColor(x, y) == Theme::kText && !around.contains(x, y);
    EXPECT_EQ(outside, 0);
}

// An arrow key moves the focus within a radio group as Tab and Shift+Tab
// do, and the mark moves with it.
TEST(FocusMark, AnArrowKeyInARadioGroupMovesTheMark)
{
    Dialog dlg;
    // Declared after dlg, so these are destroyed first and leave the window's children before it
    // would delete them.
    CButtonRadio first(&dlg.window), second(&dlg.window);
    first.setText("Recall program from Device ");
    second.setText("Store program to Device");
    first.setGeometry(20, 30, 190, 20);
    second.setGeometry(20, 60, 190, 20);
    first.setChecked(true);
    QWidget::setTabOrder(&dlg.before, &first);
    QWidget::setTabOrder(&first, &second);
    ASSERT_TRUE(dlg.Show());
    // Each radio's plain picture is taken just after a click on it, while it is the checked one.
    // The arrow keys check the radio they move to, so the later pictures differ by the mark alone.
    QTest::mouseClick(&second, Qt::LeftButton);
    const QImage secondPlain = Look(second);
    QTest::mouseClick(&first, Qt::LeftButton);
    const QImage firstPlain = Look(first);
    dlg.before.setFocus(Qt::OtherFocusReason);

    Tab();
    ASSERT_TRUE(first.hasFocus());
    EXPECT_FALSE(Probe::Outline(firstPlain, Look(first), Theme::kText).isEmpty());
    QTest::keyClick(&first, Qt::Key_Down);
    ASSERT_TRUE(second.hasFocus());
    ASSERT_TRUE(second.isChecked());
    EXPECT_FALSE(Probe::Outline(secondPlain, Look(second), Theme::kText).isEmpty());
    QTest::keyClick(&second, Qt::Key_Up);
    ASSERT_TRUE(first.hasFocus());
    EXPECT_FALSE(Probe::Outline(firstPlain, Look(first), Theme::kText).isEmpty());
    // The click checks the second radio again, so it matches its plain picture only if no mark is
    // drawn.
    QTest::mouseClick(&second, Qt::LeftButton);
    EXPECT_EQ(Look(second), secondPlain);
}

// A message box over the dialog takes the focus with its window; when it
// closes, the control has the focus back as it had it, mark and all.
TEST(FocusMark, AnotherWindowHidesTheMarkUntilTheFocusComesBack)
{
    auto* button = new CXPStyleButton;
    button->setText("OK");
    button->ShowFocusMark();
    Dialog dlg(button);
    ASSERT_TRUE(dlg.Show());
    dlg.before.setFocus(Qt::OtherFocusReason);
    const QImage plain = Look(*button);
    Tab();
    const QImage keyed = Look(*button);
    // Without this, a button that never draws a mark would pass all the checks below.
    ASSERT_NE(keyed, plain);

    QWidget box;
    box.resize(80, 40);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_EQ(Look(*button), plain);
    box.hide();
    dlg.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg.window));
    ASSERT_TRUE(button->hasFocus());
    // The window's return gives the focus back for a reason other than Tab, so the button cannot
    // go by the latest focus reason alone.
    EXPECT_EQ(Look(*button), keyed);
}
