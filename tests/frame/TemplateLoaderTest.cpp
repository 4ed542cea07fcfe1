/*
 * Builds widgets from dialog templates onto a bare host and checks what comes out: class, text,
 * styles, place and radio grouping. A CDataExchange passed to Build names members that take the
 * place of the standard control with the same ID; without one, the loader makes every control
 * itself. Build reports failure when a binding does not fit the template or the template is
 * unknown. GetDlgItem then finds the controls by ID on the host.
 */
#include "frame/TemplateLoader.h"

#include "controls/NumEdit.h"
#include "controls/NumSpin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A custom control as later forms have them: a plain widget that reads its
// template text from the `text` property.
class CustomControl : public QWidget {};

// Arial 10 has base units of 8 x 16, so one dialog unit is two pixels both ways and the expected
// rectangles are these doubled: the size 200 x 100 becomes 400 x 200. A change to an entry here
// shifts the numbers in several tests below.
CDlgTemplate Sample()
{
    auto t = CDlgTemplate::Parse(R"({"id": 900, "font": {"face": "Arial", "points": 10}, "size": [200, 100],
        "style": ["child"],
        "controls": [
          {"id": 10, "class": "button", "text": "Push", "rect": [4, 4, 40, 14], "style": ["default"]},
          {"id": 11, "class": "text", "text": "Label", "rect": [4, 20, 40, 8], "style": ["center"]},
          {"id": 12, "class": "edit", "text": "12.5", "rect": [4, 30, 40, 12], "style": ["readonly", "disabled"]},
          {"id": 13, "class": "groupbox", "text": "INPUT", "rect": [50, 4, 60, 60]},
          {"id": 14, "class": "text", "text": "Graph", "rect": [120, 4, 60, 30]},
          {"id": 20, "class": "radio", "text": "A", "rect": [4, 50, 30, 10], "style": ["group"]},
          {"id": 21, "class": "radio", "text": "B", "rect": [4, 60, 30, 10]},
          {"id": 22, "class": "radio", "text": "C", "rect": [4, 70, 30, 10], "style": ["group"]},
          {"id": 23, "class": "radio", "text": "D", "rect": [4, 80, 30, 10]},
          {"id": 30, "class": "combobox", "rect": [120, 40, 50, 40], "style": ["hidden"]},
          {"id": 31, "class": "checkbox", "text": "On", "rect": [120, 60, 50, 10]},
          {"id": -1, "class": "bitmap", "image": 160, "rect": [150, 80, 10, 10]},
          {"id": -1, "class": "icon", "image": 128, "rect": [180, 80, 20, 20]}
        ]})");
    return *t;
}

}  // namespace

TEST(TemplateLoader, MakesAndPlacesEveryStandardControl)
{
    QWidget host;
    ASSERT_TRUE(TemplateLoader::Build(host, Sample()));
    EXPECT_EQ(host.minimumSize(), QSize(400, 200));
    // 10 points at 96 pixels per inch is 13.33, so 13.
    EXPECT_EQ(host.font().pixelSize(), 13);

    auto* push = qobject_cast<QPushButton*>(TemplateLoader::GetDlgItem(host, 10));
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->text(), "Push");
    EXPECT_TRUE(push->isDefault());
    EXPECT_EQ(push->geometry(), QRect(8, 8, 80, 28));
    EXPECT_EQ(TemplateLoader::GetDlgCtrlID(*push), 10);

    auto* label = qobject_cast<QLabel*>(TemplateLoader::GetDlgItem(host, 11));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Label");
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);

    auto* edit = qobject_cast<QLineEdit*>(TemplateLoader::GetDlgItem(host, 12));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(edit->isEnabled());

    EXPECT_EQ(qobject_cast<QGroupBox*>(TemplateLoader::GetDlgItem(host, 13))->title(), "INPUT");
    EXPECT_TRUE(qobject_cast<QComboBox*>(TemplateLoader::GetDlgItem(host, 30))->isHidden());
    EXPECT_NE(qobject_cast<QCheckBox*>(TemplateLoader::GetDlgItem(host, 31)), nullptr);
    EXPECT_EQ(TemplateLoader::GetDlgItem(host, 99), nullptr);
    // -1 marks entries without an ID, so it finds nothing although the sample has two of them.
    EXPECT_EQ(TemplateLoader::GetDlgItem(host, -1), nullptr);
}

