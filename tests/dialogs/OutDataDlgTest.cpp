/*
 * Drives the output channel dialog with its routing, crossover, delay and compressor sections, and
 * checks it against the settings image and the graph that follows it. Values go into the image
 * first and reach the controls through Open or SelectChannel; the controls are then worked as a
 * user would, and the image, the texts and the change flags are compared. Several controls depend
 * on others: release on attack, automatic times on the high-pass, each crossover filter on its
 * partner. The K480 suite covers the full compressor and the narrow-screen layout.
 */
#include "SettingsDlgFixture.h"

#include "controls/NumType.h"
#include "controls/StateButton.h"
#include "dialogs/OutDataDlg.h"

#include "frame/ScreenFit.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

class OutDataDlgTest : public SettingsDlgTest<COutDataDlg> {
protected:
    CAudio_OutData& Out(int i) { return *image.GetOutData(i); }
    CNumEdit& Edit(int id) { return *Item<CNumEdit>(id); }
    CBitmapSlider& Fader(int id) { return *Item<CBitmapSlider>(id); }
    CStateButton& Button(int id) { return *Item<CStateButton>(id); }
    void Click(int id) { QTest::mouseClick(Item<QAbstractButton>(id), Qt::LeftButton); }
    std::string AttackText(int code)
    {
        NumFields f;
        f.value = code;
        // 106 is the highest attack code used here, the one that stands for 100 ms.
        f.maximum = 106;
        return NumTypeText(NUMTYPE_ATTACK, f).value_or("?");
    }
    // A compressor with its own times on output 0, flags cleared.
    void Compressor(int attack, int release, int autoTimes = 0)
    {
        // Mode 1 is the compressor and mode 0 the limiter. Automatic times need mode 1, since the
        // dialog clears them for a limiter. The flags are cleared last because each setter before
        // may raise them.
        Out(0).SetCompMode(1);
        Out(0).SetAuto(autoTimes);
        Out(0).SetAttack(static_cast<std::uint8_t>(attack));
        Out(0).SetRelease(static_cast<std::uint8_t>(release));
        image.ClearChangeFlags();
    }
};
using OutDataDlgK480Test = OutDataDlgTest;

}  // namespace

