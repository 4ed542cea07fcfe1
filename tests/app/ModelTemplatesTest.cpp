/*
 * Checks the data of dialog templates 102 and 165 against a table of chosen controls, without
 * creating a window. One loop takes the table row by row, finds the template and then the item by
 * its identifier, and compares what the row specifies. A second loop goes through the complete
 * item lists of both templates to show that a certain label is absent.
 */
#include "frame/DialogTemplate.h"

#include <gtest/gtest.h>

// The K360 and K240 form templates hold their controls where the processor's
// forms have them (dialog units); the form tests check that each control
// stands where its template says.

namespace {

// y is compared for each row. An x of 0 leaves x open, a width of 0 leaves the whole size open,
// and a null text is not compared, whereas "" demands an empty text.
struct Placed {
    int tpl;
    int id;
    QRect rect;  // width or height 0: not checked
    const char* text;
};

// An identifier means something only together with its template: 1086 is an item with empty text
// on form 102 but the "Device" button on form 165.
const Placed kPlaced[] = {
    // K360, form 102.
    {102, 1462, {11, 22, 602, 168}, nullptr},
    {102, 1463, {3, 198, 229, 243}, "INPUT"},
    {102, 1499, {243, 198, 422, 243}, "OUTPUT"},
    {102, 1457, {27, 7, 0, 0}, "DeviceID:"},
    {102, 1459, {129, 7, 0, 0}, "Com Port:"},
    {102, 1086, {72, 6, 0, 0}, ""},
    {102, 1689, {187, 6, 0, 0}, ""},
    {102, 1461, {367, 4, 12, 13}, nullptr},
    {102, 1690, {384, 6, 0, 0}, "Link/Unlink"},
    {102, 1451, {617, 20, 50, 14}, "Connection"},
    {102, 1805, {617, 60, 50, 14}, "Device"},
    {102, 1456, {617, 160, 50, 14}, "ESC"},
    {102, 2500, {38, 213, 42, 14}, "CH A"},
    {102, 2545, {610, 213, 42, 14}, "Out6"},
    {102, 2505, {180, 228, 42, 14}, "Pol"},
    {102, 2506, {38, 243, 35, 14}, nullptr},
    {102, 2507, {109, 243, 40, 14}, nullptr},
    {102, 2563, {610, 258, 40, 14}, nullptr},
    {102, 2520, {38, 274, 42, 14}, nullptr},
    {102, 2534, {203, 299, 17, 96}, nullptr},
    {102, 2599, {633, 299, 17, 96}, nullptr},
    {102, 2525, {183, 300, 12, 75}, nullptr},
    {102, 2526, {40, 382, 15, 14}, nullptr},
    {102, 2577, {345, 380, 15, 14}, nullptr},
    {102, 2587, {636, 391, 14, 11}, "dB"},
    {102, 2529, {37, 412, 42, 10}, ""},
    {102, 2593, {610, 412, 42, 10}, ""},
    {102, 1464, {7, 232, 0, 0}, "Polar"},
    {102, 1520, {0, 279, 0, 0}, "Gain"},
    {102, 1691, {8, 299, 0, 0}, "20dB"},
    {102, 1697, {8, 380, 0, 0}, "-36dB"},
    {102, 1704, {0, 380, 0, 0}, "-36dB"},
    // K240, form 165.
    {165, 1802, {11, 22, 602, 168}, nullptr},
    {165, 1800, {6, 196, 229, 243}, "INPUT"},
    {165, 1801, {246, 196, 422, 243}, "OUTPUT"},
    {165, 1706, {37, 7, 0, 0}, "DeviceID:"},
    {165, 1708, {139, 7, 0, 0}, "Com Port:"},
    {165, 1707, {81, 6, 0, 0}, ""},
    {165, 1709, {197, 6, 0, 0}, ""},
    {165, 1710, {377, 5, 12, 13}, nullptr},
    {165, 1711, {393, 6, 0, 0}, "Link/Unlink"},
    {165, 1712, {617, 20, 50, 14}, "Connection"},
    {165, 1086, {617, 60, 50, 14}, "Device"},
    {165, 1717, {617, 160, 50, 14}, "ESC"},
    {165, 1740, {40, 211, 42, 14}, "CH A"},
    {165, 1745, {480, 211, 42, 14}, "Out4"},
    {165, 1747, {112, 227, 42, 14}, "Pol"},
    {165, 1752, {40, 243, 35, 14}, nullptr},
    {165, 1753, {112, 243, 40, 14}, nullptr},
    {165, 1763, {480, 258, 40, 14}, nullptr},
    {165, 1769, {480, 274, 42, 14}, nullptr},
    {165, 1770, {64, 297, 17, 96}, nullptr},
    {165, 1775, {504, 297, 17, 96}, nullptr},
    {165, 1781, {484, 299, 12, 75}, nullptr},
    {165, 1788, {42, 380, 15, 14}, nullptr},
    {165, 1793, {480, 379, 15, 14}, nullptr},
    {165, 1787, {506, 389, 14, 11}, "dB"},
    {165, 1794, {40, 411, 42, 10}, ""},
    {165, 2700, {10, 230, 0, 0}, "Polar"},
    {165, 2714, {0, 277, 0, 0}, "Gain"},
    {165, 2704, {10, 297, 0, 0}, "20dB"},
    {165, 2721, {0, 379, 0, 0}, "-36dB"},
};

}  // namespace

TEST(ModelTemplates, K360AndK240FormsHoldTheirControlsInPlace)
{
    for (const Placed& p : kPlaced) {
        const CDlgTemplate* t = CDlgTemplate::Find(p.tpl);
        // Ends the test here, as the lines below go through the pointer.
        ASSERT_NE(t, nullptr) << p.tpl;
        EXPECT_EQ(t->size, QSize(678, 449));
        EXPECT_EQ(t->face, "MS Sans Serif");
        EXPECT_EQ(t->points, 8);
        EXPECT_TRUE(t->IsChild());
        const CDlgItemTemplate* item = t->FindItem(p.id);
        ASSERT_NE(item, nullptr) << p.id;
        // The row {102, 1520, {0, 279, 0, 0}, "Gain"}, for example, checks y 279 and the text, and
        // nothing else of the place.
        if (p.rect.x() != 0) {
            EXPECT_EQ(item->rect.x(), p.rect.x()) << p.id;
        }
        EXPECT_EQ(item->rect.y(), p.rect.y()) << p.id;
        if (p.rect.width() != 0) {
            EXPECT_EQ(item->rect.size(), p.rect.size()) << p.id;
        }
        if (p.text) {
            EXPECT_EQ(item->text, QString::fromLatin1(p.text)) << p.id;
        }
    }
    // Neither form has an input-source display or its label.
    for (int tpl : {102, 165}) {
        // Searching by text finds the label under whatever identifier it might have. Find is used
        // without a null check because the rows above have already asserted that both templates
        // exist.
        for (const CDlgItemTemplate& item : CDlgTemplate::Find(tpl)->items) {
            EXPECT_NE(item.text, "Input Source:") << tpl;
        }
    }
}