TEST(TemplateLoader, PicturesTakeTheSizeOfTheirPicture)
{
    QWidget host;
    ASSERT_TRUE(TemplateLoader::Build(host, Sample()));
    QList<QLabel*> pictures;
    // Text labels are QLabels too; the pixmap tells the pictures from them. Children come in the
    // order they were added, so the bitmap is expected before the icon, as in the template.
    for (QLabel* l : host.findChildren<QLabel*>())
        if (!l->pixmap().isNull())
            pictures << l;
    ASSERT_EQ(pictures.size(), 2);
    // The place comes from the template, 150, 80 doubled, but the size does not: the entry's 10 x
    // 10 would give 20 x 20. The icon likewise is 32 x 32 and not 40 x 40.
    EXPECT_EQ(pictures[0]->geometry(), QRect(300, 160, 200, 173));
    EXPECT_EQ(pictures[1]->geometry(), QRect(360, 160, 32, 32));
}

TEST(TemplateLoader, RadioGroupsStartAtTheGroupStyle)
{
    QWidget host;
    ASSERT_TRUE(TemplateLoader::Build(host, Sample()));
    auto radio = [&](int id) { return qobject_cast<QRadioButton*>(TemplateLoader::GetDlgItem(host, id)); };
    // The group style on 20 and 22 starts a new group, and each entry without it joins the group
    // before: 20 with 21, 22 with 23.
    ASSERT_NE(radio(20)->group(), nullptr);
    EXPECT_EQ(radio(20)->group(), radio(21)->group());
    EXPECT_EQ(radio(22)->group(), radio(23)->group());
    EXPECT_NE(radio(20)->group(), radio(22)->group());
    // Checking 22 must leave 20 checked, while 21 must clear it. Without separate groups, Qt would
    // treat all four radio buttons under one parent as exclusive.
    radio(20)->setChecked(true);
    radio(22)->setChecked(true);
    EXPECT_TRUE(radio(20)->isChecked());
    radio(21)->setChecked(true);
    EXPECT_FALSE(radio(20)->isChecked());
}

TEST(TemplateLoader, BoundMembersArePlacedInsteadOfStandardControls)
{
    QWidget host;  // declared first, so the members leave it before it goes
    QLabel member;
    CustomControl custom;
    CDataExchange dx;
    dx.Control(11, member);
    // Entry 14 is of class text, yet a plain widget may be bound to it; its text then arrives as a
    // property, since the widget has no setter for it.
    dx.Control(14, custom);
    ASSERT_TRUE(TemplateLoader::Build(host, Sample(), dx));

    EXPECT_EQ(TemplateLoader::GetDlgItem(host, 11), &member);
    EXPECT_EQ(member.parentWidget(), &host);
    EXPECT_EQ(member.text(), "Label");
    EXPECT_EQ(member.geometry(), QRect(8, 40, 80, 16));

    EXPECT_EQ(TemplateLoader::GetDlgItem(host, 14), &custom);
    EXPECT_EQ(custom.property("text").toString(), "Graph");
    EXPECT_EQ(custom.geometry(), QRect(240, 8, 120, 60));
}

