/*
 * Opens the K480 form inside the running shell and works it with mouse and key events. The fixture
 * presses the start page's button and keeps the view that comes up; the tests then compare the
 * audio image behind the form, the look of its controls and the command queue. Fader notices and
 * the Esc button's switch of view are queued, so a test lets the event loop run before it checks
 * their effect. Leaving the form discards it together with its image, and a test that goes on
 * afterwards opens a new one.
 */
#include "ShellFixture.h"

#include "app/DialogTemplate.h"
#include "app/Wyx48View.h"
#include "app/WyxCaptionView.h"
#include "link/LinkOwner.h"
#include "link/SendData.h"
#include "model/AudioData.h"
#include "model/WindowMessages.h"
#include "model/Wyx48Doc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <pty.h>
#include <unistd.h>

namespace {

class Wyx48ViewTest : public ShellTest {
protected:
    // A fatal failure inside OpenForm also counts against SetUp, and gtest then skips the test
    // body, so the tests use form without a null check.
    void SetUp() override
    {
        ShellTest::SetUp();
        Start(false);
        OpenForm();
    }

    // The start page's K480 button, as the user presses it.
    void OpenForm()
    {
        auto* page = dynamic_cast<WyxCaptionView*>(ActiveView());
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(page->GetDlgItem(WyxCaptionView::IDC_SELECT_4X8)),
                          Qt::LeftButton);
        RunQueued();
        form = dynamic_cast<CWyx48View*>(ActiveView());
        ASSERT_NE(form, nullptr);
        // Qt reports a focus widget only while one of the program's windows is active, and the
        // focus test depends on that.
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }

    // Read through form at each call, so after a second OpenForm these helpers reach the new
    // form's image and not the old one.
    CAudio_Data& Image() { return *form->m_pAudio; }
    CAudio_InData& In(int i) { return *Image().GetInData(i); }
    CAudio_OutData& Out(int i) { return *Image().GetOutData(i); }
    template <class W = QWidget>
    W* Item(int id)
    {
        return qobject_cast<W*>(form->GetDlgItem(id));
    }
    static QPoint ThumbCentre(const CBitmapSlider& fader)
    {
        return {fader.width() / 2, fader.Pos2Pixel(fader.GetPos())};
    }
    // Presses the thumb and drags it by dy pixels, then lets go.
    static void DragThumb(CBitmapSlider& fader, int dy)
    {
        // Catching the thumb at its centre makes the press itself move nothing, so the position
        // follows from dy alone. A dy beyond the fader's 156 pixels ends at a stop wherever the
        // thumb began.
        const QPoint from = ThumbCentre(fader);
        QTest::mousePress(&fader, Qt::LeftButton, {}, from);
        QTest::mouseMove(&fader, from + QPoint(0, dy / 2));
        QTest::mouseMove(&fader, from + QPoint(0, dy));
        QTest::mouseRelease(&fader, Qt::LeftButton, {}, from + QPoint(0, dy));
        // The fader posts its notices, so the image and the gain edit follow only once the queue
        // has run.
        RunQueued();
    }
    static void TypeInto(CNumEdit& edit, const QString& text)
    {
        QTest::mouseClick(&edit, Qt::LeftButton);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }

    // Not owned here: the shell deletes the view some time after a switch, so this pointer must
    // not be used again until OpenForm has set it anew.
    CWyx48View* form = nullptr;
};

}  // namespace

