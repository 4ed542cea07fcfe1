/*
 * Checks that an EQ dialog, the model image and the graph agree whichever of them a change comes
 * from. A test usually places a band in the image with its change flags lowered, opens the dialog
 * through the strip's EQ button, works a control with mouse or key events, and then compares the
 * filter with the band's other controls. The image is the shared state: the dialog reads it when
 * it opens, on SelectChannel and on RefreshBand. A value written behind an open dialog therefore
 * needs one of those calls before the controls show it.
 */
#include "EQDlgFixture.h"

#include "controls/FreqScale.h"
#include "controls/TimerSet.h"
#include "frame/DialogTemplate.h"
#include "model/DataDefine.h"
#include "model/ModelValues.h"


namespace {

// One band of a channel set through the filter's setters, then the change
// flags lowered, as if the image had come from the device. The bandwidth
// index defaults to one octave in the model's steps.
CFilter& PlaceBand(CAudio_Data& image, CAudio_Channel& ch, int band, int type, int hz, int gainIndex, int bw = -1)
{
    // The index counts steps up from 0.05 octave: 0.05 + 95 * 0.01 = 1.00 on the K480, and 0.05 +
    // 19 * 0.05 = 1.00 on the other models.
    if (bw < 0)
        bw = image.GetModel() == kModelK480 ? 95 : 19;
    CFilter& f = *ch.GetFilter(band);
    f.SetType(type);
    f.SetFreq(hz);
    // The gain index is in tenths of a dB with 300 as 0 dB, so 360 is +6.0 and 265 is -3.5. Bypass
    // is not set here, yet the tests count on it following the gain: a band placed at 300 is off,
    // one at 360 is on.
    f.SetGainIndex(gainIndex);
    f.SetBandwidthIndex(bw);
    // Lowers the flags of the whole image, not just this band's, so a flag found later was raised
    // after the last PlaceBand.
    image.ClearChangeFlags();
    return f;
}

// The tests that hold on the K480 alone.
class EQDlgK480Test : public EQDlgTest {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Forms, EQDlgTest, ::testing::ValuesIn(ModelForms()), ModelFormName);
// Parameters belong to a suite, so tests for a single model need a fixture class of their own;
// under EQDlgTest they would run for every form.
INSTANTIATE_TEST_SUITE_P(Forms, EQDlgK480Test, ::testing::Values(*FindModelForm(kModelK480)), ModelFormName);

TEST_P(EQDlgTest, OpeningAndReselectingRaiseNoFlagAndReloadFromTheImage)
{
    struct Case {
        bool input;
        int channel;
        QString caption;
        int mode;
        int columns;  // in the template
        int shown;    // on this model
    };
    // Input dialogs have eight columns in the template on all models, but show just as many as the
    // model has input bands. Output dialogs show all six.
    const int inBands = Info().inEQBands;
    const Case cases[] = {
        {true, 0, "EQ>>CH A", kDisplayInEQ, 8, inBands},
        {true, LastInput(), QStringLiteral("EQ>>CH %1").arg(QChar('A' + LastInput())), kDisplayInEQ, 8, inBands},
        {false, 0, "EQ>>OUT1", kDisplayOutEQ, 6, 6},
        {false, LastOutput(), QStringLiteral("EQ>>OUT%1").arg(LastOutput() + 1), kDisplayOutEQ, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        CAudio_Channel& ch = Channel(c.input, c.channel);
        // Band 1 as a shelf and band 2 as a flat peaking filter make a single load cover both
        // layouts and both states of the Off button.
        PlaceBand(Image(), ch, 1, FILTER_HIGH_SHELF, 4000, 360);
        PlaceBand(Image(), ch, 2, FILTER_PEQ, 250, 300);  // 0 dB: bypassed
        if (c.input)
            PlaceBand(Image(), ch, 7, FILTER_LOW_SHELF, 100, 330);  // hidden on the K360 and K240

        CEQDlg* dlg = OpenEQ(c.input, c.channel);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->windowTitle(), c.caption);
        EXPECT_EQ(dlg->GetBandColumns(), c.columns);
        EXPECT_EQ(Graph().GetMode(), c.mode);
        EXPECT_EQ(c.input ? Graph().GetInChannel() : Graph().GetOutChannel(), c.channel);
        EXPECT_EQ(dlg->pos(), QPoint(10, 450));
        EXPECT_EQ(ChangedFlags(), std::vector<std::string>{});

        // Exactly the model's bands are shown, and the window ends after
        // the last of them with the margin it has before the first.
        for (int i = 0; i < c.columns; ++i) {
            EXPECT_EQ(dlg->Band(i).m_editGain.isVisible(), i < c.shown) << i;
            for (QWidget* w : dlg->Band(i).Widgets()) {
                if (i >= c.shown) {
                    EXPECT_FALSE(w->isVisible()) << i << " " << w->objectName().toStdString();
                }
            }
        }
        const QRect last = dlg->Band(c.shown - 1).m_grpFrame.geometry();
        if (c.shown < c.columns) {
            // With columns hidden, the width is the right edge of the last visible frame plus the
            // left margin of the first. With all columns shown, the template's own size must
            // stand.
            EXPECT_EQ(dlg->width(), last.x() + last.width() + dlg->Band(0).m_grpFrame.x());
        } else {
            EXPECT_EQ(dlg->size(), CDlgTemplate::Find(dlg->GetTemplateId())->PixelSize());
        }

        CEQBand& b1 = dlg->Band(1);
        EXPECT_EQ(b1.m_cmbType.currentIndex(), FILTER_HIGH_SHELF);
        EXPECT_EQ(b1.m_editFreq.text(), "4000");
        EXPECT_EQ(b1.m_editGain.text(), "6.0");
        EXPECT_EQ(b1.m_btnOff.text(), "On");
        EXPECT_TRUE(b1.m_cmbSlope.isVisible());
        EXPECT_FALSE(b1.m_editBandwidth.isVisible());
        EXPECT_FALSE(b1.m_editQ.isEnabled());
        EXPECT_EQ(b1.m_staticUnit.text(), "dB");
        CEQBand& b2 = dlg->Band(2);
        EXPECT_EQ(b2.m_btnOff.text(), "OFF");
        EXPECT_EQ(b2.m_btnOff.GetState(), 0);
        EXPECT_EQ(b2.m_editGain.text(), "0.0");
        EXPECT_EQ(b2.m_editBandwidth.text(), "1.00");
        EXPECT_EQ(b2.m_staticUnit.text(), "Oct");
        EXPECT_TRUE(b2.m_editQ.isEnabled());

        // A second click selects the same dialog again and reloads it.
        ch.GetFilter(1)->SetFreq(8000);
        // The test's own SetFreq must not count as a change, so the flags are lowered again before
        // the reload is checked.
        Image().ClearChangeFlags();
        EXPECT_EQ(OpenEQ(c.input, c.channel), dlg);
        EXPECT_EQ(b1.m_editFreq.text(), "8000");
        EXPECT_EQ(b1.m_knobFreq.GetFreq(), 8000);
        EXPECT_EQ(ChangedFlags(), std::vector<std::string>{});
        // Loading must also leave the send queue empty, or merely looking at a channel would send
        // data to the device.
        EXPECT_EQ(Link().GetQueueCount(), 0);
    }
    // One dialog per channel and kind: four open now.
    int open = 0;
    // The cases open the first and last channel of each kind, and none is closed, so four slots
    // are filled. Reselecting a channel must not have added a fifth.
    for (const auto& slot : ModelViewTestHook::Dialogs(*form))
        open += slot ? 1 : 0;
    EXPECT_EQ(open, 4);
}

TEST_P(EQDlgK480Test, LowShelfIsHeldTo20000HzWhereverItsFrequencyComesFrom)
{
    enum Source { Field, Spin, Knob, TypeList };
    struct Case {
        const char* name;
        Source source;
        int type;      // before the change
        int startHz;
        int expectHz;  // after it
        int knob = -1;  // where the knob stands; -1: at the frequency's step
    };
    const Case cases[] = {
        {"field, low shelf", Field, FILTER_LOW_SHELF, 15000, 20000},
        {"field, high shelf", Field, FILTER_HIGH_SHELF, 15000, 25000},
        {"field, peaking", Field, FILTER_PEQ, 15000, 25000},
        {"spin up at the limit", Spin, FILTER_LOW_SHELF, 20000, 20000},
        {"knob to its top", Knob, FILTER_LOW_SHELF, 15000, 20000},
        {"knob to its top, peaking", Knob, FILTER_PEQ, 15000, 30000, 240},
        {"peaking at 25000 turned low shelf", TypeList, FILTER_PEQ, 25000, 20000},
    };
    CEQDlg* dlg = OpenEQ(true, 1);
    ASSERT_NE(dlg, nullptr);
    Activate(*dlg);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog stays open across the cases, so each one rewrites the same band in the image
        // and has SelectChannel reload the controls from it.
        CFilter& f = PlaceBand(Image(), *Image().GetInData(1), 3, c.type, c.startHz, 360);
        dlg->SelectChannel(1);
        CEQBand& b = dlg->Band(3);
        switch (c.source) {
        case Field:
            Enter(b.m_editFreq, QStringLiteral("25000"));
            break;
        case Spin:
            ClickArrow(b.m_spinFreq, true);
            break;
        case Knob:
            TurnKnobToTop(b.m_knobFreq);
            break;
        case TypeList:
            // The entries of the type list stand in the order of the FILTER_ constants, so a
            // constant serves directly as the index to choose.
            Choose(b.m_cmbType, FILTER_LOW_SHELF);
            EXPECT_EQ(f.GetType(), FILTER_LOW_SHELF);
            // The shelf layout: slope list in place of the bandwidth row, Q greyed.
            EXPECT_TRUE(b.m_cmbSlope.isVisible());
            EXPECT_FALSE(b.m_editBandwidth.isVisible());
            EXPECT_FALSE(b.m_spinBandwidth.isVisible());
            EXPECT_FALSE(b.m_knobBandwidth.isVisible());
            EXPECT_FALSE(b.m_editQ.isEnabled());
            EXPECT_FALSE(b.m_spinQ.isEnabled());
            EXPECT_EQ(b.m_staticUnit.text(), "dB");
            break;
        }
        EXPECT_EQ(f.GetFreq(), c.expectHz);
        EXPECT_EQ(b.m_editFreq.text(), QString::number(c.expectHz));
        // Field and knob must show the held value, not the requested one: 25000 typed into a low
        // shelf leaves 20000 in the filter, the field and the knob alike.
        EXPECT_EQ(b.m_knobFreq.GetValue(), c.knob >= 0 ? c.knob : FreqScale::FreqToStep(c.expectHz));
        // This holds even for the spin case, where the frequency is 20000 before and after: a step
        // against the limit still raises the flag.
        EXPECT_TRUE(f.IsChanged());
    }
}

