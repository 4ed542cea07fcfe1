/*
 * Drives the input channel dialog over an in-memory image of the device settings and checks both
 * directions. Values set in the image must show in the edits and faders after Open or
 * SelectChannel, and what is typed, dragged or clicked must reach the image and raise its change
 * flags. The tests also write to the image directly, and then select the channel again so that the
 * dialog loads the new values. Flags stay raised until cleared, so a test that compares them
 * clears them after its setup.
 */
#include "SettingsDlgFixture.h"

#include "controls/NumType.h"
#include "dialogs/InDataDlg.h"
#include "frame/DialogTemplate.h"

#include <QAbstractButton>

#include <memory>
#include <utility>
#include <vector>

namespace {

// The control accessors dereference what the lookup finds, so they can be used only once a dialog
// exists. They work for hidden controls too, which the threshold test relies on for the K240.
class InDataDlgTest : public SettingsDlgTest<CInDataDlg> {
protected:
    CAudio_InData& In(int i) { return *image.GetInData(i); }
    CNumEdit& Threshold() { return *Item<CNumEdit>(CInDataDlg::IDC_THRESHOLD); }
    CBitmapSlider& ThresholdFader() { return *Item<CBitmapSlider>(CInDataDlg::IDC_THRESHOLD_FADER); }
    CBitmapSlider& DelayFader() { return *Item<CBitmapSlider>(CInDataDlg::IDC_DELAY_FADER); }
    // The text a delay code shows in one unit's field.
    std::string DelayText(int unit, int code)
    {
        // The text comes from the field's own number type, with the delay range and temperature it
        // depends on. A code without a text gives "?", so the comparison fails with something
        // readable instead of an exception.
        NumFields f;
        f.value = code;
        f.maximum = static_cast<int>(Values().delayMax);
        f.temperature = image.GetTemperature();
        return NumTypeText(DelayEdit(unit).GetType(), f).value_or("?");
    }
    // Threshold codes count whole steps up from -120: code 0 reads "-120.0" and code 20 reads
    // "-100.0".
    static QString Dbu(int code) { return QString::number(code - 120.0, 'f', 1); }
};
using InDataDlgK480Test = InDataDlgTest;

// A form as a channel dialog sees it, recording what it is asked.
struct RecordingHost : CChannelDlgHost {
    int InEQSlot(int) const override { return -1; }
    // The offset of 10 tells a slot from an input number: a dialog on input 1 must release slot
    // 11, not 1.
    int InDataSlot(int input) const override { return 10 + input; }
    int OutEQSlot(int) const override { return -1; }
    int OutDataSlot(int) const override { return -1; }
    void ReleaseDialogSlot(int slot, const CDialog*) override { released.push_back(slot); }
    void ApplyInputSource(int source, bool send) override { sources.emplace_back(source, send); }
    std::vector<int> released;
    std::vector<std::pair<int, bool>> sources;
};

}  // namespace

