/*
 * Drives each model's form, mainly by mouse and keyboard, and checks that widgets, channel image
 * and outgoing queue agree afterwards. The fixture opens the form from the start page. Input on a
 * control changes the image; a test that writes to the image directly has to call a method of the
 * form that refreshes the controls before it reads them. Expected values that differ by model sit
 * in one table, while identifiers and channel counts come from the form's CModelInfo. A switch to
 * another page is finished by queued events, so RunQueued stands between it and the checks of the
 * new view.
 */
#include "ModelFormFixture.h"
#include "ModelViewTestHook.h"

#include "frame/DialogTemplate.h"
#include "link/LinkOwner.h"
#include "link/SendData.h"
#include "model/WindowMessages.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include <pty.h>
#include <unistd.h>

#include <cstring>

namespace {

// What each model's form must show; the identifiers and counts come from the
// form's CModelInfo.
struct Expected {
    const char* caption;
    // A gain code is a tenth of a dB counted from the bottom of the scale: on the K480, 460 is
    // (460 - 400) / 10 = 6.0 dB and 0 is -40.0 dB.
    int inTop, outTop;               // gain codes at the top of the faders
    const char *inTopText, *outTopText, *bottomText;
    int zeroDb;                      // code of 0.0 dB
    // Fader positions count down from the top, so position is top code minus gain code: 460 - 400
    // = 60 for a K480 input, 560 - 360 = 200 on the K360.
    int inZeroPos, outZeroPos;       // fader positions of 0.0 dB
    int minus12_5;                   // code of -12.5 dB
    // How many pixels above the middle of the visible area the panel starts.
    int panelTopOffset;
    // The slots lie in the order input EQ, input data, output EQ, output data, one per channel.
    // With 4 inputs and 8 outputs the kinds start at 0, 4, 8 and 16, and there are 24 in all.
    int inDataSlot0, outEQSlot0, outDataSlot0, slotCount;
};

// A model that is neither K480 nor K360 gets the K240's row, so a further model in ModelForms()
// needs its own row and its own case here.
const Expected& Expect(int model)
{
    static const Expected k480 = {"Tonvel1.2 K480", 460, 550, "6.0", "15.0", "-40.0", 400, 60, 150, 275, 50,
                                  4, 8, 16, 24};
    static const Expected k360 = {"Tonvel1.2 K360", 560, 560, "20.0", "20.0", "-36.0", 360, 200, 200, 235, 45,
                                  3, 6, 12, 18};
    static const Expected k240 = {"Tonvel1.2 K240", 560, 560, "20.0", "20.0", "-36.0", 360, 200, 200, 235, 45,
                                  2, 4, 8, 12};
    return model == kModelK480 ? k480 : model == kModelK360 ? k360 : k240;
}

// Adds the expected row and the template of the model under test, and helpers that send real mouse
// and key events to the controls.
class ModelViewTest : public ModelFormTest {
protected:
    const Expected& E() const { return Expect(Info().model); }
    const CDlgTemplate& Template() const { return *CDlgTemplate::Find(Info().templateId); }