TEST_P(EQDlgK480Test, ChangingBetweenTheShelvesKeepsTheShelfLayoutAndTheSlope)
{
    CFilter& f = PlaceBand(Image(), *Image().GetOutData(2), 0, FILTER_LOW_SHELF, 100, 360);
    f.SetSlope(1);
    // The slope was set after PlaceBand had lowered the flags, so they are lowered once more.
    Image().ClearChangeFlags();
    CEQDlg* dlg = OpenEQ(false, 2);
    ASSERT_NE(dlg, nullptr);
    Activate(*dlg);
    CEQBand& b = dlg->Band(0);
    EXPECT_EQ(b.m_cmbSlope.currentIndex(), 1);
    Choose(b.m_cmbType, FILTER_HIGH_SHELF);
    EXPECT_EQ(f.GetType(), FILTER_HIGH_SHELF);
    EXPECT_EQ(f.GetSlope(), 1);
    EXPECT_TRUE(b.m_cmbSlope.isVisible());
    EXPECT_FALSE(b.m_editBandwidth.isVisible());
    EXPECT_EQ(b.m_staticUnit.text(), "dB");
    // Back to peaking: the bandwidth row again, Q enabled.
    Choose(b.m_cmbType, FILTER_PEQ);
    EXPECT_FALSE(b.m_cmbSlope.isVisible());
    EXPECT_TRUE(b.m_editBandwidth.isVisible());
    EXPECT_TRUE(b.m_knobBandwidth.isVisible());
    EXPECT_TRUE(b.m_editQ.isEnabled());
    EXPECT_EQ(b.m_staticUnit.text(), "Oct");
    // The slope list of a shelf.
    Choose(b.m_cmbType, FILTER_LOW_SHELF);
    // The type changes above have raised the flag; it is lowered so that the last check answers
    // for the slope alone. That check also needs the slope to have survived the turn to peaking:
    // were entry 0 already current, Choose would press no key and nothing would change.
    Image().ClearChangeFlags();
    Choose(b.m_cmbSlope, 0);
    EXPECT_EQ(f.GetSlope(), 0);
    EXPECT_TRUE(f.IsChanged());
}

