/*
 * Drives the copy dialog on the form of each model: a click on the form's copy button opens it,
 * mouse and keys pick the channels, and OK carries the copy out. The steps run inside the modal
 * loop, so checks on the dialog stand in the steps, while those on the model, the strips and the
 * send queue follow once RunCopy has returned true. The combos start at source 0 and target 1, and
 * the tests move on from there.
 */
#include "DeviceDialogFixture.h"
#include "app/ModelViewTestHook.h"

#include "dialogs/CopyDlg.h"

namespace {

class CopyDlgTest : public DeviceDialogTest {
protected:
    bool RunCopy(const std::function<void(CCopyDlg&)>& steps)
    {
        return RunDialog<CCopyDlg>(Info().copy, steps);
    }
    static QStringList Items(const QComboBox& box)
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }
    // Moves a closed combo's selection with the arrow keys, as the user does.
    static void Step(QComboBox& box, Qt::Key key, int times)
    {
        box.setFocus(Qt::TabFocusReason);
        // A closed combo stops at either end and does not wrap, so more presses than there are
        // items still end on the last one.
        for (int k = 0; k < times; ++k)
            QTest::keyClick(&box, key);
    }
};

}  // namespace

TEST_P(CopyDlgTest, CombosHoldTheModelsChannelsAndTheDefaultsCopyTheFirstInputOntoTheSecond)
{
    QStringList inputs, outputs;
    for (int i = 0; i < Info().inputs; ++i)
        inputs << QStringLiteral("CH%1").arg(QChar('A' + i));
    for (int i = 0; i < Info().outputs; ++i)
        outputs << QStringLiteral("CH%1").arg(i + 1);
    In(0).SetName("Source");
    In(0).SetGain(Info().zeroDbGain + 55);
    In(0).SetPolarity(1);
    // Fetched before the dialog opens so that the state can be read both under it (0) and after it
    // (1).
    auto& button = dynamic_cast<CStateButton&>(FormButton(Info().copy));
    ASSERT_TRUE(RunCopy([&](CCopyDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Copy");
        EXPECT_EQ(button.GetState(), 0);
        EXPECT_EQ(Items(dlg.InSource()), inputs);
        EXPECT_EQ(Items(dlg.InTarget()), inputs);
        EXPECT_EQ(Items(dlg.OutSource()), outputs);
        EXPECT_EQ(Items(dlg.OutTarget()), outputs);
        EXPECT_EQ(dlg.InSource().currentIndex(), 0);
        EXPECT_EQ(dlg.InTarget().currentIndex(), 1);
        EXPECT_EQ(dlg.OutSource().currentIndex(), 0);
        EXPECT_EQ(dlg.OutTarget().currentIndex(), 1);
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(CCopyDlg::IDC_COPY_IN))->isChecked());
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1)), Qt::LeftButton);
        EXPECT_FALSE(dlg.isVisible());
    }));
    EXPECT_EQ(button.GetState(), 1);
    EXPECT_EQ(In(1).GetName(), "Source");
    EXPECT_EQ(In(1).GetGain(), Info().zeroDbGain + 55);
    EXPECT_EQ(In(1).GetPolarity(), 1);
    // The strip is looked at too: the copy has to reach the form's widgets as well as the model.
    EXPECT_EQ(form->InStrip(1).m_staticName.text(), "Source");
    EXPECT_EQ(form->InStrip(1).m_btnPolarity.text(), "-Invert");
}

TEST_P(CopyDlgTest, ChosenOutputsAreCopied)
{
    Out(LastOutput()).SetName("Last");
    Out(LastOutput()).SetGain(17);
    ASSERT_TRUE(RunCopy([&](CCopyDlg& dlg) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(CCopyDlg::IDC_COPY_OUT)), Qt::LeftButton);
        EXPECT_EQ(dlg.GetKind(), 1);
        Step(dlg.OutSource(), Qt::Key_Down, Info().outputs);  // stops at the last
        // The target starts at index 1, so a single Up puts it on output 0.
        Step(dlg.OutTarget(), Qt::Key_Up, 1);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1)), Qt::LeftButton);
    }));
    EXPECT_EQ(Out(0).GetName(), "Last");
    EXPECT_EQ(Out(0).GetGain(), 17);
    EXPECT_EQ(form->OutStrip(0).m_editGain.GetValue(), 17);
    // Output 1 was the preselected target; its default name shows that the changed choice was
    // used.
    EXPECT_EQ(Out(1).GetName(), std::string("2"));
}

TEST_P(CopyDlgTest, EqualSourceAndTargetCopyNothingAndTheDialogClosesAllTheSame)
{
    // A copy made while connected queues the target's frame; none may go.
    ModelViewTestHook::SetConnected(*form, true);
    // Noted inside the steps, because RunModal ends a dialog left open and its visibility
    // afterwards would tell nothing.
    bool closed = false;
    ASSERT_TRUE(RunCopy([&](CCopyDlg& dlg) {
        Step(dlg.InTarget(), Qt::Key_Up, 1);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1)), Qt::LeftButton);
        closed = !dlg.isVisible();
    }));
    EXPECT_EQ(Link().GetQueueCount(), 0);
    ASSERT_TRUE(RunCopy([&](CCopyDlg& dlg) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(CCopyDlg::IDC_COPY_OUT)), Qt::LeftButton);
        // Source 0 moves to 1 and so meets the untouched target 1; the inputs above were made
        // equal from the other side, target 1 to 0.
        Step(dlg.OutSource(), Qt::Key_Down, 1);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(dlg.GetDlgItem(1)), Qt::LeftButton);
    }));
    EXPECT_EQ(Link().GetQueueCount(), 0);
    ModelViewTestHook::SetConnected(*form, false);
    EXPECT_TRUE(closed);
    EXPECT_EQ(In(1).GetName(), "B");
}

// The template has no default button: Return and Enter press nothing, not
// even a focused OK; Esc is the close box.
TEST_P(CopyDlgTest, ReturnPressesNothingAndEscClosesWithoutCopying)
{
    In(0).SetName("Source");
    ASSERT_TRUE(RunCopy([&](CCopyDlg& dlg) {
        for (QWidget* w : {static_cast<QWidget*>(&dlg.InSource()), dlg.GetDlgItem(1)}) {
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_TRUE(dlg.isVisible());
        }
        QTest::keyClick(dlg.GetDlgItem(1), Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    }));
    // With the default choice OK would have copied input 0 here, so the old name proves that no
    // key pressed it.
    EXPECT_EQ(In(1).GetName(), "B");
}

INSTANTIATE_TEST_SUITE_P(Models, CopyDlgTest, ::testing::ValuesIn(ModelForms()), ModelFormName);