TEST_P(InDataDlgTest, ShowsItsModelsControlsAndOpeningOrReselectingRaisesNoFlag)
{
    In(1).SetDelay(100);
    In(1).SetGateThreshold(20);
    image.SetInputSource(1);
    // The setters above raise flags themselves. Without this the last check could not tell them
    // from flags raised by opening.
    image.ClearChangeFlags();
    Open(0);
    EXPECT_EQ(dlg->windowTitle(), "CH A");
    dlg->SelectChannel(1);
    EXPECT_EQ(dlg->windowTitle(), "CH B");
    EXPECT_EQ(DelayEdit(0).text().toStdString(), DelayText(0, 100));
    EXPECT_EQ(Threshold().text(), "-100.0");
    EXPECT_TRUE(Item<QAbstractButton>(CInDataDlg::IDC_DIGITAL)->isChecked());
    // Back to the first channel, so that the flag check below covers the opening, a change of
    // channel and a return.
    dlg->SelectChannel(0);
    EXPECT_TRUE(RaisedFlags(image).empty());

    // The K480 shows everything; the K360's narrow window the delay, the
    // source and its gate's threshold; the K240's the delay and the source.
    const bool k480 = Model() == kModelK480;
    const bool k360 = Model() == kModelK360;
    struct Row {
        int id;
        bool shown;
    };
    const Row rows[] = {
        {1310, true},  {CInDataDlg::IDC_DELAY_FADER, true}, {1313, true}, {1614, true}, {1315, true},
        {1311, k480},  {1312, k480}, {CInDataDlg::IDC_GATE_OFF, k480}, {CInDataDlg::IDC_GATE_ON, k480},
        {1586, k480},  {CInDataDlg::IDC_NARROW_GATE_FRAME, k360},
        {CInDataDlg::IDC_THRESHOLD, k480 || k360}, {CInDataDlg::IDC_THRESHOLD_FADER, k480 || k360},
        {CInDataDlg::IDC_ANALOG, true}, {CInDataDlg::IDC_DIGITAL, true}, {1137, true}, {1403, true},
        {CInDataDlg::IDC_CH_A, false}, {CInDataDlg::IDC_CH_A + 3, false},
    };
    // The id is streamed into the message because the rows share one assertion; without it a
    // failure would not tell which control is wrong.
    for (const Row& r : rows) {
        EXPECT_EQ(Shown(r.id), r.shown) << r.id;
        // What is shown lies whole inside the window.
        if (r.shown) {
            EXPECT_TRUE(dlg->rect().contains(Item(r.id)->geometry())) << r.id;
        }
    }
    // The platform's outer widths, less its borders.
    const int width = k480 ? 566 : k360 ? 394 : 214;
    EXPECT_EQ(dlg->size(), QSize(width, 222));
    EXPECT_EQ(dlg->pos(), QPoint(10, 450));
}

TEST_P(InDataDlgTest, ThresholdFaderStandsUpsideDownOverTheModelsRange)
{
    const int max = Values().gateThresholdMax;
    In(0).SetGateThreshold(static_cast<std::uint8_t>(max));
    Open(0);
    // Position and code run against each other, position = max - code, so the highest threshold
    // stands at position 0 and code 0 at position max.
    EXPECT_EQ(ThresholdFader().GetPos(), 0);
    EXPECT_EQ(Threshold().text(), Dbu(max));
    In(0).SetGateThreshold(0);
    // Selecting the channel already shown still reloads it, which is how the value just set in the
    // image gets into the controls.
    dlg->SelectChannel(0);
    EXPECT_EQ(ThresholdFader().GetPos(), max);
    EXPECT_EQ(Threshold().text(), "-120.0");
    // The K240 hides this fader, so mouse and keyboard cannot work it there. The checks above hold
    // for it all the same.
    if (!Shown(CInDataDlg::IDC_THRESHOLD_FADER))
        return;

    // Up to the top while dragging, down to the bottom on release.
    Drag(ThresholdFader(), -400, false);
    EXPECT_EQ(In(0).GetGateThreshold(), max);
    EXPECT_EQ(Threshold().text(), Dbu(max));
    QTest::mouseRelease(&ThresholdFader(), Qt::LeftButton);
    Drag(ThresholdFader(), 400);
    EXPECT_EQ(In(0).GetGateThreshold(), 0);
    EXPECT_TRUE(In(0).IsGateChanged());

    // -100 is code 20, as -100 + 120 = 20, and the fader moves along to max - 20.
    Type(Threshold(), "-100");
    EXPECT_EQ(In(0).GetGateThreshold(), 20);
    EXPECT_EQ(ThresholdFader().GetPos(), max - 20);
}