TEST_P(EQDlgK480Test, OffSwitchesABandAndKeepsItsGainButLeavesA0dBBandAlone)
{
    for (bool input : {true, false}) {
        SCOPED_TRACE(input ? "input" : "output");
        CAudio_Channel& ch = Channel(input, 0);
        // Both bands are placed before the dialog opens, so it loads one that is off for want of
        // gain and one that is on.
        CFilter& flat = PlaceBand(Image(), ch, 0, FILTER_PEQ, 1000, 300);
        CFilter& lifted = PlaceBand(Image(), ch, 1, FILTER_PEQ, 2000, 360);
        CEQDlg* dlg = OpenEQ(input, 0);
        ASSERT_NE(dlg, nullptr);

        // 0.0 dB: the button stays sunken and nothing changes.
        QTest::mouseClick(&dlg->Band(0).m_btnOff, Qt::LeftButton);
        EXPECT_EQ(dlg->Band(0).m_btnOff.GetState(), 0);
        EXPECT_EQ(flat.GetBypass(), 1);
        EXPECT_EQ(ChangedFlags(), std::vector<std::string>{});

        // +6.0 dB: off with the gain kept, then on again.
        CEQBand& b = dlg->Band(1);
        QTest::mouseClick(&b.m_btnOff, Qt::LeftButton);
        EXPECT_EQ(b.m_btnOff.text(), "OFF");
        EXPECT_EQ(b.m_btnOff.GetState(), 0);
        // The controls show 0 dB while the filter keeps index 360. That kept value is what brings
        // 6.0 back when the button is clicked again.
        EXPECT_EQ(b.m_editGain.text(), "0.0");
        EXPECT_EQ(b.m_knobGain.GetValue(), 300);
        EXPECT_EQ(lifted.GetBypass(), 1);
        EXPECT_EQ(lifted.GetGainIndex(), 360);
        EXPECT_TRUE(lifted.IsChanged());
        QTest::mouseClick(&b.m_btnOff, Qt::LeftButton);
        EXPECT_EQ(b.m_btnOff.text(), "On");
        EXPECT_EQ(b.m_btnOff.GetState(), 1);
        EXPECT_EQ(b.m_editGain.text(), "6.0");
        EXPECT_EQ(b.m_knobGain.GetValue(), 360);
        EXPECT_EQ(lifted.GetBypass(), 0);
        dlg->CloseDialog();
        // Lets the closed dialog's queued work finish before the next pass opens one of the other
        // kind.
        RunQueued();
    }
}