    // Converts the current position to a pixel, so a drag can start on the thumb wherever it
    // stands.
    static QPoint ThumbCentre(const CBitmapSlider& fader)
    {
        return {fader.width() / 2, fader.Pos2Pixel(fader.GetPos())};
    }
    // Presses the thumb and drags it by dy pixels, then lets go.
    static void DragThumb(CBitmapSlider& fader, int dy)
    {
        // Taken once, before the press: the thumb moves with the mouse, so asking again during the
        // drag would add its movement to dy.
        const QPoint from = ThumbCentre(fader);
        QTest::mousePress(&fader, Qt::LeftButton, {}, from);
        QTest::mouseMove(&fader, from + QPoint(0, dy / 2));
        QTest::mouseMove(&fader, from + QPoint(0, dy));
        QTest::mouseRelease(&fader, Qt::LeftButton, {}, from + QPoint(0, dy));
        RunQueued();
    }
    // Only types. The caller presses Enter or Esc afterwards to have the value taken over.
    static void TypeInto(CNumEdit& edit, const QString& text)
    {
        QTest::mouseClick(&edit, Qt::LeftButton);
        // With the old text selected, the first key replaces it instead of adding to it.
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
};

INSTANTIATE_TEST_SUITE_P(Forms, ModelViewTest, ::testing::ValuesIn(ModelForms()), ModelFormName);

}  // namespace

TEST_P(ModelViewTest, OpensFromItsStartButtonWithEveryTemplateControlInPlace)
{
    EXPECT_EQ(Main().windowTitle(), E().caption);
    EXPECT_EQ(ChildFrames(), 1);
    EXPECT_EQ(Image().GetModel(), Info().model);
    EXPECT_EQ(form->GetDoc()->m_nModel, Info().model);
    EXPECT_EQ(Link().GetModel(), Info().model);

    // Every control of the template is there, at its place.
    const CDlgTemplate& tpl = Template();
    // expandedTo takes the larger width and height, so equality means that the form is at least as
    // large as its template.
    EXPECT_EQ(form->size().expandedTo(tpl.PixelSize()), form->size());
    int named = 0;
    for (const CDlgItemTemplate& item : tpl.items) {
        // Items with -1 have no identifier of their own and cannot be looked up.
        if (item.id == -1)
            continue;
        ++named;
        QWidget* control = form->GetDlgItem(item.id);
        ASSERT_NE(control, nullptr) << item.id;
        // For example {11, 22, 602, 168} dialog units come to 16.5, 35.75, 903 and 273 pixels,
        // rounded to the 17, 36, 903, 273 expected of the graph below.
        const QRect px = tpl.MapDialogRect(item.rect);
        EXPECT_EQ(control->pos(), px.topLeft()) << item.id;
        // Faders and skinned buttons take the size of their pictures.
        if (!qobject_cast<CBitmapSlider*>(control) && !qobject_cast<CxSkinButton*>(control)) {
            EXPECT_EQ(control->size(), px.size()) << item.id;
        }
        EXPECT_TRUE(control->isVisible()) << item.id;
    }
    // Nine controls per channel make 108 on the K480, and the form has more besides. Without this
    // count a template with hardly any items would pass the loop.
    EXPECT_GT(named, 9 * (Info().inputs + Info().outputs));

    // The strips are the form's members, bound to their identifiers.
    auto strip = [&](const CStripIds& ids, int i, CChannelStrip& s) {
        const std::pair<int, QWidget*> members[] = {
            {ids.curve, &s.m_btnCurve}, {ids.polarity, &s.m_btnPolarity}, {ids.eq, &s.m_btnEQ},
            {ids.data, &s.m_btnData},   {ids.gain, &s.m_editGain},        {ids.fader, &s.m_sliderGain},
            {ids.meter, &s.m_meter},    {ids.mute, &s.m_btnMute},         {ids.name, &s.m_staticName},
        };
        // Identifiers of one kind are consecutive, so channel i has the kind's first identifier
        // plus i.
        for (const auto& [first, member] : members)
            EXPECT_EQ(form->GetDlgItem(first + i), member) << first + i;
    };
    for (int i = 0; i < Info().inputs; ++i)
        strip(Info().in, i, form->InStrip(i));
    for (int i = 0; i < Info().outputs; ++i)
        strip(Info().out, i, form->OutStrip(i));

    // MS Sans Serif 8: 1.5 px across and 1.625 px down per dialog unit.
    EXPECT_EQ(form->GetGraph().geometry(), QRect(17, 36, 903, 273));

    EXPECT_EQ(form->OutStrip(2).m_btnCurve.text(), "Out 3");
    EXPECT_EQ(form->InStrip(LastInput()).m_btnCurve.text(), QStringLiteral("Input %1").arg(QChar('A' + LastInput())));
    EXPECT_EQ(form->OutStrip(LastOutput()).m_btnCurve.text(), QStringLiteral("Out %1").arg(Info().outputs));
    EXPECT_EQ(form->InStrip(1).m_btnPolarity.text(), "+Normal");
    EXPECT_EQ(form->InStrip(0).m_editGain.text(), "0.0");
    EXPECT_EQ(form->InStrip(0).m_sliderGain.GetPos(), E().inZeroPos);
    EXPECT_EQ(form->OutStrip(0).m_sliderGain.GetPos(), E().outZeroPos);
    EXPECT_EQ(In(0).GetGain(), E().zeroDb);
    EXPECT_EQ(form->InStrip(0).m_btnMute.GetState(), 0);
    // These buttons only display something, so they must not be enabled. Identifier 0 means that
    // the model's form has no such display.
    for (int id : {Info().deviceIdDisplay, Info().portDisplay, Info().inputSourceDisplay, Info().linkDisplay}) {
        if (id != 0) {
            EXPECT_FALSE(form->DisplayButton(id).isEnabled()) << id;
        }
    }
    EXPECT_EQ(form->DisplayButton(Info().linkDisplay).text(), "Link/Unlink");
    if (Info().inputSourceDisplay != 0) {
        EXPECT_EQ(form->DisplayButton(Info().inputSourceDisplay).text(), "Analog");
    }
}

TEST_P(ModelViewTest, DialogSlotsRunPerKindOverTheModelsChannels)
{
    EXPECT_EQ(Info().DialogSlots(), E().slotCount);
    // Input EQ slots come first, from 0, so the slot equals the channel index.
    EXPECT_EQ(Info().InEQSlot(LastInput()), LastInput());
    EXPECT_EQ(Info().InDataSlot(0), E().inDataSlot0);
    EXPECT_EQ(Info().OutEQSlot(0), E().outEQSlot0);
    EXPECT_EQ(Info().OutDataSlot(0), E().outDataSlot0);
    // The last output's data slot closes the range: 16 + 7 = 23 of 24 on the K480.
    EXPECT_EQ(Info().OutDataSlot(LastOutput()), E().slotCount - 1);
    // The K480 needs the most slots, so kMaxDialogs must not go below 24.
    EXPECT_LE(E().slotCount, CModelView::kMaxDialogs);
}

TEST_P(ModelViewTest, FaderDragSetsTheGainAndTheEditRaisesTheLevelFlagAndSendsNothing)
{
    CBitmapSlider& a = form->InStrip(0).m_sliderGain;
    // The drag goes beyond the end of the scale, and the fader stops at position 0, the top gain.
    DragThumb(a, -200);
    EXPECT_EQ(a.GetPos(), 0);
    EXPECT_EQ(In(0).GetGain(), E().inTop);
    EXPECT_EQ(form->InStrip(0).m_editGain.text(), E().inTopText);
    EXPECT_TRUE(In(0).IsLevelChanged());
    // The neighbour's flag shows that a drag marks its own channel alone.
    EXPECT_FALSE(In(1).IsLevelChanged());

    DragThumb(a, 300);
    EXPECT_EQ(In(0).GetGain(), 0);
    EXPECT_EQ(form->InStrip(0).m_editGain.text(), E().bottomText);

    CBitmapSlider& last = form->OutStrip(LastOutput()).m_sliderGain;
    DragThumb(last, -200);
    EXPECT_EQ(Out(LastOutput()).GetGain(), E().outTop);
    EXPECT_EQ(form->OutStrip(LastOutput()).m_editGain.text(), E().outTopText);
    EXPECT_TRUE(Out(LastOutput()).IsLevelChanged());
    DragThumb(last, 300);
    EXPECT_EQ(form->OutStrip(LastOutput()).m_editGain.text(), E().bottomText);

    // The form is not connected, so the changes stay in the image with their flags and no frame is
    // queued.
    EXPECT_EQ(Link().GetQueueCount(), 0);
    EXPECT_FALSE(form->IsConnected());

    // A notice from no fader of the form changes nothing: not even from the
    // identifier just past the last input fader.
    form->OnBitmapSliderMoving(9999, 0);
    form->OnBitmapSliderMoved(Info().in.fader + Info().inputs, 0);
    form->OnBitmapSliderMoved(Info().out.fader + Info().outputs, 0);
    // The drags above left both gains at 0. Position 0 stands for the top gain, so a notice taken
    // for one of these channels would show up here.
    EXPECT_EQ(In(0).GetGain(), 0);
    EXPECT_EQ(Out(LastOutput()).GetGain(), 0);
}

TEST_P(ModelViewTest, TypedGainMovesTheFaderOnEnterOrEscWithoutPressingAnyButton)
{
    // Starts away from 0 dB, so that typing 0.0 has something to change. SetGain touches the image
    // alone; the next call brings edit and fader in line with it.
    In(0).SetGain(100);
    form->UpdateAllControls();
    CNumEdit& edit = form->InStrip(0).m_editGain;
    TypeInto(edit, QStringLiteral("0.0"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(In(0).GetGain(), E().zeroDb);
    EXPECT_EQ(form->InStrip(0).m_sliderGain.GetPos(), E().inZeroPos);
    EXPECT_TRUE(In(0).IsLevelChanged());

    CNumEdit& out = form->OutStrip(LastOutput()).m_editGain;
    TypeInto(out, QStringLiteral("-12.5"));
    // Esc in the edit applies the typed value as Enter does; it neither restores the old text nor
    // leaves the form.
    QTest::keyClick(&out, Qt::Key_Escape);
    EXPECT_EQ(Out(LastOutput()).GetGain(), E().minus12_5);
    // On the K480 this is 550 - 275 = 275, on the other two 560 - 235 = 325.
    EXPECT_EQ(form->OutStrip(LastOutput()).m_sliderGain.GetPos(), E().outTop - E().minus12_5);

    // Enter reached no button: the form is still there, nothing else moved.
    RunQueued();
    // A switch of page would have happened in the queued events just run, so the same active view
    // means that Esc did not reach the form's ESC button.
    EXPECT_EQ(ActiveView(), form);
    EXPECT_EQ(In(0).GetPolarity(), 0);
    // 1 is the value of a sounding channel and 0 that of a muted one, so 1 shows that the mute
    // button was not pressed.
    EXPECT_EQ(In(0).GetMute(), 1);
    EXPECT_EQ(Main().windowTitle(), E().caption);
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ModelViewTest, GainTypedBeyondTheScaleTakesTheLimitWithTheRangeMessage)
{
    // 25 is above the top of all three input scales (6.0 or 20.0 dB) and -50 below their bottoms
    // (-40.0 or -36.0 dB).
    const std::pair<const char*, int> cases[] = {{"25", E().inTop}, {"-50", 0}};
    for (const auto& [text, code] : cases) {
        // Cleared for each case, so that the comparison below finds exactly one message.
        m_recorder->Clear();
        CNumEdit& edit = form->InStrip(LastInput()).m_editGain;
        TypeInto(edit, QString::fromLatin1(text));
        QTest::keyClick(&edit, Qt::Key_Return);
        RunQueued();
        EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"Out of Range"}) << text;
        EXPECT_EQ(In(LastInput()).GetGain(), code) << text;
        // The fader follows the limited value, not the typed one: position 0 for "25", and the
        // bottom, inTop - 0, for "-50".
        EXPECT_EQ(form->InStrip(LastInput()).m_sliderGain.GetPos(), E().inTop - code) << text;
    }
}

TEST_P(ModelViewTest, TabDoesNotMoveTheFocus)
{
    // The form just opened has the focus itself; Tab reaches none of its
    // controls from there.
    EXPECT_EQ(QApplication::focusWidget(), form);
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        QWidget* focus = QApplication::focusWidget();
        // focusWidget() may return null; the key then goes to the main window, so a lost focus
        // fails the check below instead of crashing.
        QTest::keyClick(focus ? focus : &Main(), key);
        EXPECT_EQ(QApplication::focusWidget(), form) << key;
    }

