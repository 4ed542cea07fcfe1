/*
 * Tests the channel name dialog on the form of each listed model: steps run while the dialog is
 * open, type into its edits and check where the names end up. A finished edit goes to the device
 * image, which flags the name as changed, and to the name shown on the form's strip. Return, Esc
 * and the close box all finish an edit; none of them discards it.
 */
#include "DeviceDialogFixture.h"

#include "dialogs/CHSetupDlg.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class CHSetupDlgTest : public DeviceDialogTest {
protected:
    bool RunNames(const std::function<void(CCHSetupDlg&)>& steps)
    {
        return RunDialog<CCHSetupDlg>(Info().boxName, steps);
    }
    QString FormName(bool input, int i)
    {
        return (input ? form->InStrip(i) : form->OutStrip(i)).m_staticName.text();
    }
    static void Type(CCharEdit& edit, const QString& text)
    {
        QTest::mouseClick(&edit, Qt::LeftButton);
        // Selecting all makes the typed keys replace the old name. Nothing is finished here; the
        // caller decides how the edit ends.
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
};

}  // namespace

TEST_P(CHSetupDlgTest, ShowsTheModelsChannelNamesWithTheButtonSunkenWhileItRuns)
{
    Image().GetInData(1)->SetName("Kick");
    const int last = Info().outputs - 1;
    Image().GetOutData(last)->SetName("Sub R");
    auto& button = dynamic_cast<CStateButton&>(FormButton(Info().boxName));
    ASSERT_TRUE(RunNames([&](CCHSetupDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Ch Setup");
        EXPECT_EQ(button.GetState(), 0);
        EXPECT_EQ(dlg.InEdit(1).text(), "Kick");
        EXPECT_EQ(dlg.OutEdit(last).text(), "Sub R");
        // The dialog has controls for kInputs inputs whatever the model; those past the model's
        // count must be hidden together with their labels, whose IDs are consecutive.
        for (int i = 0; i < CCHSetupDlg::kInputs; ++i) {
            EXPECT_EQ(dlg.InEdit(i).isVisible(), i < Info().inputs) << i;
            EXPECT_EQ(dlg.GetDlgItem(CCHSetupDlg::IDC_IN_LABEL + i)->isVisible(), i < Info().inputs) << i;
        }
        for (int i = 0; i < CCHSetupDlg::kOutputs; ++i) {
            EXPECT_EQ(dlg.OutEdit(i).isVisible(), i < Info().outputs) << i;
            EXPECT_EQ(dlg.GetDlgItem(CCHSetupDlg::IDC_OUT_LABEL + i)->isVisible(), i < Info().outputs) << i;
        }
        PressCloseBox(dlg);
        EXPECT_FALSE(dlg.isVisible());
    }));
    EXPECT_EQ(button.GetState(), 1);
}

TEST_P(CHSetupDlgTest, EnterAndEscStoreTheTypedNameAndCloseNothing)
{
    // Cleared so that a flag found later can come only from the dialog.
    Image().ClearChangeFlags();
    ASSERT_TRUE(RunNames([&](CCHSetupDlg& dlg) {
        Type(dlg.InEdit(1), "Vocal");
        QTest::keyClick(&dlg.InEdit(1), Qt::Key_Return);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Image().GetInData(1)->GetName(), "Vocal");
        EXPECT_TRUE(Image().GetInData(1)->IsNameChanged());
        EXPECT_EQ(FormName(true, 1), "Vocal");

        Type(dlg.OutEdit(2), "Top L");
        QTest::keyClick(&dlg.OutEdit(2), Qt::Key_Escape);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Image().GetOutData(2)->GetName(), "Top L");
        EXPECT_EQ(FormName(false, 2), "Top L");
        PressCloseBox(dlg);
    }));
}

TEST_P(CHSetupDlgTest, TabbingThroughWithoutTypingStoresNothing)
{
    Image().GetOutData(0)->SetName("Main");
    Image().ClearChangeFlags();
    form->UpdateOutputName(0);
    ASSERT_TRUE(RunNames([&](CCHSetupDlg& dlg) {
        QTest::mouseClick(&dlg.InEdit(0), Qt::LeftButton);
        // One Tab for each visible edit, sent to whichever widget has the focus by then, so the
        // focus moves on through the edits.
        for (int k = 0; k < Info().inputs + Info().outputs; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        PressCloseBox(dlg);
    }));
    for (int i = 0; i < Info().inputs; ++i)
        EXPECT_FALSE(Image().GetInData(i)->IsNameChanged()) << i;
    for (int i = 0; i < Info().outputs; ++i)
        EXPECT_FALSE(Image().GetOutData(i)->IsNameChanged()) << i;
    EXPECT_EQ(Image().GetOutData(0)->GetName(), "Main");
}

TEST_P(CHSetupDlgTest, ANinthOrANonAsciiCharacterIsRefusedTypedOrPasted)
{
    ASSERT_TRUE(RunNames([&](CCHSetupDlg& dlg) {
        // Nine characters: the last one is refused, which leaves Guitar 1.
        Type(dlg.InEdit(0), "Guitar 12");
        QTest::sendKeyEvent(QTest::Click, &dlg.InEdit(0), Qt::Key_unknown, QString::fromUtf8("中"), Qt::NoModifier);
        EXPECT_EQ(dlg.InEdit(0).text(), "Guitar 1");

        // Dropping the two non-ASCII characters leaves the nine of Bss links, cut to Bss link.
        // Cutting to eight first would give Bss li, so the order matters.
        QGuiApplication::clipboard()->setText(QString::fromUtf8("B\u00e4ss中 links"));
        QTest::mouseClick(&dlg.OutEdit(3), Qt::LeftButton);
        dlg.OutEdit(3).selectAll();
        QTest::keyClick(&dlg.OutEdit(3), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(dlg.OutEdit(3).text(), "Bss link");
        QTest::keyClick(&dlg.OutEdit(3), Qt::Key_Return);
        PressCloseBox(dlg);
    }));
    // Input 0 never got a Return: leaving the edit or closing the dialog has to store it too.
    EXPECT_EQ(Image().GetInData(0)->GetName(), "Guitar 1");
    EXPECT_EQ(Image().GetOutData(3)->GetName(), "Bss link");
}

TEST_P(CHSetupDlgTest, TheCloseBoxStoresANameStillBeingTyped)
{
    const int last = Info().outputs - 1;
    ASSERT_TRUE(RunNames([&](CCHSetupDlg& dlg) {
        Type(dlg.OutEdit(last), "Fill");
        PressCloseBox(dlg);
        EXPECT_FALSE(dlg.isVisible());
    }));
    EXPECT_EQ(Image().GetOutData(last)->GetName(), "Fill");
    EXPECT_EQ(FormName(false, last), "Fill");
}

// The tests use input 1 and outputs 2 and 3 by number, so a model in this list needs at least two
// inputs and four outputs.
INSTANTIATE_TEST_SUITE_P(Models, CHSetupDlgTest, ::testing::ValuesIn(ModelForms()), ModelFormName);