TEST_P(EQDlgK480Test, TypedGainOf0dBSwitchesTheBandOffAndAnyOtherSwitchesItOn)
{
    CFilter& f = PlaceBand(Image(), *Image().GetInData(0), 4, FILTER_PEQ, 1000, 360);
    CEQDlg* dlg = OpenEQ(true, 0);
    ASSERT_NE(dlg, nullptr);
    Activate(*dlg);
    CEQBand& b = dlg->Band(4);
    Enter(b.m_editGain, QStringLiteral("0.0"));
    EXPECT_EQ(f.GetBypass(), 1);
    // Unlike the Off button, typing 0.0 overwrites the gain, so no earlier value is left to return
    // to.
    EXPECT_EQ(f.GetGainIndex(), 300);
    EXPECT_EQ(b.m_btnOff.text(), "OFF");
    EXPECT_EQ(b.m_btnOff.GetState(), 0);
    EXPECT_EQ(b.m_knobGain.GetValue(), 300);

    // Off with a kept gain: a new gain switches it on.
    f.SetGainIndex(360);
    // Bypass is set after the gain, since a gain other than 0 dB is expected to switch the band
    // on. This order gives a band that is off but holds +6.0 dB.
    f.SetBypass(1);
    dlg->SelectChannel(0);
    Enter(b.m_editGain, QStringLiteral("-3.5"));
    EXPECT_EQ(f.GetBypass(), 0);
    EXPECT_EQ(f.GetGainIndex(), 265);
    EXPECT_EQ(b.m_btnOff.text(), "On");
    EXPECT_EQ(b.m_knobGain.GetValue(), 265);

    // The gain spin steps the band too.
    ClickArrow(b.m_spinGain, true);
    // One click is one index, 0.1 dB: 265 becomes 266, shown as -3.4.
    EXPECT_EQ(f.GetGainIndex(), 266);
    EXPECT_EQ(b.m_editGain.text(), "-3.4");
}