TEST(TemplateLoader, BoundMembersTakeTheStylesOfTheirClass)
{
    auto t = CDlgTemplate::Parse(R"({"id": 901, "font": {"face": "Arial", "points": 10}, "size": [200, 60],
        "style": ["child"],
        "controls": [
          {"id": 40, "class": "edit", "rect": [4, 4, 48, 12]},
          {"id": 41, "class": "updown", "rect": [44, 4, 8, 12], "style": ["alignright", "arrowkeys", "autobuddy"]},
          {"id": 42, "class": "edit", "rect": [60, 4, 40, 12], "style": ["readonly"]},
          {"id": 43, "class": "combobox", "rect": [4, 20, 40, 40], "style": ["dropdownlist"]},
          {"id": 44, "class": "combobox", "rect": [60, 20, 40, 40], "style": ["dropdown"]},
          {"id": 45, "class": "updown", "rect": [104, 4, 8, 12]}
        ]})");
    ASSERT_TRUE(t);
    QWidget host;
    CNumEdit field;
    CNumSpin spin;
    CNumEdit display;
    QComboBox list;
    QComboBox typed;
    CNumSpin plain;
    // Starts as the opposite of what its style asks, so that the check at the end shows
    // dropdownlist turning editing off. The other box starts at Qt's default, not editable, and
    // dropdown must turn it on.
    list.setEditable(true);
    CDataExchange dx;
    dx.Control(40, field);
    dx.Control(41, spin);
    dx.Control(42, display);
    dx.Control(43, list);
    dx.Control(44, typed);
    dx.Control(45, plain);
    ASSERT_TRUE(TemplateLoader::Build(host, *t, dx));

    // The up-down takes the field before it as its buddy and sits at its right
    // edge, the field narrowed by the spin's width; Up in the field steps it.
    EXPECT_EQ(spin.GetBuddy(), &field);
    // The template's 48 units make 96 pixels; less the spin's 16 that leaves 80, and the spin
    // starts at 8 + 80 = 88.
    EXPECT_EQ(field.geometry(), QRect(8, 8, 80, 24));
    EXPECT_EQ(spin.geometry(), QRect(88, 8, 16, 24));
    spin.SetRange(0, 10);
    field.SetType(NUMTYPE_INT);
    spin.SetPos(3);
    // The key goes to the field, not the spin: arrowkeys lets the buddy's Up step the position
    // from 3 to 4, inside the range 0 to 10.
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.GetValue(), 4);
    EXPECT_TRUE(spin.IsAlignRight());
    // This up-down has no styles, so it takes no buddy even though another control comes just
    // before it.
    EXPECT_EQ(plain.GetBuddy(), nullptr);
    EXPECT_FALSE(plain.IsArrowKeys());
    EXPECT_FALSE(plain.IsAlignRight());

    EXPECT_TRUE(display.isReadOnly());
    EXPECT_FALSE(field.isReadOnly());
    EXPECT_FALSE(list.isEditable());
    EXPECT_TRUE(typed.isEditable());
}

TEST(TemplateLoader, AMemberOfAnotherClassThanItsEntryFailsTheBuild)
{
    auto t = CDlgTemplate::Parse(R"({"id": 902, "font": {"face": "Arial", "points": 10}, "size": [100, 40],
        "style": ["child"],
        "controls": [{"id": 50, "class": "updown", "rect": [4, 4, 8, 12]}]})");
    ASSERT_TRUE(t);
    QWidget host;
    QLabel label;
    CDataExchange dx;
    // The entry is an up-down and the member a label, so the binding's ID matches but its class
    // does not.
    dx.Control(50, label);
    EXPECT_FALSE(TemplateLoader::Build(host, *t, dx));
}

TEST(TemplateLoader, ABindingTheTemplateLacksFailsTheBuild)
{
    QWidget host;
    QLabel stray;
    CDataExchange dx;
    dx.Control(777, stray);
    EXPECT_FALSE(TemplateLoader::Build(host, Sample(), dx));
    // A binding that matches no entry must not leave the member parented to the host.
    EXPECT_EQ(stray.parentWidget(), nullptr);
    // The form of Build that takes an ID fails as well when no template has it.
    EXPECT_FALSE(TemplateLoader::Build(host, 99999));
}

TEST(TemplateLoader, DialogTemplatesGiveCaptionAndFixedSize)
{
    QWidget host;
    // Template 104 is a dialog of its own, unlike the child templates above, so it also sets the
    // host's title and holds it to one size: minimum and maximum are equal.
    ASSERT_TRUE(TemplateLoader::Build(host, 104));
    EXPECT_EQ(host.windowTitle(), "Connecting");
    EXPECT_EQ(host.minimumSize(), QSize(374, 82));
    EXPECT_EQ(host.maximumSize(), QSize(374, 82));
}