TEST_P(OutDataDlgTest, ShowsItsModelsControlsAndOpeningOrReselectingRaisesNoFlag)
{
    CAudio_OutData& out = Out(2);
    // The route is a bit mask by input: 3 is 0b11, so the first two buttons are on and the third
    // is off.
    out.SetRoute(3);
    out.SetDelay(50);
    // Threshold codes are tenths with 0.0 at 300, so -10 is stored as 200 and -20 as 100.
    out.SetThreshold(300);
    out.SetLevel2(40);
    out.SetRatio(2);
    out.GetHighPass()->SetFreq(100);
    out.GetHighPass()->SetFamily(1);
    out.GetHighPass()->SetSlope(2);
    image.ClearChangeFlags();
    Open(2);
    // Goes away and back, so that the flag check covers a reload as well as the opening.
    dlg->SelectChannel(3);
    dlg->SelectChannel(2);
    EXPECT_TRUE(RaisedFlags(image).empty());
    EXPECT_EQ(dlg->windowTitle(), "Out3");
    EXPECT_EQ(graph.GetOutChannel(), 2);
    EXPECT_EQ(graph.GetMode(), kDisplayOutXover);
    EXPECT_EQ(Button(COutDataDlg::IDC_ROUTE_1 + 1).text(), "ON");
    EXPECT_EQ(Button(COutDataDlg::IDC_ROUTE_1 + 2).text(), "OFF");
    EXPECT_EQ(Edit(COutDataDlg::IDC_THRESHOLD).text(), "0.0");
    EXPECT_EQ(Fader(COutDataDlg::IDC_THRESHOLD_FADER).GetPos(), 200);
    EXPECT_EQ(Edit(COutDataDlg::IDC_CLIP).text(), "6.0");
    EXPECT_EQ(Edit(COutDataDlg::IDC_RATIO).text(), "1:4");
    EXPECT_EQ(Edit(COutDataDlg::IDC_HPF_SLOPE).text(), "24");
    // The slope fader runs from code 3 at the top down to 0, so code 2, shown as 24, stands at 3 -
    // 2 = 1.
    EXPECT_EQ(Fader(COutDataDlg::IDC_HPF_SLOPE_FADER).GetPos(), 1);
    // Family buttons count the other way from routing buttons: the chosen one has state 0 and the
    // rest 1, while a route that is on has state 1.
    for (int f = 0; f < COutDataDlg::kFamilies; ++f)
        EXPECT_EQ(Button(COutDataDlg::kHpfFamilyIds[f]).GetState(), f == 1 ? 0 : 1) << f;

    // The routing buttons of the model's inputs; the compressor's clip
    // limit, ratio and modes on the K480 only, whose window is the template's.
    const bool full = Values().fullCompressor;
    for (int n = 0; n < COutDataDlg::kRoutes; ++n)
        EXPECT_EQ(Shown(COutDataDlg::IDC_ROUTE_1 + n), n < Values().inputs) << n;
    for (int id : std::initializer_list<int>{1125, COutDataDlg::IDC_RELEASE_FADER, 1114, COutDataDlg::IDC_ATTACK})
        EXPECT_TRUE(Shown(id)) << id;
    for (int id : std::initializer_list<int>{1132, COutDataDlg::IDC_CLIP, COutDataDlg::IDC_RATIO_FADER, 1134, COutDataDlg::IDC_AUTO, 1337,
                   COutDataDlg::IDC_COMPRESSOR})
        EXPECT_EQ(Shown(id), full) << id;
    EXPECT_EQ(dlg->size(), full ? QSize(1444, 220) : QSize(909, 220));

    // The one change of an opening: a limiter never keeps automatic times.
    Out(4).SetCompMode(0);
    Out(4).SetAuto(1);
    // Leaves the flag checked below to the selection alone, not to the two setters.
    image.ClearChangeFlags();
    dlg->SelectChannel(4);
    EXPECT_EQ(Out(4).GetAuto(), 0);
    EXPECT_EQ(RaisedFlags(image), std::vector<std::string>{"out 4 compressor"});
}

TEST_P(OutDataDlgTest, RoutingButtonsSwitchInputsAndTheSmallerModelsKeepOne)
{
    const int in2 = COutDataDlg::IDC_ROUTE_1 + 1;
    Out(0).SetRoute(0b10);
    image.ClearChangeFlags();
    Open(0);
    Click(in2);
    // Input 2 is the output's last route. Where one has to stay, the click changes neither mask
    // nor flags, and the button has to go back to its ON look.
    if (Values().keepsOneRoute) {
        EXPECT_EQ(Out(0).GetRoute(), 0b10);
        EXPECT_EQ(Button(in2).GetState(), 1);
        EXPECT_EQ(Button(in2).text(), "ON");
        EXPECT_TRUE(RaisedFlags(image).empty());
    } else {
        EXPECT_EQ(Out(0).GetRoute(), 0);
        EXPECT_EQ(Button(in2).text(), "OFF");
    }

    // With two routes set, every model lets one go: 0b11 without bit 1 is 0b01, and the second
    // click brings the bit back.
    Out(0).SetRoute(0b11);
    dlg->SelectChannel(0);
    Click(in2);
    EXPECT_EQ(Out(0).GetRoute(), 0b01);
    EXPECT_EQ(Button(in2).GetState(), 0);
    EXPECT_EQ(Button(in2).text(), "OFF");
    Click(in2);
    EXPECT_EQ(Out(0).GetRoute(), 0b11);
    EXPECT_EQ(Button(in2).text(), "ON");
    EXPECT_TRUE(Out(0).IsLevelChanged());
}