    CNumEdit& edit = form->InStrip(1).m_editGain;
    QTest::mouseClick(&edit, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), &edit);
    // The edit keeps the focus too: Tab neither leaves it for the next control nor returns to the
    // form.
    QTest::keyClick(&edit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &edit);
    QTest::keyClick(&edit, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &edit);
}

TEST_P(ModelViewTest, PolarityAndMuteButtonsToggleTheImageAndTheirLook)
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
    Out(LastOutput()).SetPolarity(7);
    // The byte was written straight into the image, so the button learns of it only through this
    // call.
    form->UpdateAllControls();
    // Caption and click judge the 7 differently: the caption stays "+Normal", while the click
    // turns the byte to 0, not to 1.
    EXPECT_EQ(form->OutStrip(LastOutput()).m_btnPolarity.text(), "+Normal");
    QTest::mouseClick(&form->OutStrip(LastOutput()).m_btnPolarity, Qt::LeftButton);
    EXPECT_EQ(Out(LastOutput()).GetPolarity(), 0);

    CChannelStrip& o4 = form->OutStrip(3);
    // Kept as the reference: muting must change the button's picture, and the second click must
    // bring back exactly this one.
    const QImage sounding = o4.m_btnMute.grab().toImage();
    QTest::mouseClick(&o4.m_btnMute, Qt::LeftButton);
    EXPECT_EQ(Out(3).GetMute(), 0);
    // Button state and image value run opposite ways: state 1 goes with mute 0, state 0 with mute
    // 1.
    EXPECT_EQ(o4.m_btnMute.GetState(), 1);
    EXPECT_TRUE(Out(3).IsLevelChanged());
    EXPECT_NE(o4.m_btnMute.grab().toImage(), sounding);
    QTest::mouseClick(&o4.m_btnMute, Qt::LeftButton);
    EXPECT_EQ(Out(3).GetMute(), 1);
    EXPECT_EQ(o4.m_btnMute.GetState(), 0);
    EXPECT_EQ(o4.m_btnMute.grab().toImage(), sounding);

    QTest::mouseClick(&form->InStrip(LastInput()).m_btnMute, Qt::LeftButton);
    EXPECT_EQ(In(LastInput()).GetMute(), 0);
    EXPECT_EQ(Link().GetQueueCount(), 0);
}

