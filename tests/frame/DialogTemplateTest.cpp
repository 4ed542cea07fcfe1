/*
 * Checks how JSON dialog templates are parsed, how dialog units become pixels, and how the
 * built-in templates are found by ID. Parse gives a template or, when it fails, nothing and a
 * reason in words. Pixel sizes follow from the template's face and point size, so those tests fill
 * in just these two and need no window.
 */
#include "frame/DialogTemplate.h"

#include <gtest/gtest.h>

namespace {

CDlgTemplate WithFont(const char* face, int points)
{
    CDlgTemplate t;
    t.face = QString::fromLatin1(face);
    t.points = points;
    return t;
}

}  // namespace

TEST(DialogTemplate, ParsesFontSizeStyleAndControls)
{
    const auto t = CDlgTemplate::Parse(R"({"id": 7, "caption": "Cap", "font": {"face": "Arial", "points": 9},
        "size": [100, 50], "style": ["popup", "caption"],
        "controls": [{"id": 1001, "class": "button", "text": "Go", "rect": [1, 2, 30, 14], "style": ["default"]},
                     {"class": "bitmap", "image": 160, "rect": [5, 6, 7, 8]}]})");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->id, 7);
    EXPECT_EQ(t->caption, "Cap");
    EXPECT_EQ(t->face, "Arial");
    EXPECT_EQ(t->points, 9);
    EXPECT_EQ(t->size, QSize(100, 50));
    EXPECT_FALSE(t->IsChild());
    ASSERT_EQ(t->items.size(), 2u);
    EXPECT_EQ(t->items[0].id, 1001);
    EXPECT_EQ(t->items[0].text, "Go");
    EXPECT_TRUE(t->items[0].hasText);
    EXPECT_EQ(t->items[0].rect, QRect(1, 2, 30, 14));
    EXPECT_TRUE(t->items[0].HasStyle("default"));
    // An entry without an ID gets -1, and hasText tells an entry without text from one that has
    // it.
    EXPECT_EQ(t->items[1].id, -1);
    EXPECT_FALSE(t->items[1].hasText);
    EXPECT_EQ(t->items[1].image, 160);
    // The result points into the template's own items, so it is good only while they stay in
    // place.
    EXPECT_EQ(t->FindItem(1001), &t->items[0]);
    EXPECT_EQ(t->FindItem(1002), nullptr);
}

TEST(DialogTemplate, RejectsMalformedTemplates)
{
    const char* cases[] = {
        "not json",
        "[1, 2]",
        R"({"font": {"face": "Arial", "points": 10}, "size": [1, 1]})",
        R"({"id": 1, "size": [1, 1]})",
        R"({"id": 1, "font": {"face": "Arial", "points": 10}, "size": [1]})",
        R"({"id": 1, "font": {"face": "Arial", "points": 10}, "size": [1, 1], "controls": [{"rect": [0, 0, 1, 1]}]})",
        R"({"id": 1, "font": {"face": "Arial", "points": 10}, "size": [1, 1],
            "controls": [{"class": "text", "rect": [0, 0, 1]}]})",
    };
    // In order: no JSON, an array at the root, no id, no font, a size of one number, a control
    // without a class, a rect of three numbers.
    for (const char* json : cases) {
        QString why;
        EXPECT_FALSE(CDlgTemplate::Parse(json, &why)) << json;
        EXPECT_FALSE(why.isEmpty()) << json;
    }
}

TEST(DialogTemplate, DialogUnitsFollowTheTemplateFont)
{
    struct Case {
        const char* face;
        int points;
        QRect dlu;
        QRect px;
    };
    const Case cases[] = {
        // MS Sans Serif 8: 6 x 13, so x * 1.5 and y * 1.625, each edge rounded.
        {"MS Sans Serif", 8, QRect(619, 37, 50, 14), QRect(929, 60, 75, 23)},
        {"MS Sans Serif", 8, QRect(0, 0, 678, 449), QRect(0, 0, 1017, 730)},
        // Arial 10: 8 x 16, exactly twice the units.
        {"Arial", 10, QRect(156, 131, 67, 14), QRect(312, 262, 134, 28)},
        // Arial 9: 7 x 15.
        {"Arial", 9, QRect(2, 3, 10, 10), QRect(4, 6, 17, 18)},
    };
    // Rounding edges differs from rounding sizes: for Arial 9, x runs from 2 * 7 / 4 = 3.5,
    // rounded to 4, to 12 * 7 / 4 = 21, so the width is 17, where 10 * 7 / 4 = 17.5 on its own
    // would round to 18.
    for (const Case& c : cases)
        EXPECT_EQ(WithFont(c.face, c.points).MapDialogRect(c.dlu), c.px) << c.face << " " << c.points;
    EXPECT_EQ(WithFont("arial", 10).BaseUnits(), QSize(8, 16));
    // These agree with points taken at 96 pixels per inch: 8 * 96 / 72 = 10.67 gives 11, and 10 *
    // 96 / 72 = 13.33 gives 13.
    EXPECT_EQ(WithFont("MS Sans Serif", 8).FontPixelHeight(), 11);
    EXPECT_EQ(WithFont("Arial", 10).FontPixelHeight(), 13);
}

TEST(DialogTemplate, ProgramTemplatesAreCompiledIn)
{
    for (int id : {100, 104, 133}) {
        const CDlgTemplate* t = CDlgTemplate::Find(id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->id, id);
    }
    EXPECT_EQ(CDlgTemplate::Find(99999), nullptr);
    // Needs no null check: the loop above has ended the test if 133 was not found.
    const CDlgTemplate* start = CDlgTemplate::Find(133);
    EXPECT_TRUE(start->IsChild());
    EXPECT_EQ(start->PixelSize(), QSize(774, 476));
}