TEST_P(OutDataDlgTest, CrossoverFrequencyStopsAtTheOtherFilters)
{
    CFilter& hp = *Out(1).GetHighPass();
    CFilter& lp = *Out(1).GetLowPass();
    hp.SetFreq(100);
    lp.SetFreq(12000);
    Open(1);
    // The entry brings up the message, and what is then stored is the low-pass frequency of 12000,
    // the highest the high-pass may take here.
    Type(Edit(COutDataDlg::IDC_HPF_FREQ), "40000");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Out of Range"});
    EXPECT_EQ(hp.GetFreq(), 12000);
    EXPECT_EQ(Edit(COutDataDlg::IDC_HPF_FREQ).text(), "12000");
    EXPECT_EQ(Fader(COutDataDlg::IDC_HPF_FADER).GetFreqPos(), 12000);

    hp.SetFreq(80);
    dlg->SelectChannel(1);
    // The same rule from the other side: the low-pass may not go below the high-pass, so 50
    // becomes 80.
    Type(Edit(COutDataDlg::IDC_LPF_FREQ), "50");
    EXPECT_EQ(lp.GetFreq(), 80);
    EXPECT_EQ(Edit(COutDataDlg::IDC_LPF_FREQ).text(), "80");
    EXPECT_TRUE(lp.IsChanged());

    // The faders stop there too; equal frequencies are allowed.
    lp.SetFreq(1000);
    dlg->SelectChannel(1);
    // Upwards is towards higher frequencies. The drag is longer than the fader's travel, so it is
    // the other filter that stops it at 1000.
    Drag(Fader(COutDataDlg::IDC_HPF_FADER), -400);
    EXPECT_EQ(hp.GetFreq(), 1000);
    EXPECT_EQ(Edit(COutDataDlg::IDC_HPF_FREQ).text(), "1000");
    hp.SetFreq(200);
    dlg->SelectChannel(1);
    Drag(Fader(COutDataDlg::IDC_LPF_FADER), 400);
    EXPECT_EQ(lp.GetFreq(), 200);
}

TEST_P(OutDataDlgTest, ReleaseIsShownAsATimeRelativeToTheAttack)
{
    // The time is the attack time multiplied by the release factor. Release codes 0 to 5 stand for
    // 2, 4, 6, 8, 16 and 32 times. Attack codes up to 7 go in steps of 0.1 ms from 0.3 to 1 ms,
    // and from there in steps of 1 ms. So attack 10 is 4 ms, and release 3 makes it 8 x 4 = 32 ms.
    struct Row {
        int attack;
        int release;
        const char* text;
    } rows[] = {
        {10, 3, "8X (32ms)"}, {3, 5, "32X (19.2ms)"}, {0, 0, "2X (0.6ms)"}, {6, 4, "16X (14.4ms)"},
        {7, 1, "4X (4ms)"},   {106, 5, "32X (3200ms)"},
    };
    Open(0);
    for (const Row& r : rows) {
        Compressor(r.attack, r.release);
        dlg->SelectChannel(0);
        EXPECT_EQ(Edit(COutDataDlg::IDC_RELEASE).text(), r.text) << r.attack << " " << r.release;
        EXPECT_EQ(Fader(COutDataDlg::IDC_RELEASE_FADER).GetPos(), 5 - r.release);
    }

    // Moving either fader stores its code and writes the text again.
    Compressor(10, 3);
    dlg->SelectChannel(0);
    Drag(Fader(COutDataDlg::IDC_RELEASE_FADER), -400);
    EXPECT_EQ(Out(0).GetRelease(), 5);
    // The attack is still 4 ms, so 32 x 4 = 128 ms. The attack drag below then takes it to 0.3 ms,
    // and 32 x 0.3 gives 9.6 ms.
    EXPECT_EQ(Edit(COutDataDlg::IDC_RELEASE).text(), "32X (128ms)");
    Drag(Fader(COutDataDlg::IDC_ATTACK_FADER), 400);
    EXPECT_EQ(Out(0).GetAttack(), 0);
    EXPECT_EQ(Edit(COutDataDlg::IDC_ATTACK).text().toStdString(), AttackText(0));
    EXPECT_EQ(Edit(COutDataDlg::IDC_RELEASE).text(), "32X (9.6ms)");
    // A half-typed attack is not taken for the shown one.
    QTest::mouseClick(&Edit(COutDataDlg::IDC_ATTACK), Qt::LeftButton);
    QTest::keyClicks(&Edit(COutDataDlg::IDC_ATTACK), "5");
    Drag(Fader(COutDataDlg::IDC_RELEASE_FADER), 400);
    // Worked out from the stored attack code 0, 2 x 0.3 = 0.6 ms, and not from the 5 standing
    // uncommitted in the field.
    EXPECT_EQ(Edit(COutDataDlg::IDC_RELEASE).text(), "2X (0.6ms)");
}