TEST_P(ModelViewTest, CurveSwitchHidesAndShowsTheChannelOnTheGraph)
{
    // Output 3 alone at the top of its scale, so its curve stands apart.
    Out(2).SetGain(E().outTop);
    form->UpdateAllControls();
    // Redraws before the reference picture is taken, so that it holds the raised curve.
    form->GetGraph().DrawGraph();
    const QImage shown = form->GetGraph().grab().toImage();

    CXPStyleButton& sw = form->OutStrip(2).m_btnCurve;
    QTest::mouseClick(&sw, Qt::LeftButton);
    // While the curve is hidden the switch reads "Hide" and its selected state is 0; showing the
    // curve restores the channel's own caption and 1.
    EXPECT_EQ(sw.text(), "Hide");
    EXPECT_EQ(sw.GetSelected(), 0);
    EXPECT_FALSE(Out(2).IsEnabled());
    const QImage hidden = form->GetGraph().grab().toImage();
    EXPECT_NE(hidden, shown);

    QTest::mouseClick(&sw, Qt::LeftButton);
    EXPECT_EQ(sw.text(), "Out 3");
    EXPECT_EQ(sw.GetSelected(), 1);
    EXPECT_TRUE(Out(2).IsEnabled());
    // The whole graph must match the first picture pixel for pixel, so hiding and showing leaves
    // no trace on the other curves.
    EXPECT_EQ(form->GetGraph().grab().toImage(), shown);

    // The toggle itself redraws: called without the click, the graph follows.
    form->ToggleOutputCurve(2, true);
    EXPECT_EQ(form->GetGraph().grab().toImage(), hidden);
    // The method flips the state, so this second call shows the curve again. The check of Out(2)
    // below relies on it.
    form->ToggleOutputCurve(2, true);

    QTest::mouseClick(&form->InStrip(0).m_btnCurve, Qt::LeftButton);
    EXPECT_FALSE(In(0).IsEnabled());
    EXPECT_EQ(form->InStrip(0).m_btnCurve.text(), "Hide");
    EXPECT_TRUE(Out(2).IsEnabled());

    // A curve notice from no switch of the form changes nothing.
    form->OnInputButton(Info().in.curve + Info().inputs);
    form->OnOutputButton(Info().out.curve + Info().outputs);
    // Input A is still hidden from the click above and all other channels are shown, so a notice
    // applied to a wrong channel would change one of these states.
    EXPECT_FALSE(In(0).IsEnabled());
    for (int i = 1; i < Info().inputs; ++i)
        EXPECT_TRUE(In(i).IsEnabled()) << i;
    for (int i = 0; i < Info().outputs; ++i)
        EXPECT_TRUE(Out(i).IsEnabled()) << i;
}