TEST_P(EQDlgTest, BandwidthQAndTheirKnobShowOneIndex)
{
    // Steps of 0.01 octave on the K480, 0.05 on the K360 and K240.
    const bool fine = Info().model == kModelK480;
    const int oneOctave = fine ? 95 : 19;
    const int twoOctaves = fine ? 195 : 39;
    // Starts at index 4, well away from one octave, so the Q typed below has to move the index for
    // the check to pass.
    CFilter& f = PlaceBand(Image(), *Image().GetInData(LastInput()), 0, FILTER_PEQ, 1000, 360, 4);
    CEQDlg* dlg = OpenEQ(true, LastInput());
    ASSERT_NE(dlg, nullptr);
    Activate(*dlg);
    CEQBand& b = dlg->Band(0);
    // For a bandwidth of N octaves Q is sqrt(2^N) / (2^N - 1), which for one octave is 1.414. The
    // typed Q must therefore land on the one octave index.
    Enter(b.m_editQ, QStringLiteral("1.414"));
    EXPECT_EQ(f.GetBandwidthIndex(), oneOctave);
    EXPECT_EQ(b.m_editBandwidth.text(), "1.00");
    EXPECT_EQ(b.m_knobBandwidth.GetValue(), oneOctave);

    Enter(b.m_editBandwidth, QStringLiteral("2.00"));
    EXPECT_EQ(f.GetBandwidthIndex(), twoOctaves);
    // The Q spin holds the bandwidth index, not a Q value, which is why it is compared with the
    // same number as the knob.
    EXPECT_EQ(b.m_spinQ.GetPos(), twoOctaves);
    EXPECT_EQ(b.m_knobBandwidth.GetValue(), twoOctaves);

    ClickArrow(b.m_spinBandwidth, true);
    EXPECT_EQ(f.GetBandwidthIndex(), twoOctaves + 1);
    EXPECT_EQ(b.m_editBandwidth.text(), fine ? "2.01" : "2.05");

    TurnKnobToTop(b.m_knobBandwidth);
    // The top of the knob is the model's highest index, and it reads 3.00 octaves with either step
    // size.
    EXPECT_EQ(f.GetBandwidthIndex(), Info().bandwidthMax);
    EXPECT_EQ(b.m_editBandwidth.text(), "3.00");
    EXPECT_EQ(b.m_spinQ.GetPos(), Info().bandwidthMax);
}