TEST_P(OutDataDlgTest, FamilyButtonsActAsOneGroupAndTheSlopeFaderStandsUpsideDown)
{
    CFilter& lp = *Out(0).GetLowPass();
    // The low-pass has to start in another family, or the first click would change nothing and
    // prove nothing.
    ASSERT_NE(lp.GetFamily(), 0);
    Open(0);
    const int lr = COutDataDlg::kLpfFamilyIds[0];
    Click(lr);
    EXPECT_EQ(lp.GetFamily(), 0);
    EXPECT_TRUE(lp.IsChanged());
    for (int f = 0; f < COutDataDlg::kFamilies; ++f)
        EXPECT_EQ(Button(COutDataDlg::kLpfFamilyIds[f]).GetState(), f == 0 ? 0 : 1) << f;
    // Clears the flag of the first click, so the check below shows that a click on the button
    // already chosen is no change.
    lp.SetChanged(0);
    Click(lr);
    EXPECT_EQ(lp.GetFamily(), 0);
    EXPECT_EQ(Button(lr).GetState(), 0);
    EXPECT_FALSE(lp.IsChanged());

    Drag(Fader(COutDataDlg::IDC_LPF_SLOPE_FADER), -200);
    EXPECT_EQ(lp.GetSlope(), 3);
    EXPECT_EQ(Edit(COutDataDlg::IDC_LPF_SLOPE).text(), "48");
}

