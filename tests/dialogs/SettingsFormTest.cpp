// The channel settings dialogs as a model form opens them from its strips.

#include "app/ShellFixture.h"

#include "app/Wyx48View.h"
#include "app/WyxCaptionView.h"
#include "controls/TimerSet.h"
#include "dialogs/InDataDlg.h"
#include "dialogs/OutDataDlg.h"
#include "model/AudioData.h"
#include "model/Filter.h"
#include "model/ModelValues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

class SettingsFormTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start(false);
        auto* page = dynamic_cast<WyxCaptionView*>(ActiveView());
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(page->GetDlgItem(WyxCaptionView::IDC_SELECT_4X8)),
                          Qt::LeftButton);
        RunQueued();
        form = dynamic_cast<CModelView*>(ActiveView());
        ASSERT_NE(form, nullptr);
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }

    const CModelInfo& Info() { return form->GetModelInfo(); }
    CAudio_Data& Image() { return *form->m_pAudio; }
    // A strip's settings button, as the user clicks it.
    void ClickSettings(const CStripIds& ids, int ch)
    {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(form->GetDlgItem(ids.data + ch)), Qt::LeftButton, {},
                          QPoint(10, 7));
        RunQueued();
    }

    CTimerSet::CDrivenByTest driven;
    CModelView* form = nullptr;
};

}  // namespace

TEST_F(SettingsFormTest, SettingsButtonsOpenOneDialogPerChannelAndReselectItOnLaterClicks)
{
    ClickSettings(Info().in, 1);
    CInDataDlg* in = form->FindInDataDlg(1);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(form->m_pDlg[Info().InDataSlot(1)], in);
    EXPECT_TRUE(in->isVisible());
    EXPECT_EQ(in->windowTitle(), "CH B");

    Image().GetInData(1)->SetDelay(0);
    ClickSettings(Info().in, 1);
    EXPECT_EQ(form->FindInDataDlg(1), in);
    EXPECT_EQ(qobject_cast<CNumEdit*>(in->GetDlgItem(CInDataDlg::kDelayIds.edits[0]))->text(), "0.0000");
    ClickSettings(Info().in, 2);
    ASSERT_NE(form->FindInDataDlg(2), nullptr);
    EXPECT_NE(form->FindInDataDlg(2), in);

    const int last = Info().outputs - 1;
    ClickSettings(Info().out, last);
    COutDataDlg* out = form->FindOutDataDlg(last);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(form->m_pDlg[Info().OutDataSlot(last)], out);
    EXPECT_EQ(form->GetGraph().GetMode(), kDisplayOutXover);
    EXPECT_EQ(form->GetGraph().GetOutChannel(), last);

    // The close box: the slot is free at once, the dialog gone soon after.
    QPointer<COutDataDlg> watched = out;
    out->close();
    EXPECT_EQ(form->m_pDlg[Info().OutDataSlot(last)], nullptr);
    EXPECT_EQ(form->GetGraph().GetMode(), kDisplayOverview);
    RunQueued();
    EXPECT_TRUE(watched.isNull());
    ClickSettings(Info().out, last);
    EXPECT_NE(form->FindOutDataDlg(last), nullptr);
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_F(SettingsFormTest, InputSourceChosenInADialogIsShownOnTheFormAndInTheOtherDialogs)
{
    ClickSettings(Info().in, 0);
    ClickSettings(Info().in, 1);
    CInDataDlg* a = form->FindInDataDlg(0);
    CInDataDlg* b = form->FindInDataDlg(1);
    ASSERT_TRUE(a && b);
    QTest::mouseClick(qobject_cast<QAbstractButton*>(a->GetDlgItem(CInDataDlg::IDC_DIGITAL)), Qt::LeftButton);
    EXPECT_EQ(Image().GetInputSource(), 1);
    EXPECT_EQ(form->DisplayButton(Info().inputSourceDisplay).text(), "Digital");
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(b->GetDlgItem(CInDataDlg::IDC_DIGITAL))->isChecked());
    // Not connected: nothing goes to the link.
    EXPECT_EQ(form->m_cmd.GetQueueCount(), 0);
}

TEST_F(SettingsFormTest, CrossoverHandleDraggedOnTheGraphReachesTheOpenDialog)
{
    CFilter& hp = *Image().GetOutData(1)->GetHighPass();
    hp.SetFreq(100);
    ClickSettings(Info().out, 1);
    COutDataDlg* dlg = form->FindOutDataDlg(1);
    ASSERT_NE(dlg, nullptr);
    CFStatic& graph = form->GetGraph();
    graph.DrawGraph();
    const CPoint h = hp.GetBandRect().CenterPoint();
    QTest::mouseMove(&graph, QPoint(h.x, h.y));  // hovering picks the handle
    QTest::mousePress(&graph, Qt::LeftButton, {}, QPoint(h.x, h.y));
    QTest::mouseMove(&graph, QPoint(h.x + 150, h.y));
    QTest::mouseRelease(&graph, Qt::LeftButton, {}, QPoint(h.x + 150, h.y));
    ASSERT_GT(hp.GetFreq(), 100);
    auto* field = qobject_cast<CNumEdit*>(dlg->GetDlgItem(COutDataDlg::IDC_HPF_FREQ));
    EXPECT_EQ(field->text(), "100");
    graph.OnTimer(CFStatic::kNoticeTimer);
    EXPECT_EQ(field->text(), QString::number(hp.GetFreq()));

    // A notice for a dialog closed meanwhile is ignored.
    dlg->close();
    form->OnCurveDragged(Image().GetOutData(1)->GetHighPassIndex(), kDisplayOutXover);
    RunQueued();
}