TEST_F(Wyx48ViewTest, OpensWithItsCaptionAndTwelveStripsAtTheirTemplatePositions)
{
    EXPECT_EQ(Main().windowTitle(), "Tonvel1.2 K480");
    EXPECT_EQ(ChildFrames(), 1);
    EXPECT_EQ(Image().GetModel(), 1);
    EXPECT_EQ(form->GetDoc()->m_nModel, 1);

    const CDlgTemplate* tpl = CDlgTemplate::Find(101);
    ASSERT_NE(tpl, nullptr);
    const CModelInfo& info = form->GetModelInfo();
    // Checks that the ID leads to this very member object, that it sits where the template puts
    // it, and that it shows. Only the top-left corner is compared, since a fader takes its size
    // from its channel bitmap. A missing template item ends just this call, and the remaining
    // controls are still checked.
    auto expectAt = [&](int id, QWidget& control) {
        const CDlgItemTemplate* item = tpl->FindItem(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(form->GetDlgItem(id), &control) << id;
        EXPECT_EQ(control.pos(), tpl->MapDialogRect(item->rect).topLeft()) << id;
        EXPECT_TRUE(control.isVisible()) << id;
    };
    auto strip = [&](const CStripIds& ids, int i, CChannelStrip& s) {
        expectAt(ids.curve + i, s.m_btnCurve);
        expectAt(ids.polarity + i, s.m_btnPolarity);
        expectAt(ids.eq + i, s.m_btnEQ);
        expectAt(ids.data + i, s.m_btnData);
        expectAt(ids.gain + i, s.m_editGain);
        expectAt(ids.fader + i, s.m_sliderGain);
        expectAt(ids.meter + i, s.m_meter);
        expectAt(ids.mute + i, s.m_btnMute);
        expectAt(ids.name + i, s.m_staticName);
    };
    for (int i = 0; i < 4; ++i)
        strip(info.in, i, form->InStrip(i));
    for (int i = 0; i < 8; ++i)
        strip(info.out, i, form->OutStrip(i));

    // MS Sans Serif 8: 1.5 px across and 1.625 px down per dialog unit.
    EXPECT_EQ(form->size().expandedTo(QSize(1017, 730)), form->size());
    EXPECT_EQ(form->GetGraph().geometry(), QRect(17, 36, 903, 273));
    EXPECT_EQ(form->InStrip(0).m_sliderGain.geometry(), QRect(93, 486, 26, 156));
    EXPECT_EQ(form->OutStrip(7).m_btnMute.pos(), QPoint(927, 618));
    EXPECT_EQ(Item(1086)->geometry(), QRect(929, 276, 75, 23));

    EXPECT_EQ(form->OutStrip(2).m_btnCurve.text(), "Out 3");
    EXPECT_EQ(form->InStrip(3).m_btnCurve.text(), "Input D");
    EXPECT_EQ(form->InStrip(1).m_btnPolarity.text(), "+Normal");
    EXPECT_EQ(form->InStrip(0).m_editGain.text(), "0.0");
    // Positions count down from the top of the track, gains up from the bottom. A fresh channel
    // has gain 400, which reads 0.0 dB: an input fader topping out at 460 stands at 460 - 400 =
    // 60, an output fader topping out at 550 stands at 550 - 400 = 150.
    EXPECT_EQ(form->InStrip(0).m_sliderGain.GetPos(), 60);
    EXPECT_EQ(form->OutStrip(0).m_sliderGain.GetPos(), 150);
    // The button's state is the opposite of the image's mute byte: state 0 goes with byte 1, a
    // sounding channel.
    EXPECT_EQ(form->InStrip(0).m_btnMute.GetState(), 0);
    EXPECT_EQ(form->DisplayButton(1583).text(), "Analog");
    for (int id : {1582, 1583, 1584, 1585})
        EXPECT_FALSE(form->DisplayButton(id).isEnabled()) << id;
    EXPECT_EQ(form->DisplayButton(1582).text(), "Link/Unlink");
}

TEST_F(Wyx48ViewTest, FaderDragSetsTheGainAndTheEditRaisesTheLevelFlagAndSendsNothing)
{
    CBitmapSlider& a = form->InStrip(0).m_sliderGain;
    DragThumb(a, -200);
    EXPECT_EQ(a.GetPos(), 0);
    // Gain counts tenths of a dB from -40 dB: 460 / 10 - 40 = 6.0, and 0 gives -40.0. Outputs
    // share the scale but reach 550, which is 15.0.
    EXPECT_EQ(In(0).GetGain(), 460);
    EXPECT_EQ(form->InStrip(0).m_editGain.text(), "6.0");
    EXPECT_TRUE(In(0).IsLevelChanged());
    EXPECT_FALSE(In(1).IsLevelChanged());

    DragThumb(a, 300);
    EXPECT_EQ(In(0).GetGain(), 0);
    EXPECT_EQ(form->InStrip(0).m_editGain.text(), "-40.0");

    CBitmapSlider& out1 = form->OutStrip(0).m_sliderGain;
    DragThumb(out1, -200);
    EXPECT_EQ(Out(0).GetGain(), 550);
    EXPECT_EQ(form->OutStrip(0).m_editGain.text(), "15.0");
    EXPECT_TRUE(Out(0).IsLevelChanged());

    EXPECT_EQ(form->m_cmd.GetQueueCount(), 0);
    EXPECT_FALSE(form->m_bConnected);

    // A notice from no fader of the form changes nothing.
    form->OnBitmapSliderMoving(9999, 0);
    form->OnBitmapSliderMoved(1035, 0);
    EXPECT_EQ(In(0).GetGain(), 0);
    EXPECT_EQ(Out(0).GetGain(), 550);
}

TEST_F(Wyx48ViewTest, TypedGainMovesTheFaderOnEnterOrEscWithoutPressingAnyButton)
{
    // Moves the gain off its default first; otherwise typing 0.0 would ask for the value already
    // there and the check would prove little.
    In(0).SetGain(100);
    form->UpdateAllControls();
    CNumEdit& edit = form->InStrip(0).m_editGain;
    TypeInto(edit, QStringLiteral("0.0"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(In(0).GetGain(), 400);
    EXPECT_EQ(form->InStrip(0).m_sliderGain.GetPos(), 60);
    EXPECT_TRUE(In(0).IsLevelChanged());

    CNumEdit& out = form->OutStrip(5).m_editGain;
    TypeInto(out, QStringLiteral("-12.5"));
    QTest::keyClick(&out, Qt::Key_Escape);
    // -12.5 dB is (-12.5 + 40) * 10 = 275. The output fader then stands at 550 - 275 = 275, equal
    // to the gain only because this value is the middle of the range.
    EXPECT_EQ(Out(5).GetGain(), 275);
    EXPECT_EQ(form->OutStrip(5).m_sliderGain.GetPos(), 275);

    // Enter reached no button: the form is still there, nothing else moved.
    RunQueued();
    EXPECT_EQ(ActiveView(), form);
    EXPECT_EQ(In(0).GetPolarity(), 0);
    EXPECT_EQ(In(0).GetMute(), 1);
    EXPECT_EQ(Main().windowTitle(), "Tonvel1.2 K480");
}

TEST_F(Wyx48ViewTest, TabDoesNotMoveTheFocus)
{
    // The form just opened has the focus itself; Tab reaches none of its
    // controls from there.
    EXPECT_EQ(QApplication::focusWidget(), form);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        // Looked up anew for each key, since a real key press goes to whatever has the focus at
        // that moment.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &Main(), key);
        EXPECT_EQ(QApplication::focusWidget(), form) << key;
    }

    CNumEdit& edit = form->InStrip(1).m_editGain;
    QTest::mouseClick(&edit, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), &edit);
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &edit);
    QTest::keyClick(&edit, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &edit);
}