TEST_P(ModelViewTest, InputSourceShowsOnTheK480AloneAndIsSentOnlyThere)
{
    const bool display = Info().inputSourceDisplay != 0;
    // Only 0 and 1 have a name. Any other source tried here, above or below that range, must give
    // an empty display.
    const std::pair<int, const char*> cases[] = {{0, "Analog"}, {1, "Digital"}, {2, ""}, {-1, ""}};
    for (const auto& [source, text] : cases) {
        Image().SetInputSource(source);
        form->UpdateAllControls();
        if (display) {
            EXPECT_EQ(form->DisplayButton(Info().inputSourceDisplay).text(), text) << source;
        }
    }
    // The image holds 1 while 0 is passed further down, so the checks can tell the source sent
    // from the source shown.
    Image().SetInputSource(1);
    form->ApplyInputSource(1, true);
    // Not connected: nothing is queued.
    EXPECT_EQ(Link().GetQueueCount(), 0);

    // Connected: the K480 sends the source given in all eight bytes of
    // command 0x01 and keeps showing what the image holds; the others keep
    // the source in the image and send nothing.
    ModelViewTestHook::SetConnected(*form, true);
    form->ApplyInputSource(0, true);
    if (display) {
        ASSERT_EQ(Link().GetQueueCount(), 1);
        EXPECT_EQ(Link().GetFront()->GetBytes(), Image().MakeFillPacket(0x01, 0, 0)->GetBytes());
        EXPECT_EQ(form->DisplayButton(Info().inputSourceDisplay).text(), "Digital");
    } else {
        EXPECT_EQ(Link().GetQueueCount(), 0);
        EXPECT_EQ(Item(1137), nullptr);
    }
    EXPECT_EQ(Image().GetInputSource(), 1);
    // The K480's frame is still in the queue, so the next check compares with this count instead
    // of 0. Called with false, ApplyInputSource queues nothing even while connected.
    const int queued = Link().GetQueueCount();
    form->ApplyInputSource(0, false);
    EXPECT_EQ(Link().GetQueueCount(), queued);
    ModelViewTestHook::SetConnected(*form, false);
}