TEST_P(OutDataDlgK480Test, AutoShowsTheDerivedTimesAndEveryModeKeepsTheStoredOnes)
{
    Out(0).GetHighPass()->SetFreq(100);
    Out(0).SetLevel2(30);
    // Has to follow the two setters before it, because it ends by clearing the flags they may have
    // raised.
    Compressor(20, 2);
    Open(0);
    CNumEdit& attack = Edit(COutDataDlg::IDC_ATTACK);
    const std::string stored = AttackText(20);
    EXPECT_EQ(attack.text().toStdString(), stored);

    Click(COutDataDlg::IDC_AUTO);
    const int automatic = Out(0).GetAutoAttack();
    EXPECT_EQ(attack.text().toStdString(), AttackText(automatic));
    // Auto shows a factor of 16 whatever is stored. The stored release code 2 would read 6X, as it
    // does again after Manual.
    EXPECT_TRUE(Edit(COutDataDlg::IDC_RELEASE).text().startsWith("16X ("));
    EXPECT_FALSE(attack.isEnabled());
    EXPECT_FALSE(Fader(COutDataDlg::IDC_RELEASE_FADER).isEnabled());
    EXPECT_EQ(Out(0).GetAuto(), 1);
    // Automatic times are for display only: the user's own codes stay in the image, which is what
    // lets Manual bring them back.
    EXPECT_EQ(Out(0).GetAttack(), 20);
    EXPECT_EQ(Out(0).GetRelease(), 2);
    EXPECT_EQ(RaisedFlags(image), std::vector<std::string>{"out 0 compressor"});

    // The high-pass moves the automatic attack; the low-pass does not.
    Type(Edit(COutDataDlg::IDC_HPF_FREQ), "600");
    // Makes sure that 600 instead of 100 really gives another automatic attack, so that the text
    // comparison after it means something.
    EXPECT_NE(Out(0).GetAutoAttack(), automatic);
    EXPECT_EQ(attack.text().toStdString(), AttackText(Out(0).GetAutoAttack()));
    const QString shown = attack.text();
    Type(Edit(COutDataDlg::IDC_LPF_FREQ), "10000");
    EXPECT_EQ(attack.text(), shown);
    EXPECT_EQ(Out(0).GetAttack(), 20);

    Click(COutDataDlg::IDC_MANUAL);
    EXPECT_EQ(attack.text().toStdString(), stored);
    EXPECT_TRUE(attack.isEnabled());
    EXPECT_EQ(Out(0).GetAuto(), 0);
    EXPECT_TRUE(Edit(COutDataDlg::IDC_RELEASE).text().startsWith("6X ("));

    // Limit forces Manual and greys what a limiter has not.
    Click(COutDataDlg::IDC_AUTO);
    Click(COutDataDlg::IDC_LIMIT);
    EXPECT_EQ(Out(0).GetCompMode(), 0);
    EXPECT_EQ(Out(0).GetAuto(), 0);
    EXPECT_TRUE(Item<QAbstractButton>(COutDataDlg::IDC_MANUAL)->isChecked());
    EXPECT_EQ(attack.text().toStdString(), stored);
    for (int id : {COutDataDlg::IDC_CLIP, COutDataDlg::IDC_CLIP_FADER, COutDataDlg::IDC_RATIO_FADER,
                   COutDataDlg::IDC_MANUAL, COutDataDlg::IDC_AUTO})
        EXPECT_FALSE(Item(id)->isEnabled()) << id;
    Click(COutDataDlg::IDC_COMPRESSOR);
    EXPECT_EQ(Out(0).GetCompMode(), 1);
    for (int id : {COutDataDlg::IDC_CLIP, COutDataDlg::IDC_CLIP_FADER, COutDataDlg::IDC_RATIO_FADER,
                   COutDataDlg::IDC_MANUAL, COutDataDlg::IDC_AUTO})
        EXPECT_TRUE(Item(id)->isEnabled()) << id;
    // The clip code of 30 set at the start has survived the limiter; its fader shows it upside
    // down at 100 - 30 = 70.
    EXPECT_EQ(Fader(COutDataDlg::IDC_CLIP_FADER).GetPos(), 70);
    EXPECT_EQ(Out(0).GetAttack(), 20);
    EXPECT_EQ(Out(0).GetRelease(), 2);
}

TEST_P(OutDataDlgTest, AClickIntoTheDialogBringsTheGraphBackAndClosingShowsEveryChannel)
{
    Open(5);
    EXPECT_EQ(graph.GetMode(), kDisplayOutXover);
    // Points the graph elsewhere behind the dialog's back, so the press below has something to
    // restore.
    graph.SetOutChannel(1);
    graph.SetMode(kDisplayOutEQ);
    // A press anywhere in the dialog, a frame included.
    QTest::mousePress(Item(1106), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Item(1106), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(graph.GetOutChannel(), 5);
    EXPECT_EQ(graph.GetMode(), kDisplayOutXover);
    dlg->close();
    EXPECT_EQ(graph.GetMode(), kDisplayOverview);
}

TEST_P(OutDataDlgTest, EnterAndEscCommitAndCloseNothingAndTabStaysPut)
{
    Open(0);
    CNumEdit& threshold = Edit(COutDataDlg::IDC_THRESHOLD);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTest::mouseClick(&threshold, Qt::LeftButton);
        threshold.selectAll();
        // Two different entries, so that Escape cannot pass on what Return stored; had it dropped
        // the entry, the code would still be 200.
        QTest::keyClicks(&threshold, key == Qt::Key_Return ? "-10" : "-20");
        QTest::keyClick(&threshold, key);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(Out(0).GetThreshold(), key == Qt::Key_Return ? 200 : 100);
    }
    QTest::mouseClick(&threshold, Qt::LeftButton);
    QTest::keyClick(&threshold, Qt::Key_Tab);
    EXPECT_TRUE(threshold.hasFocus());
}