TEST_P(InDataDlgTest, DelayIsShownInEveryUnitAndOnTheFader)
{
    const int max = static_cast<int>(Values().delayMax);
    In(0).SetDelay(static_cast<unsigned>(max));
    image.ClearChangeFlags();
    Open(0);
    EXPECT_EQ(DelayFader().GetPos(), 0);
    EXPECT_EQ(DelayEdit(0).text().toStdString(), DelayText(0, max));

    Type(DelayEdit(2), "10");
    const NumFields feet{.value = 0, .minimum = 0, .maximum = max, .temperature = image.GetTemperature()};
    // The expected code comes from the same conversion the field uses, at the image's temperature,
    // so no rounded number has to be written here.
    const int code = NumTypeEntry(DelayEdit(2).GetType(), feet, "10", true).code;
    // Code 0 is where the drag at the end arrives, so the entry has to give another value for that
    // drag to prove anything.
    ASSERT_GT(code, 0);
    EXPECT_EQ(static_cast<int>(In(0).GetDelay()), code);
    EXPECT_EQ(DelayEdit(0).text().toStdString(), DelayText(0, code));
    EXPECT_EQ(DelayEdit(1).text().toStdString(), DelayText(1, code));
    EXPECT_EQ(DelayFader().GetPos(), max - code);
    // The comparison is with the whole list: a delay edit raises the level flag of its input and
    // no other.
    EXPECT_EQ(RaisedFlags(image), std::vector<std::string>{"in 0 level"});

    Drag(DelayFader(), 400);
    EXPECT_EQ(In(0).GetDelay(), 0u);
    for (int unit = 0; unit < CDelayControls::kUnits; ++unit)
        EXPECT_EQ(DelayEdit(unit).text().toStdString(), DelayText(unit, 0)) << unit;
}

TEST_P(InDataDlgTest, EnterAndEscCommitTheEntryAndTheCloseBoxCommitsBeforeItCloses)
{
    Open(0);
    const int max = static_cast<int>(Values().delayMax);
    const NumFields ms{.value = 0, .minimum = 0, .maximum = max};
    auto typed = [&](const char* text) { return NumTypeEntry(DelayEdit(0).GetType(), ms, text, true).code; };

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // Each key gets its own text, so the second pass cannot succeed on the value the first one
        // stored.
        const char* text = key == Qt::Key_Return ? "5" : "7";
        QTest::mouseClick(&DelayEdit(0), Qt::LeftButton);
        DelayEdit(0).selectAll();
        QTest::keyClicks(&DelayEdit(0), text);
        QTest::keyClick(&DelayEdit(0), key);
        // Lets queued work run first, so that a close posted by the key would show in the next
        // check.
        RunQueued();
        EXPECT_TRUE(dlg->isVisible()) << text;
        EXPECT_EQ(static_cast<int>(In(0).GetDelay()), typed(text)) << text;
    }

    QTest::mouseClick(&DelayEdit(0), Qt::LeftButton);
    DelayEdit(0).selectAll();
    QTest::keyClicks(&DelayEdit(0), "9");
    // The 9 is still an uncommitted entry here; closing has to store it.
    dlg->close();
    // This has to come before the deferred deletion below: typed() reads the number type from the
    // field, which still exists while the dialog is merely closed.
    EXPECT_EQ(static_cast<int>(In(0).GetDelay()), typed("9"));
    EXPECT_FALSE(dlg->isVisible());
    // Deferred deletes wait for the event loop, so they are delivered by hand. The guarded pointer
    // then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
}

TEST_P(InDataDlgTest, DelaySpinsSitOnTheirFieldsAndStepThemByKey)
{
    Open(0);
    ExpectDelaySpinsOnTheirFields();
    QTest::mouseClick(&DelayEdit(0), Qt::LeftButton);
    QTest::keyClick(&DelayEdit(0), Qt::Key_Up);
    EXPECT_EQ(In(0).GetDelay(), 1u);
    EXPECT_EQ(DelayEdit(1).text().toStdString(), DelayText(1, 1));
}

