#pragma once
// A model form opened from the start page, with helpers to open its EQ
// dialogs by their strip buttons and to drive their controls with real mouse
// and key events.

#include "dialogs/InEQDlg.h"
#include "dialogs/OutEQDlg.h"
#include "model/AudioData.h"
#include "model/Filter.h"
#include "tests/app/ModelFormFixture.h"

#include <QAbstractButton>
#include <QTest>

#include <cmath>

#include <string>
#include <vector>

class EQDlgTest : public ModelFormTest {
protected:
    CFStatic& Graph() { return form->GetGraph(); }

    // The strip's EQ button, clicked.
    CEQDlg* OpenEQ(bool input, int channel)
    {
        CChannelStrip& strip = input ? form->InStrip(channel) : form->OutStrip(channel);
        QTest::mouseClick(&strip.m_btnEQ, Qt::LeftButton);
        RunQueued();
        return Dialog(input, channel);
    }
    CEQDlg* Dialog(bool input, int channel)
    {
        const int slot = input ? Info().InEQSlot(channel) : Info().OutEQSlot(channel);
        return qobject_cast<CEQDlg*>(ModelViewTestHook::Dialog(*form, slot).data());
    }
    CAudio_Channel& Channel(bool input, int channel)
    {
        return input ? static_cast<CAudio_Channel&>(*Image().GetInData(channel))
                     : static_cast<CAudio_Channel&>(*Image().GetOutData(channel));
    }

    // Every raised change flag of the image, for a readable failure.
    std::vector<std::string> ChangedFlags()
    {
        std::vector<std::string> raised;
        auto scan = [&raised](const CAudio_Channel& ch, const std::string& name) {
            if (ch.IsLevelChanged())
                raised.push_back(name + " level");
            for (int f = 0; f < ch.GetFilterCount(); ++f)
                if (ch.GetFilter(f)->IsChanged())
                    raised.push_back(name + " filter " + std::to_string(f));
        };
        for (int i = 0; i < Image().GetInCount(); ++i)
            scan(*Image().GetInData(i), "input " + std::to_string(i));
        for (int i = 0; i < Image().GetOutCount(); ++i)
            scan(*Image().GetOutData(i), "output " + std::to_string(i));
        return raised;
    }

    // The dialog in front, so that its fields take the focus and the keys.
    static void Activate(CEQDlg& dlg)
    {
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    }
    static void TypeInto(CNumEdit& edit, const QString& text)
    {
        QTest::mouseClick(&edit, Qt::LeftButton);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    // Types and commits with Enter, as a user does.
    static void Enter(CNumEdit& edit, const QString& text)
    {
        TypeInto(edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }
    static void ClickArrow(CNumSpin& spin, bool up)
    {
        const QPoint at(spin.width() / 2, up ? spin.height() / 4 : spin.height() * 3 / 4);
        QTest::mousePress(&spin, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&spin, Qt::LeftButton, {}, at);
    }
    // Turns the knob to the end of its sweep on the outer ring (the value
    // follows the marker; the notice is posted).
    static void TurnKnobToTop(CKbutsliderCtrl& knob)
    {
        const CPoint c = knob.Centre();
        const int r = knob.Radius();
        auto ring = [&](double degrees) {
            const double a = degrees * 3.14159265358979 / 180.0;
            return QPoint(c.x + static_cast<int>(r * std::sin(a)), c.y - static_cast<int>(r * std::cos(a)));
        };
        QTest::mousePress(&knob, Qt::LeftButton, {}, ring(90));
        QTest::mouseMove(&knob, ring(100));
        // Past the end of the sweep, short of the dead zone at the bottom.
        QTest::mouseMove(&knob, ring(118));
        QTest::mouseRelease(&knob, Qt::LeftButton, {}, ring(118));
        RunQueued();
    }
    // Picks a type or slope list entry by the keyboard, as a user can.
    static void Choose(QComboBox& list, int index)
    {
        list.setFocus();
        while (list.currentIndex() < index)
            QTest::keyClick(&list, Qt::Key_Down);
        while (list.currentIndex() > index)
            QTest::keyClick(&list, Qt::Key_Up);
    }

};
