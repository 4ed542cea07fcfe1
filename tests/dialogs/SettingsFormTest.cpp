// The channel settings dialogs as a model form opens them from its strips.

#include "app/ModelFormFixture.h"

#include "controls/TimerSet.h"
#include "dialogs/InDataDlg.h"
#include "dialogs/OutDataDlg.h"
#include "model/Filter.h"
#include "model/ModelValues.h"

namespace {

class SettingsFormTest : public ModelFormTest {
protected:
    const CModelValues& Values() const { return GetModelValues(Info().model); }
    // A strip's settings button, as the user clicks it.
    void ClickSettings(const CStripIds& ids, int ch)
    {
        // The settings buttons of one kind of strip have consecutive ids, so ids.data + ch is the
        // button of channel ch.
        QTest::mouseClick(qobject_cast<QAbstractButton*>(form->GetDlgItem(ids.data + ch)), Qt::LeftButton, {},
                          QPoint(10, 7));
        RunQueued();
    }

    CTimerSet::CDrivenByTest driven;
};

}  // namespace

TEST_P(SettingsFormTest, SettingsButtonsOpenOneDialogPerChannelAndReselectItOnLaterClicks)
{
    ClickSettings(Info().in, 1);
    CInDataDlg* in = form->FindInDataDlg(1);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(ModelViewTestHook::Dialog(*form, Info().InDataSlot(1)), in);
    EXPECT_TRUE(in->isVisible());
    EXPECT_EQ(in->windowTitle(), "CH B");

    // The image is changed behind the open dialog, so the fader at 0, its place for the largest
    // delay, shows that the second click loaded the channel again into the same dialog.
    In(1).SetDelay(Values().delayMax);
    ClickSettings(Info().in, 1);
    EXPECT_EQ(form->FindInDataDlg(1), in);
    EXPECT_EQ(qobject_cast<CBitmapSlider*>(in->GetDlgItem(CInDataDlg::IDC_DELAY_FADER))->GetPos(), 0);
    ClickSettings(Info().in, 0);
    ASSERT_NE(form->FindInDataDlg(0), nullptr);
    EXPECT_NE(form->FindInDataDlg(0), in);

    const int last = Info().outputs - 1;
    ClickSettings(Info().out, last);
    COutDataDlg* out = form->FindOutDataDlg(last);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(ModelViewTestHook::Dialog(*form, Info().OutDataSlot(last)), out);
    // Opening an output dialog also turns the form's graph to that output's crossover, and closing
    // it brings the overview back.
    EXPECT_EQ(form->GetGraph().GetMode(), kDisplayOutXover);
    EXPECT_EQ(form->GetGraph().GetOutChannel(), last);

    // The close box: the slot is free at once, the dialog gone soon after.
    QPointer<COutDataDlg> watched = out;
    out->close();
    EXPECT_EQ(ModelViewTestHook::Dialog(*form, Info().OutDataSlot(last)), nullptr);
    EXPECT_EQ(form->GetGraph().GetMode(), kDisplayOverview);
    // The deletion is left to the event loop, so the watched pointer is checked after the queued
    // events have run; the next click then has to build a new dialog.
    RunQueued();
    EXPECT_TRUE(watched.isNull());
    ClickSettings(Info().out, last);
    EXPECT_NE(form->FindOutDataDlg(last), nullptr);
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(SettingsFormTest, MetresAndFeetKeepTheTemperatureOfTheDialogsCreation)
{
    // A zero delay would give the same distance at any temperature, so the delay goes to its
    // maximum first.
    Out(0).SetDelay(Values().delayMax);
    ClickSettings(Info().out, 0);
    auto metres = [&] {
        return qobject_cast<CNumEdit*>(form->FindOutDataDlg(0)->GetDlgItem(COutDataDlg::kDelayIds.edits[1]))->text();
    };
    const QString created = metres();
    // Sound travels faster in warmer air, so 20 degrees more changes the distance for the same
    // delay; a click that merely reselects the channel must still show the old text.
    Image().SetTemperature(Image().GetTemperature() + 20);
    ClickSettings(Info().out, 0);
    EXPECT_EQ(metres(), created);
    form->FindOutDataDlg(0)->CloseDialog();
    RunQueued();
    ClickSettings(Info().out, 0);
    EXPECT_NE(metres(), created);
}

TEST_P(SettingsFormTest, InputSourceChosenInADialogIsKeptAndOnTheK480ShownInTheOtherDialogs)
{
    ClickSettings(Info().in, 0);
    ClickSettings(Info().in, 1);
    CInDataDlg* a = form->FindInDataDlg(0);
    CInDataDlg* b = form->FindInDataDlg(1);
    ASSERT_TRUE(a && b);
    auto* digital = qobject_cast<QAbstractButton*>(a->GetDlgItem(CInDataDlg::IDC_DIGITAL));
    QTest::mouseClick(digital, Qt::LeftButton);
    // The form's display is checked just on models whose values set inputSource, while the image
    // must take the choice on every model.
    if (Values().inputSource) {
        EXPECT_EQ(form->DisplayButton(Info().inputSourceDisplay).text(), "Digital");
    }
    EXPECT_EQ(Image().GetInputSource(), 1);
    // The model's flag is the expected state: true where the other dialog must follow, false where
    // its button has to stay unchecked.
    EXPECT_EQ(qobject_cast<QAbstractButton*>(b->GetDlgItem(CInDataDlg::IDC_DIGITAL))->isChecked(),
              Values().inputSource);
    // Not connected: nothing goes to the link.
    EXPECT_EQ(Link().GetQueueCount(), 0);
}

TEST_P(SettingsFormTest, CrossoverHandleDraggedOnTheGraphReachesTheOpenDialog)
{
    CFilter& hp = *Out(1).GetHighPass();
    // With a start of 100 Hz, a field still reading "100" after the drag is known to be the old
    // value.
    hp.SetFreq(100);
    ClickSettings(Info().out, 1);
    COutDataDlg* dlg = form->FindOutDataDlg(1);
    ASSERT_NE(dlg, nullptr);
    CFStatic& graph = form->GetGraph();
    graph.DrawGraph();
    const CPoint h = hp.GetBandRect().CenterPoint();
    // Hovering picks the handle; the pointer comes from elsewhere, so that
    // the move is seen.
    QTest::mouseMove(&graph, QPoint(h.x, h.y + 100));
    QTest::mouseMove(&graph, QPoint(h.x, h.y));
    QTest::mousePress(&graph, Qt::LeftButton, {}, QPoint(h.x, h.y));
    QTest::mouseMove(&graph, QPoint(h.x + 150, h.y));
    QTest::mouseRelease(&graph, Qt::LeftButton, {}, QPoint(h.x + 150, h.y));
    ASSERT_GT(hp.GetFreq(), 100);
    auto* field = qobject_cast<CNumEdit*>(dlg->GetDlgItem(COutDataDlg::IDC_HPF_FREQ));
    // The filter has already moved, but the field follows when the graph's notice timer runs,
    // which the test does by hand on the next line.
    EXPECT_EQ(field->text(), "100");
    graph.OnTimer(CFStatic::kNoticeTimer);
    EXPECT_EQ(field->text(), QString::number(hp.GetFreq()));

    // A notice for a dialog closed meanwhile is ignored.
    dlg->close();
    form->OnCurveDragged(Out(1).GetHighPassIndex(), kDisplayOutXover);
    RunQueued();
}

INSTANTIATE_TEST_SUITE_P(Forms, SettingsFormTest, ::testing::ValuesIn(ModelForms()), ModelFormName);
