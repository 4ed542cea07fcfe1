/*
 * Runs the interface dialog from the form's own button and checks how temperature, backlight and
 * the two front text lines travel between dialog, image and device. A choice in either list takes
 * effect at once, while the text lines wait for OK, which leaves the dialog open. The first
 * fixture looks at the image alone; the connected one also counts and compares the frames sent and
 * what the fake device has stored.
 */
#include "DeviceDialogFixture.h"

#include "dialogs/InterfaceDlg.h"

#include <QAbstractItemView>

namespace {

// Picks an item from the combo's list as the user does: the list opens and
// the item is clicked, which selects it in one step.
void Choose(QComboBox& box, int index)
{
    box.showPopup();
    QAbstractItemView* list = box.view();
    const QModelIndex item = list->model()->index(index, 0);
    // The list may be longer than its popup, and an entry outside the visible part cannot be
    // clicked.
    list->scrollTo(item);
    // visualRect is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
}

QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

class InterfaceDlgTest : public DeviceDialogTest {
protected:
    bool RunInterface(const std::function<void(CInterfaceDlg&)>& steps)
    {
        return RunDialog<CInterfaceDlg>(Info().interfaceButton, steps);
    }
};

class ConnectedInterfaceDlgTest : public ConnectedDialogTest {
protected:
    bool RunInterface(const std::function<void(CInterfaceDlg&)>& steps)
    {
        return RunDialog<CInterfaceDlg>(Info().interfaceButton, steps);
    }
};

}  // namespace

TEST_P(InterfaceDlgTest, ItemsLimitsAndValuesOfTheModel)
{
    QStringList degrees;
    // The 51 entries run from "0C" to "50C", so an entry's index is the temperature itself: 31
    // degrees select index 31.
    for (int t = 0; t <= 50; ++t)
        degrees << QStringLiteral("%1C").arg(t);
    Image().SetTemperature(31);
    Image().SetBacklight(1);
    Image().SetText6("Stage left");
    Image().SetText7("");
    // A reference cast throws if the form's button is of another type. The button has state 0
    // while the dialog runs and 1 again afterwards.
    auto& button = dynamic_cast<CStateButton&>(FormButton(Info().interfaceButton));
    ASSERT_TRUE(RunInterface([&](CInterfaceDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Interface");
        EXPECT_EQ(button.GetState(), 0);
        EXPECT_EQ(Items(dlg.Temperature()), degrees);
        EXPECT_EQ(Items(dlg.Backlight()), QStringList({"Keep On", Info().backlightTimer}));
        EXPECT_EQ(dlg.Temperature().currentIndex(), 31);
        EXPECT_EQ(dlg.Backlight().currentIndex(), 1);
        EXPECT_EQ(dlg.Text6().text(), "Stage left");
        for (CCharEdit* line : {&dlg.Text6(), &dlg.Text7()}) {
            QTest::mouseClick(line, Qt::LeftButton);
            line->selectAll();
            // More than a front line takes: the surplus characters are dropped and the text stops
            // at the model's width.
            QTest::keyClicks(line, QString(30, 'x'));
            EXPECT_EQ(line->text().size(), Info().frontLineWidth);
        }
        PressCloseBox(dlg);
    }));
    EXPECT_EQ(button.GetState(), 1);
    // Typed lines without OK change nothing.
    EXPECT_EQ(Image().GetText6(), "Stage left");
    EXPECT_EQ(Image().GetText7(), "");
}

TEST_P(InterfaceDlgTest, AValueOutsideTheListsSelectsNothingAndStaysUntilTheUserChooses)
{
    // Both values lie past their lists, which end at 50 degrees and at backlight index 1. The
    // combos then show index -1, which must not be written back to the image.
    Image().SetTemperature(60);
    Image().SetBacklight(2);
    ASSERT_TRUE(RunInterface([&](CInterfaceDlg& dlg) {
        EXPECT_EQ(dlg.Temperature().currentIndex(), -1);
        EXPECT_EQ(dlg.Backlight().currentIndex(), -1);
        Choose(dlg.Backlight(), 0);
        PressCloseBox(dlg);
    }));
    // The choice of backlight stored that one value and left the odd temperature alone.
    EXPECT_EQ(Image().GetTemperature(), 60);
    EXPECT_EQ(Image().GetBacklight(), 0);
}