TEST_P(EQDlgK480Test, EnterCommitsAFieldAndNeitherEnterNorEscClosesTheDialog)
{
    CFilter& f = PlaceBand(Image(), *Image().GetOutData(5), 2, FILTER_PEQ, 1000, 360);
    CEQDlg* dlg = OpenEQ(false, 5);
    ASSERT_NE(dlg, nullptr);
    Activate(*dlg);
    CEQBand& b = dlg->Band(2);
    Enter(b.m_editFreq, QStringLiteral("1234"));
    EXPECT_EQ(f.GetFreq(), 1234);
    EXPECT_EQ(b.m_knobFreq.GetFreq(), 1234);
    TypeInto(b.m_editFreq, QStringLiteral("555"));
    QTest::keyClick(&b.m_editFreq, Qt::Key_Escape);
    // Esc in a field commits what was typed, just as Enter does, instead of restoring 1234.
    EXPECT_EQ(f.GetFreq(), 555);
    // These keys go to the dialog itself rather than a field. A plain QDialog would be rejected by
    // Esc, so this checks that the default is overridden.
    QTest::keyClick(dlg, Qt::Key_Escape);
    QTest::keyClick(dlg, Qt::Key_Return);
    RunQueued();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(Dialog(false, 5), dlg);

    // Tab moves nowhere.
    b.m_editGain.setFocus();
    QTest::keyClick(&b.m_editGain, Qt::Key_Tab);
    EXPECT_EQ(dlg->focusWidget(), &b.m_editGain);
}

TEST_P(EQDlgK480Test, CloseBoxCommitsTheTypedFieldReturnsTheGraphToAllCurvesAndClearsTheSlot)
{
    CFilter& f = PlaceBand(Image(), *Image().GetInData(3), 5, FILTER_PEQ, 1000, 360);
    CEQDlg* dlg = OpenEQ(true, 3);
    ASSERT_NE(dlg, nullptr);
    Activate(*dlg);
    // Typed without Enter, so the value is still pending in the field and closing has to commit
    // it.
    TypeInto(dlg->Band(5).m_editGain, QStringLiteral("4.5"));
    // A QPointer turns null when its object is destroyed. The dialog outlives close() until the
    // queued events run, so dlg may still be read up to RunQueued, while the form's slot is
    // already empty.
    QPointer<CEQDlg> guard(dlg);
    dlg->close();
    EXPECT_EQ(f.GetGainIndex(), 345);
    EXPECT_EQ(Graph().GetMode(), 0);
    EXPECT_EQ(Dialog(true, 3), nullptr);
    EXPECT_FALSE(dlg->isVisible());
    // A drag notice that arrives now finds no dialog.
    form->OnCurveDragged(5, 1);
    RunQueued();
    EXPECT_TRUE(guard.isNull());

    // CloseDialog does what the close box does; the next click opens a new one.
    CEQDlg* again = OpenEQ(true, 3);
    ASSERT_NE(again, nullptr);
    // The new dialog loads from the image, so 4.5 here proves that the value committed on closing
    // was stored there.
    EXPECT_EQ(again->Band(5).m_editGain.text(), "4.5");
    again->CloseDialog();
    EXPECT_EQ(Graph().GetMode(), 0);
    EXPECT_EQ(Dialog(true, 3), nullptr);
}