TEST_F(Wyx48ViewTest, PolarityAndMuteButtonsToggleTheImageAndTheirLook)
{
    CChannelStrip& b = form->InStrip(1);
    QTest::mouseClick(&b.m_btnPolarity, Qt::LeftButton);
    EXPECT_EQ(In(1).GetPolarity(), 1);
    EXPECT_EQ(b.m_btnPolarity.text(), "-Invert");
    EXPECT_TRUE(In(1).IsLevelChanged());
    QTest::mouseClick(&b.m_btnPolarity, Qt::LeftButton);
    EXPECT_EQ(In(1).GetPolarity(), 0);
    EXPECT_EQ(b.m_btnPolarity.text(), "+Normal");

    // Any polarity byte but 0 counts as inverted, and turns back to 0.
    Out(6).SetPolarity(7);
    form->UpdateAllControls();
    EXPECT_EQ(form->OutStrip(6).m_btnPolarity.text(), "+Normal");
    QTest::mouseClick(&form->OutStrip(6).m_btnPolarity, Qt::LeftButton);
    EXPECT_EQ(Out(6).GetPolarity(), 0);

    CChannelStrip& o4 = form->OutStrip(3);
    // The button's picture while the channel sounds. Comparing later grabs with it proves that the
    // drawing changes and comes back exactly, which the state number alone would not show.
    const QImage sounding = o4.m_btnMute.grab().toImage();
    QTest::mouseClick(&o4.m_btnMute, Qt::LeftButton);
    EXPECT_EQ(Out(3).GetMute(), 0);
    EXPECT_EQ(o4.m_btnMute.GetState(), 1);
    EXPECT_TRUE(Out(3).IsLevelChanged());
    EXPECT_NE(o4.m_btnMute.grab().toImage(), sounding);
    QTest::mouseClick(&o4.m_btnMute, Qt::LeftButton);
    EXPECT_EQ(Out(3).GetMute(), 1);
    EXPECT_EQ(o4.m_btnMute.GetState(), 0);
    EXPECT_EQ(o4.m_btnMute.grab().toImage(), sounding);

    QTest::mouseClick(&form->InStrip(2).m_btnMute, Qt::LeftButton);
    EXPECT_EQ(In(2).GetMute(), 0);
    EXPECT_EQ(form->m_cmd.GetQueueCount(), 0);
}