// The input frame's right line stays at least the frames' left margin inside
// the window. Only the K240's window is cut so narrow that the frame has to
// give way; elsewhere it stands where the template puts it.
TEST_P(InDataDlgTest, TheInputFrameKeepsTheLeftMarginAtTheRightBorder)
{
    Open(0);
    const QRect frame = Item(CInDataDlg::IDC_INPUT_FRAME)->geometry();
    const int margin = Item(CInDataDlg::IDC_DELAY_FRAME)->x();
    ASSERT_GT(margin, 0);
    // QRect::right() is the last pixel inside, left + width - 1, so 1 is added to get the distance
    // to the window's edge.
    EXPECT_GE(dlg->width() - (frame.right() + 1), margin);

    const CDlgTemplate& tpl = *CDlgTemplate::Find(CInDataDlg::IDD);
    const QRect placed = tpl.MapDialogRect(tpl.FindItem(CInDataDlg::IDC_INPUT_FRAME)->rect);
    if (Model() == kModelK240) {
        // Only the right edge may differ from the template; left, top and height have to match.
        // The next check makes sure that the edge did move inwards.
        EXPECT_EQ(frame, placed.adjusted(0, 0, frame.right() - placed.right(), 0));
        EXPECT_LT(frame.right(), placed.right());
    } else
        EXPECT_EQ(frame, placed);
}

TEST_P(InDataDlgK480Test, GateOffGreysTheThresholdAndGateOnReloadsIt)
{
    In(0).SetGateThreshold(50);
    In(1).SetGateOff(1);
    image.ClearChangeFlags();
    Open(1);
    EXPECT_FALSE(Threshold().isEnabled());
    EXPECT_TRUE(Item<QAbstractButton>(CInDataDlg::IDC_GATE_OFF)->isChecked());
    dlg->SelectChannel(0);
    EXPECT_TRUE(Threshold().isEnabled());

    QTest::mouseClick(Item<QAbstractButton>(CInDataDlg::IDC_GATE_OFF), Qt::LeftButton);
    EXPECT_FALSE(Threshold().isEnabled());
    EXPECT_FALSE(ThresholdFader().isEnabled());
    EXPECT_EQ(In(0).GetGateOff(), 1);
    EXPECT_EQ(RaisedFlags(image), std::vector<std::string>{"in 0 gate"});

    // Changed behind the dialog while the gate is off, so the new value can appear only if Gate On
    // reads the image again.
    In(0).SetGateThreshold(70);
    QTest::mouseClick(Item<QAbstractButton>(CInDataDlg::IDC_GATE_ON), Qt::LeftButton);
    EXPECT_TRUE(Threshold().isEnabled());
    EXPECT_TRUE(ThresholdFader().isEnabled());
    EXPECT_EQ(In(0).GetGateOff(), 0);
    EXPECT_EQ(Threshold().text(), "-50.0");
    // Code 70 reads 70 - 120 = -50, and the fader stands at 130 - 70 = 60, 130 being this model's
    // highest code.
    EXPECT_EQ(ThresholdFader().GetPos(), 60);
}

TEST_P(InDataDlgK480Test, AsksItsHostOnlyWhileTheHostsLifetimeObjectLives)
{
    for (const bool lives : {true, false}) {
        RecordingHost host;
        auto lifetime = std::make_unique<QObject>();
        // The first pass leaves the source at 1, so without this the click in the second would
        // prove nothing.
        image.SetInputSource(0);
        dlg = new CInDataDlg(image, {host, *lifetime});
        ASSERT_TRUE(dlg->Create());
        dlg->SelectChannel(1);
        dlg->show();
        // Only the lifetime object goes. The host lives to the end of the pass, so a wrongful call
        // would be recorded and fail the comparison below.
        if (!lives)
            lifetime.reset();
        QTest::mouseClick(Item<QAbstractButton>(CInDataDlg::IDC_DIGITAL), Qt::LeftButton);
        EXPECT_EQ(image.GetInputSource(), 1) << lives;  // the dialog's own edit, host or not
        dlg->close();
        RunQueued();
        EXPECT_EQ(dlg, nullptr) << lives;
        std::vector<std::pair<int, bool>> sent;
        if (lives)
            sent.emplace_back(1, true);
        EXPECT_EQ(host.sources, sent) << lives;
        EXPECT_EQ(host.released, lives ? std::vector<int>{11} : std::vector<int>{}) << lives;
    }
}

FOR_EVERY_MODEL(InDataDlgTest);
// The gate buttons are shown on the K480 only.
INSTANTIATE_TEST_SUITE_P(Model, InDataDlgK480Test, ::testing::Values(kModelK480), ModelName);