TEST_P(EQDlgK480Test, GraphDragReachesTheOpenDialogAndAClickRetargetsTheGraph)
{
    // Stays in force for the whole test, which fires the graph's notice timer by hand. The check
    // that the field still reads 1000 after the drag depends on no tick coming earlier.
    CTimerSet::CDrivenByTest driven;
    CFilter& f = PlaceBand(Image(), *Image().GetInData(1), 0, FILTER_PEQ, 1000, 300);
    CEQDlg* in = OpenEQ(true, 1);
    CEQDlg* out = OpenEQ(false, 4);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    // The dialog opened last owns the graph, so it starts on the output channel although the input
    // dialog is open too.
    EXPECT_EQ(Graph().GetMode(), 2);
    EXPECT_EQ(Graph().GetOutChannel(), 4);

    // A click into the input dialog makes the graph edit its channel.
    QTest::mouseClick(&in->Band(7).m_grpFrame, Qt::LeftButton, {}, QPoint(5, 60));
    EXPECT_EQ(Graph().GetMode(), 1);
    EXPECT_EQ(Graph().GetInChannel(), 1);

    // Drag band 1's handle up and to the right on the graph.
    const CPoint c = f.GetBandRect().CenterPoint();
    // The drag has to start on the band's handle, so its position is taken from the filter's own
    // rectangle rather than from fixed coordinates.
    const QPoint from(c.x, c.y);
    QTest::mouseMove(&Graph(), from);
    QTest::mousePress(&Graph(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&Graph(), from + QPoint(20, -30));
    QTest::mouseMove(&Graph(), from + QPoint(40, -60));
    QTest::mouseRelease(&Graph(), Qt::LeftButton, {}, from + QPoint(40, -60));
    ASSERT_NE(f.GetFreq(), 1000);
    ASSERT_NE(f.GetGainIndex(), 300);
    // The drag writes to the filter at once, but the dialog hears of it through the notice timer,
    // so the field lags until that timer's tick.
    EXPECT_EQ(in->Band(0).m_editFreq.text(), "1000");
    Graph().OnTimer(CFStatic::kNoticeTimer);
    CEQBand& b = in->Band(0);
    EXPECT_EQ(b.m_editFreq.text(), QString::number(f.GetFreq()));
    EXPECT_EQ(b.m_knobFreq.GetFreq(), f.GetFreq());
    EXPECT_EQ(b.m_spinGain.GetPos(), f.GetGainIndex());
    EXPECT_EQ(b.m_knobGain.GetValue(), f.GetGainIndex());
    // The band began at index 300, which is off; dragging it away from 0 dB must also switch it
    // on.
    EXPECT_EQ(b.m_btnOff.text(), "On");
    EXPECT_EQ(b.m_btnOff.GetState(), 1);

    // The output dialog, clicked, takes the graph back.
    QTest::mouseClick(&out->Band(0).m_grpFrame, Qt::LeftButton, {}, QPoint(5, 60));
    EXPECT_EQ(Graph().GetMode(), 2);
    EXPECT_EQ(Graph().GetOutChannel(), 4);
}

// Unlike loading a band, a refresh shows a bypassed band's kept gain in the
// field; only the input twin's knob goes to its centre.
TEST_P(EQDlgK480Test, RefreshOfABypassedBandPutsEachTwinsGainKnobWhereItBelongs)
{
    for (bool input : {true, false}) {
        SCOPED_TRACE(input ? "input" : "output");
        CFilter& f = PlaceBand(Image(), Channel(input, 0), 3, FILTER_PEQ, 1000, 360);
        CEQDlg* dlg = OpenEQ(input, 0);
        ASSERT_NE(dlg, nullptr);
        // Written straight to the filter after the dialog has loaded the band, so the controls are
        // out of date until RefreshBand.
        f.SetBypass(1);
        f.SetBandwidthIndex(120);
        dlg->RefreshBand(3);
        CEQBand& b = dlg->Band(3);
        EXPECT_EQ(b.m_knobGain.GetValue(), input ? 300 : 360);
        EXPECT_EQ(b.m_spinGain.GetPos(), 360);
        EXPECT_EQ(b.m_editGain.text(), "6.0");
        EXPECT_EQ(b.m_btnOff.text(), "OFF");
        // Index 120 is 0.05 + 120 * 0.01 = 1.25 octaves.
        EXPECT_EQ(b.m_editBandwidth.text(), "1.25");
        EXPECT_EQ(b.m_knobBandwidth.GetValue(), 120);
    }
}

TEST_P(EQDlgK480Test, SwitchingAwayClosesTheDialogsAndLeavesTheGraphShowingAllCurves)
{
    Image().ClearChangeFlags();
    // Held by QPointer because CloseChildDialogs destroys the dialogs before it returns: both
    // pointers must be null with no queued events run, unlike after the close box.
    QPointer<CEQDlg> in = OpenEQ(true, 0);
    QPointer<CEQDlg> out = OpenEQ(false, 7);
    ASSERT_TRUE(in && out);
    form->CloseChildDialogs();
    EXPECT_TRUE(in.isNull());
    EXPECT_TRUE(out.isNull());
    EXPECT_EQ(Graph().GetMode(), 0);
    EXPECT_EQ(ChangedFlags(), std::vector<std::string>{});
}