TEST_F(Wyx48ViewTest, CurveSwitchHidesAndShowsTheChannelOnTheGraph)
{
    // Output 3 alone at +15 dB, so its curve stands apart from the others.
    Out(2).SetGain(550);
    // SetGain touches the image only. The graph has to be redrawn before the reference picture is
    // taken, or output 3's curve would still be the one for 0 dB.
    form->UpdateAllControls();
    form->GetGraph().DrawGraph();
    const QImage shown = form->GetGraph().grab().toImage();

    CXPStyleButton& sw = form->OutStrip(2).m_btnCurve;
    QTest::mouseClick(&sw, Qt::LeftButton);
    // The switch names the channel while its curve is drawn and says Hide while it is not;
    // selected 1 goes with a curve that is shown.
    EXPECT_EQ(sw.text(), "Hide");
    EXPECT_EQ(sw.GetSelected(), 0);
    EXPECT_FALSE(Out(2).IsEnabled());
    const QImage hidden = form->GetGraph().grab().toImage();
    EXPECT_NE(hidden, shown);

    QTest::mouseClick(&sw, Qt::LeftButton);
    EXPECT_EQ(sw.text(), "Out 3");
    EXPECT_EQ(sw.GetSelected(), 1);
    EXPECT_TRUE(Out(2).IsEnabled());
    EXPECT_EQ(form->GetGraph().grab().toImage(), shown);

    QTest::mouseClick(&form->InStrip(0).m_btnCurve, Qt::LeftButton);
    EXPECT_FALSE(In(0).IsEnabled());
    EXPECT_EQ(form->InStrip(0).m_btnCurve.text(), "Hide");
    EXPECT_TRUE(Out(2).IsEnabled());
}

TEST_F(Wyx48ViewTest, InputSourceShowsAnalogDigitalOrNothing)
{
    const std::pair<int, const char*> cases[] = {{0, "Analog"}, {1, "Digital"}, {2, ""}, {-1, ""}};
    for (const auto& [source, text] : cases) {
        Image().SetInputSource(source);
        form->UpdateAllControls();
        EXPECT_EQ(form->DisplayButton(1583).text(), text) << source;
    }
    Image().SetInputSource(1);
    // The second argument asks for sending, and it has an effect only when the form is connected.
    form->ApplyInputSource(1, true);
    EXPECT_EQ(form->DisplayButton(1583).text(), "Digital");
    // Not connected: nothing is queued.
    EXPECT_EQ(form->m_cmd.GetQueueCount(), 0);

    // Connected: the source given goes out in all eight bytes of command 0x01;
    // the display keeps showing what the image holds.
    form->m_bConnected = true;
    // The flag is set without opening a port, so the packet stays in the queue, where its bytes
    // can be examined.
    form->ApplyInputSource(0, true);
    ASSERT_EQ(form->m_cmd.GetQueueCount(), 1);
    EXPECT_EQ(form->m_cmd.GetFront()->GetBytes(), Image().MakeFillPacket(0x01, 0, 0)->GetBytes());
    EXPECT_EQ(form->DisplayButton(1583).text(), "Digital");
    form->ApplyInputSource(0, false);
    EXPECT_EQ(form->m_cmd.GetQueueCount(), 1);
    form->m_bConnected = false;
}