TEST_P(OutDataDlgK480Test, CutToANarrowScreenItsModeGroupScrollsIntoReachAndWorks)
{
    Compressor(20, 2);
    Open(0);
    const QSize full = dlg->size();
    EXPECT_EQ(dlg->findChild<QScrollArea*>(), nullptr);  // it fits the test's screen
    // The template's controls in focus order.
    auto focusOrder = [this] {
        std::vector<int> ids;
        // The focus chain is a ring, so the walk ends on coming back to the dialog. Widgets
        // without a control id, such as those a scroll area brings along, are skipped, which keeps
        // the lists before and after the cut comparable.
        for (QWidget* w = dlg->nextInFocusChain(); w != dlg; w = w->nextInFocusChain())
            if (const QVariant id = w->property("dlgCtrlId"); id.isValid())
                ids.push_back(id.toInt());
        return ids;
    };
    const std::vector<int> order = focusOrder();

    const QRect area(0, 0, 1280, 800);
    // The fitting is called directly with an area narrower than the 1444 pixels of the K480's
    // window, so the test does not depend on the real screen.
    dlg->findChild<CScreenFit*>()->FitInto(area);
    EXPECT_EQ(focusOrder(), order);
    EXPECT_TRUE(area.contains(dlg->frameGeometry()));
    EXPECT_EQ(dlg->frameGeometry().width(), 1280);
    auto* scroll = dlg->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // The contents keep their full size inside the scroll area: they are moved, not squeezed.
    EXPECT_EQ(scroll->widget()->size(), full);
    // Lets pending layout and show events run before the scroll bars are looked at.
    QCoreApplication::processEvents();
    // Only across: the whole height shows.
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    EXPECT_GE(scroll->viewport()->height(), full.height());

    QAbstractButton& limit = *Item<QAbstractButton>(COutDataDlg::IDC_LIMIT);
    // Maps the control into the viewport's coordinates and asks for the whole of it, so a button
    // cut at the edge counts as out of view.
    auto inView = [&](QWidget& w) {
        const QRect r(w.mapTo(scroll->viewport(), QPoint(0, 0)), w.size());
        return scroll->viewport()->rect().contains(r);
    };
    EXPECT_FALSE(inView(limit));
    QScrollBar* across = scroll->horizontalScrollBar();
    QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - 30, across->height() / 2));
    // Stops at the end of the scroll range too. A button that never comes into view then fails the
    // assertion below instead of looping for ever.
    while (across->value() < across->maximum() && !inView(limit))
        QTest::mouseClick(across, Qt::LeftButton, {}, QPoint(across->width() - 30, across->height() / 2));
    ASSERT_TRUE(inView(limit));
    Click(COutDataDlg::IDC_LIMIT);
    EXPECT_EQ(Out(0).GetCompMode(), 0);
    // The shown controls are still the dialog's, the hidden ones stay hidden.
    EXPECT_TRUE(Shown(COutDataDlg::IDC_ROUTE_1 + 3));
    // The controls now belong to the scroll area's contents, and the lookup by id has to find them
    // there.
    EXPECT_EQ(Item(COutDataDlg::IDC_ROUTE_1)->parentWidget(), scroll->widget());
}

TEST_P(OutDataDlgTest, DelaySpinsSitOnTheirFieldsAndStepThemByKeyAndTheDisplaysAreReadOnly)
{
    Open(0);
    ExpectDelaySpinsOnTheirFields();
    QTest::mouseClick(&DelayEdit(0), Qt::LeftButton);
    QTest::keyClick(&DelayEdit(0), Qt::Key_Up);
    EXPECT_EQ(Out(0).GetDelay(), 1u);
    // These fields only display a value; the tests above change slope and release through their
    // faders.
    for (int id : {COutDataDlg::IDC_HPF_SLOPE, COutDataDlg::IDC_LPF_SLOPE, COutDataDlg::IDC_RELEASE,
                   COutDataDlg::IDC_RATIO})
        EXPECT_TRUE(Edit(id).isReadOnly()) << id;
}

FOR_EVERY_MODEL(OutDataDlgTest);
INSTANTIATE_TEST_SUITE_P(Model, OutDataDlgK480Test, ::testing::Values(kModelK480), ModelName);