// Its OK is no default button: Return stores nothing, in a line or on the
// focused OK; Space on OK stores the lines.
TEST_P(InterfaceDlgTest, ReturnStoresNothingSpaceOnOkStoresTheLines)
{
    Image().SetText6("Before");
    ASSERT_TRUE(RunInterface([&](CInterfaceDlg& dlg) {
        QTest::mouseClick(&dlg.Text6(), Qt::LeftButton);
        dlg.Text6().selectAll();
        QTest::keyClicks(&dlg.Text6(), "Hall A");
        QTest::keyClick(&dlg.Text6(), Qt::Key_Return);
        // Return is tried on the focused button as well, since a button may treat it as a press.
        dlg.OkButton().setFocus(Qt::TabFocusReason);
        QTest::keyClick(&dlg.OkButton(), Qt::Key_Return);
        EXPECT_EQ(Image().GetText6(), "Before");
        EXPECT_TRUE(dlg.isVisible());
        QTest::keyClick(&dlg.OkButton(), Qt::Key_Space);
        // Read while the dialog is still open, so it is the key that stored the line and not the
        // closing.
        EXPECT_EQ(Image().GetText6(), "Hall A");
        EXPECT_TRUE(dlg.isVisible());
    }));
}

TEST_P(ConnectedInterfaceDlgTest, OnlyTheUsersChoicesSendEachAtOnceAndOkSendsTheLines)
{
    Image().SetTemperature(20);
    // Marks how many frames had been sent so far, so the checks below see only what the dialog
    // causes.
    const qsizetype before = Sent().size();
    ASSERT_TRUE(RunInterface([&](CInterfaceDlg& dlg) {
        // Opening the dialog sends nothing.
        ASSERT_TRUE(PumpUntilIdle());
        EXPECT_TRUE(FramesSince(before).isEmpty());

        Choose(dlg.Temperature(), 37);
        EXPECT_EQ(Image().GetTemperature(), 37);
        ASSERT_TRUE(PumpUntilIdle());
        // The expected packet is built from the image after the choice, so this checks the new
        // value as well as that a single frame went out.
        EXPECT_EQ(FramesSince(before), QList<QByteArray>{Bytes(Image().MakeTemperaturePacket())});

        Choose(dlg.Backlight(), 1);
        EXPECT_EQ(Image().GetBacklight(), 1);
        for (auto [line, text] : {std::pair{&dlg.Text6(), "Hall A"}, std::pair{&dlg.Text7(), "Zone 2"}}) {
            QTest::mouseClick(line, Qt::LeftButton);
            line->selectAll();
            QTest::keyClicks(line, text);
        }
        QTest::mouseClick(&dlg.OkButton(), Qt::LeftButton);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Image().GetText6(), "Hall A");
        EXPECT_EQ(Image().GetText7(), "Zone 2");
        ASSERT_TRUE(PumpUntilIdle());
        // The list is counted from the opening on. Both text lines travel in one packet, and only
        // after OK, so three frames stand here in the order of the user's actions.
        EXPECT_EQ(FramesSince(before), (QList<QByteArray>{Bytes(Image().MakeTemperaturePacket()),
                                                          Bytes(Image().MakeBacklightPacket()),
                                                          Bytes(Image().MakeText2Packet())}));
        // OK again: the lines go once more.
        QTest::mouseClick(&dlg.OkButton(), Qt::LeftButton);
        ASSERT_TRUE(PumpUntilIdle());
        // Three frames from before plus one more text packet, although neither line has changed
        // since.
        EXPECT_EQ(FramesSince(before).size(), 4);
        EXPECT_TRUE(dlg.isVisible());
        PressCloseBox(dlg);
    }));
    const QByteArray frame = Bytes(Image().MakeTemperaturePacket());
    // Cuts the data out of the frame for comparison with the device: it starts after the header,
    // and kOverhead is the number of bytes in a frame that are not data.
    EXPECT_EQ(fake->State().System(Wire::kCmdTemperature), frame.mid(Wire::kHeaderLength, frame.size() - Wire::kOverhead));
}

INSTANTIATE_TEST_SUITE_P(Models, InterfaceDlgTest, ::testing::ValuesIn(ModelForms()), ModelFormName);
INSTANTIATE_TEST_SUITE_P(Models, ConnectedInterfaceDlgTest, ::testing::ValuesIn(ModelForms()), ModelFormName);