TEST_F(Wyx48ViewTest, NamesShowTheChannelsNames)
{
    // SetName changes the image alone; the label follows when UpdateInputName or UpdateOutputName
    // is called. Byte 0xE9 checks that names are decoded as Latin-1.
    In(3).SetName("Kick\xe9");
    Out(7).SetName("SubLeftX");
    form->UpdateInputName(3);
    form->UpdateOutputName(7);
    EXPECT_EQ(form->InStrip(3).m_staticName.text(), QString::fromLatin1("Kick\xe9"));
    EXPECT_EQ(form->OutStrip(7).m_staticName.text(), "SubLeftX");
}

TEST_F(Wyx48ViewTest, BackgroundHasTheFormColourTheRedStripAndTheDarkPanel)
{
    // The colours are probed on both sides of an edge: the red strip runs from x = 18 to w - 106
    // and ends at row 29, the dark panel covers x = 2 to w - 16 and rows panelTop to h - 11. A
    // rectangle one pixel off at these edges then fails.
    const QImage img = form->grab().toImage();
    const int w = form->width();
    const int h = form->height();
    const int panelTop = h / 2 - 50;
    EXPECT_EQ(img.pixelColor(5, 2), QColor(151, 163, 175));
    EXPECT_EQ(img.pixelColor(18, 5), QColor(218, 37, 28));
    EXPECT_EQ(img.pixelColor(17, 5), QColor(151, 163, 175));
    EXPECT_EQ(img.pixelColor(w - 106, 29), QColor(218, 37, 28));
    EXPECT_EQ(img.pixelColor(w - 105, 29), QColor(151, 163, 175));
    EXPECT_EQ(img.pixelColor(18, 30), QColor(151, 163, 175));
    EXPECT_EQ(img.pixelColor(2, panelTop), QColor(48, 54, 68));
    EXPECT_EQ(img.pixelColor(2, panelTop - 1), QColor(151, 163, 175));
    EXPECT_EQ(img.pixelColor(1, panelTop + 5), QColor(151, 163, 175));
    EXPECT_EQ(img.pixelColor(w - 16, h - 11), QColor(48, 54, 68));
    EXPECT_EQ(img.pixelColor(w - 15, h - 11), QColor(151, 163, 175));
    EXPECT_EQ(img.pixelColor(w - 16, h - 10), QColor(151, 163, 175));
}

TEST_F(Wyx48ViewTest, EscGoesBackToTheStartPageAndTheNextFormHasAFreshImage)
{
    CDocument* firstDoc = Main().MDIGetActive()->GetActiveDocument();
    DragThumb(form->InStrip(0).m_sliderGain, -200);
    QTest::mouseClick(&form->OutStrip(0).m_btnMute, Qt::LeftButton);
    ASSERT_EQ(In(0).GetGain(), 460);

    CStateButton* esc = Item<CStateButton>(1086);
    ASSERT_NE(esc, nullptr);
    QTest::mouseClick(esc, Qt::LeftButton);
    // The switch waits for the click to end.
    EXPECT_EQ(ActiveView(), form);
    // Still pressed, because the switch is only queued. Destroying the form inside its own
    // button's click handling would take the button away while its code is running.
    EXPECT_EQ(esc->GetState(), 1);
    RunQueued();
    EXPECT_EQ(Main().windowTitle(), "Tonvel1.2");
    EXPECT_NE(dynamic_cast<WyxCaptionView*>(ActiveView()), nullptr);

    OpenForm();
    EXPECT_EQ(Main().windowTitle(), "Tonvel1.2 K480");
    EXPECT_NE(Main().MDIGetActive()->GetActiveDocument(), firstDoc);
    // Gain 400, a clear level flag and mute byte 1 are the defaults; the drag and the mute click
    // above made sure that the old image held other values.
    EXPECT_EQ(In(0).GetGain(), 400);
    EXPECT_FALSE(In(0).IsLevelChanged());
    EXPECT_EQ(Out(0).GetMute(), 1);
    EXPECT_EQ(form->InStrip(0).m_editGain.text(), "0.0");
    EXPECT_EQ(form->OutStrip(0).m_btnMute.GetState(), 0);
}