TEST_P(ModelViewTest, NamesShowTheChannelsNames)
{
    // The byte 0xe9 is a Latin-1 letter and not valid UTF-8 on its own, so the name shows
    // correctly only if it is converted as Latin-1.
    In(LastInput()).SetName("Kick\xe9");
    Out(LastOutput()).SetName("SubLeftX");
    form->UpdateInputName(LastInput());
    form->UpdateOutputName(LastOutput());
    EXPECT_EQ(form->InStrip(LastInput()).m_staticName.text(), QString::fromLatin1("Kick\xe9"));
    EXPECT_EQ(form->OutStrip(LastOutput()).m_staticName.text(), "SubLeftX");
}

TEST_P(ModelViewTest, BackgroundIsLaidOutOnTheVisibleClientArea)
{
    // The frame shows the form in a scroll area smaller than the form: the
    // panel is placed from what is seen, so it meets the graph's frame.
    const QRect visible = form->VisibleClientRect();
    // If the whole form were visible, there would be nothing to scroll and the last part of the
    // test would be void.
    ASSERT_LT(visible.height(), form->height());
    EXPECT_EQ(visible, QRect(QPoint(0, 0), form->parentWidget()->size()));
    const int w = visible.width();
    const int h = visible.height();
    // With 600 pixels visible, for instance, the panel would start at 300 - 50 = 250 on the K480
    // and at 255 on the others.
    const int panelTop = h / 2 - E().panelTopOffset;
    // QRect::bottom() is the last row inside, so bottom() + 1 is the first row under the graph: 36
    // + 273 = 309. The panel must start there or higher.
    EXPECT_LE(panelTop, form->GetGraph().geometry().bottom() + 1);

    const QColor area(151, 163, 175), red(218, 37, 28), panel(48, 54, 68);
    QImage img = form->grab().toImage();
    // The points come in pairs on both sides of an edge, so a shift by one pixel fails. The red
    // band starts at x 18, ends at w - 106 and has row 29 as its last.
    EXPECT_EQ(img.pixelColor(5, 2), area);
    EXPECT_EQ(img.pixelColor(18, 5), red);
    EXPECT_EQ(img.pixelColor(17, 5), area);
    EXPECT_EQ(img.pixelColor(w - 106, 29), red);
    EXPECT_EQ(img.pixelColor(w - 105, 29), area);
    EXPECT_EQ(img.pixelColor(18, 30), area);
    EXPECT_EQ(img.pixelColor(2, panelTop), panel);
    EXPECT_EQ(img.pixelColor(2, panelTop - 1), area);
    EXPECT_EQ(img.pixelColor(1, panelTop + 5), area);
    // The panel's last column is w - 16 and its last row h - 11; the two checks after this look
    // one pixel further.
    EXPECT_EQ(img.pixelColor(w - 16, h - 11), panel);
    EXPECT_EQ(img.pixelColor(w - 15, h - 11), area);
    EXPECT_EQ(img.pixelColor(w - 16, h - 10), area);
    // No light band between the graph and the panel.
    const QRect graph = form->GetGraph().geometry();
    EXPECT_EQ(img.pixelColor(graph.left() + 1, graph.bottom() + 1), panel);

    // Scrolled to the bottom: the panel still meets the graph and reaches to
    // 10 pixels above what is seen, behind the bottom of the strips' frames.
    auto* scroll = qobject_cast<QScrollArea*>(form->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const QRect scrolled = form->VisibleClientRect();
    // Proves that the form really scrolled. At offset 0 the pixels below would only repeat the
    // checks above.
    ASSERT_GT(scrolled.y(), 0);
    EXPECT_EQ(scrolled.height(), h);
    img = form->grab().toImage();
    // The panel's top depends on the visible height and not on the scroll offset, so it stays at
    // the same form coordinate.
    EXPECT_EQ(img.pixelColor(2, panelTop), panel);
    EXPECT_EQ(img.pixelColor(2, panelTop - 1), area);
    // In form coordinates, the first row below what is seen; the panel's end moves down with it.
    const int bottom = scrolled.y() + scrolled.height();
    EXPECT_EQ(img.pixelColor(w - 16, bottom - 11), panel);
    EXPECT_EQ(img.pixelColor(w - 16, bottom - 10), area);
}

TEST_P(ModelViewTest, EscGoesBackToTheStartPageAndTheNextFormHasAFreshImage)
{
    DragThumb(form->InStrip(0).m_sliderGain, -200);
    QTest::mouseClick(&form->OutStrip(0).m_btnMute, Qt::LeftButton);
    // Makes sure the old image was changed; otherwise the fresh values at the end would prove
    // nothing.
    ASSERT_EQ(In(0).GetGain(), E().inTop);

    CStateButton* esc = Item<CStateButton>(Info().esc);
    ASSERT_NE(esc, nullptr);
    QTest::mouseClick(esc, Qt::LeftButton);
    // The switch waits for the click to end.
    EXPECT_EQ(ActiveView(), form);
    // State 1 is the raised button, so it is already up again before the page changes.
    EXPECT_EQ(esc->GetState(), 1);
    RunQueued();
    EXPECT_EQ(Main().windowTitle(), "Tonvel1.2");
    EXPECT_NE(dynamic_cast<WyxCaptionView*>(ActiveView()), nullptr);

    // Sets the fixture's form pointer to the new form, so In, Out and the strips below read that
    // one. The old pointer must not be used after the switch.
    OpenForm();
    EXPECT_EQ(Main().windowTitle(), E().caption);
    EXPECT_EQ(In(0).GetGain(), E().zeroDb);
    EXPECT_FALSE(In(0).IsLevelChanged());
    EXPECT_EQ(Out(0).GetMute(), 1);
    EXPECT_EQ(form->InStrip(0).m_editGain.text(), "0.0");
    EXPECT_EQ(form->OutStrip(0).m_btnMute.GetState(), 0);
}

TEST_P(ModelViewTest, SwitchingAwayClosesTheOpenChannelDialogsFirst)
{
    // Stand-ins for channel dialogs in their slots, as the form opens them.
    const int open[] = {Info().InEQSlot(0), Info().OutEQSlot(1), Info().OutDataSlot(LastOutput())};
    for (int slot : open) {
        auto* dlg = new CDialog(100, form);
        ASSERT_TRUE(dlg->Create(form));
        dlg->show();
        // Dialog() gives access to the form's own slot, so the form treats the dialog as one it
        // opened itself.
        ModelViewTestHook::Dialog(*form, slot) = dlg;
    }
    // A QPointer turns null when its object is destroyed, so it can be checked after the dialog is
    // gone, which a plain pointer could not.
    QPointer<CDialog> watched = ModelViewTestHook::Dialog(*form, Info().OutEQSlot(1));
    QTest::mouseClick(Item<CStateButton>(Info().esc), Qt::LeftButton);
    RunQueued();
    EXPECT_FALSE(watched);
    EXPECT_NE(dynamic_cast<WyxCaptionView*>(ActiveView()), nullptr);
    EXPECT_EQ(ChildFrames(), 1);

    // The same when the program closes with a dialog open.
    OpenForm();
    // The first form and its slots are gone, so the new form needs a dialog of its own.
    auto* dlg = new CDialog(100, form);
    ASSERT_TRUE(dlg->Create(form));
    dlg->show();
    ModelViewTestHook::Dialog(*form, Info().InDataSlot(LastInput())) = dlg;
    watched = dlg;
    Main().close();
    // Checked before the queued events run: the dialog must already be destroyed when close()
    // returns.
    EXPECT_FALSE(watched);
    RunQueued();
}

TEST_P(ModelViewTest, LeavingTheFormClosesItsPortAtOnce)
{
    // OpenPort wants an owner for its notices; this one ignores them, as the test looks at the
    // port alone.
    struct Owner : CLinkOwner {
        void OnLinkNotice(unsigned, int) override {}
        void OnPortLost() override {}
    } owner;
    int master = -1;
    int slave = -1;
    char path[256] = {};
    // A pseudo-terminal takes the place of a serial port, and path receives the name of its slave
    // end. The test keeps both ends open to the end, so only the form can shut the link's port.
    ASSERT_EQ(openpty(&master, &slave, path, nullptr, nullptr), 0);
    ASSERT_TRUE(Link().OpenPort(path, &owner));

    Main().OnCommand(Wm::ID_SELECT_START);
    // The old form is still there, to be deleted later, but its port is shut.
    EXPECT_FALSE(Link().IsPortOpen());
    RunQueued();
    ::close(slave);
    ::close(master);
}

TEST_P(ModelViewTest, DeviceButtonWhileDisconnectedRisesAgainAndOpensNothing)
{
    // "Connection" opens its dialog (tested with it); "Device" opens none
    // while disconnected.
    for (int id : {Info().device}) {
        CStateButton* b = Item<CStateButton>(id);
        ASSERT_NE(b, nullptr) << id;
        QTest::mouseClick(b, Qt::LeftButton);
        // State 1 means that the button is up again after the click and was not left pressed.
        EXPECT_EQ(b->GetState(), 1) << id;
    }
    RunQueued();
    EXPECT_EQ(ActiveView(), form);
    // Goes through all dialog slots, whichever kind or channel they belong to, since a dialog
    // opened by mistake could sit in any of them.
    for (const QPointer<CDialog>& d : ModelViewTestHook::Dialogs(*form))
        EXPECT_FALSE(d);
    EXPECT_TRUE(m_recorder->Texts().empty());
}