TEST_F(Wyx48ViewTest, SwitchingAwayClosesTheOpenChannelDialogsFirst)
{
    // Stand-ins for channel dialogs in their slots, as the form opens them.
    const int open[] = {0, 7, 23};
    for (int slot : open) {
        auto* dlg = new CDialog(100, form);
        ASSERT_TRUE(dlg->Create(form));
        dlg->show();
        form->m_pDlg[slot] = dlg;
    }
    // A QPointer turns null when its object is destroyed, so it tells a deleted dialog from one
    // that is merely hidden.
    QPointer<CDialog> watched = form->m_pDlg[7];
    QTest::mouseClick(Item<CStateButton>(1086), Qt::LeftButton);
    RunQueued();
    EXPECT_FALSE(watched);
    EXPECT_NE(dynamic_cast<WyxCaptionView*>(ActiveView()), nullptr);
    EXPECT_EQ(ChildFrames(), 1);

    // The same when the program closes with a dialog open.
    OpenForm();
    auto* dlg = new CDialog(100, form);
    ASSERT_TRUE(dlg->Create(form));
    dlg->show();
    form->m_pDlg[12] = dlg;
    watched = dlg;
    Main().close();
    // Checked before the queue runs: here the dialog has to be gone by the time close returns, not
    // by a deferred delete.
    EXPECT_FALSE(watched);
    RunQueued();
}

TEST_F(Wyx48ViewTest, LeavingTheFormClosesItsPortAtOnce)
{
    // Ignores the port's notices. The port is given its address, so it has to live until the port
    // is closed.
    struct Owner : CLinkOwner {
        void OnLinkNotice(unsigned, int) override {}
        void OnPortLost() override {}
    } owner;
    int master = -1;
    int slave = -1;
    char path[256] = {};
    // A pseudo-terminal stands in for the serial line: OpenPort gets the slave's path, and no
    // hardware is needed.
    ASSERT_EQ(openpty(&master, &slave, path, nullptr, nullptr), 0);
    ASSERT_TRUE(form->m_cmd.OpenPort(path, &owner));

    // Called directly rather than through a click and the queue, so that control returns while the
    // old form still exists and its port can be looked at.
    Main().OnCommand(wm::ID_SELECT_START);
    // The old form is still there, to be deleted later, but its port is shut.
    EXPECT_FALSE(form->m_cmd.IsPortOpen());
    RunQueued();
    ::close(slave);
    ::close(master);
}

TEST_F(Wyx48ViewTest, ButtonsOfLaterDialogsOnlyRiseAgain)
{
    // A click sinks each of these buttons and leads nowhere: once the queue has run, the same view
    // is active, no dialog slot is filled and no message was shown.
    for (int id : {1087, 1807, 1803, 1383, 1088, 1392, 1396}) {
        CStateButton* b = Item<CStateButton>(id);
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(b->GetState(), 1) << id;
    }
    for (int id : {2020, 2033, 2060, 2077})
        QTest::mouseClick(Item<QAbstractButton>(id), Qt::LeftButton, {}, QPoint(10, 10));
    RunQueued();
    EXPECT_EQ(ActiveView(), form);
    for (const QPointer<CDialog>& d : form->m_pDlg)
        EXPECT_FALSE(d);
    EXPECT_TRUE(m_recorder->Texts().empty());
}
