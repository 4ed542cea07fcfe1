#pragma once
// A channel settings dialog on its own, over a device image of one model (the
// test's parameter) and a response graph, as a form would open it: the
// image's change flags cleared first, so that every flag a test sees was
// raised by the dialog.

#include "controls/BitmapSlider.h"
#include "controls/FStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/TimerSet.h"
#include "dialogs/DelayControls.h"
#include "model/AudioData.h"
#include "model/Filter.h"
#include "model/Message.h"
#include "model/ModelValues.h"
#include "support/ModelName.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// Every change flag the image holds raised, by name ("in 0 level", "out 2 filter 6").
inline std::vector<std::string> RaisedFlags(const CAudio_Data& a)
{
    std::vector<std::string> raised;
    auto filters = [&raised](const CAudio_Channel& ch, const std::string& name) {
        for (int k = 0; k < ch.GetFilterCount(); ++k)
            if (ch.GetFilter(k)->IsChanged())
                raised.push_back(name + " filter " + std::to_string(k));
    };
    for (int i = 0; i < a.GetInCount(); ++i) {
        const CAudio_InData& in = *a.GetInData(i);
        const std::string name = "in " + std::to_string(i);
        if (in.IsLevelChanged())
            raised.push_back(name + " level");
        if (in.IsNameChanged())
            raised.push_back(name + " name");
        if (in.IsGateChanged())
            raised.push_back(name + " gate");
        filters(in, name);
    }
    for (int i = 0; i < a.GetOutCount(); ++i) {
        const CAudio_OutData& out = *a.GetOutData(i);
        const std::string name = "out " + std::to_string(i);
        if (out.IsLevelChanged())
            raised.push_back(name + " level");
        if (out.IsNameChanged())
            raised.push_back(name + " name");
        if (out.IsCompChanged())
            raised.push_back(name + " compressor");
        filters(out, name);
    }
    return raised;
}

template <class Dlg>
class SettingsDlgTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        image.SetModel(Model());
        graph.resize(903, 273);
        graph.SetAudioData(&image);
        graph.InitGraph();
        graph.SetMode(kDisplayOverview);
        image.ClearChangeFlags();
    }
    void TearDown() override { delete dlg.data(); }

    int Model() const { return GetParam(); }
    const CModelValues& Values() const { return GetModelValues(Model()); }

    // Creates the dialog as the forms do, shows channel ch and makes it the
    // active window, so that typing reaches it.
    void Open(int ch)
    {
        // The output settings dialog edits on the graph; the input's does not.
        if constexpr (std::is_constructible_v<Dlg, CAudio_Data&, CFStatic&>)
            dlg = new Dlg(image, graph);
        else
            dlg = new Dlg(image);
        ASSERT_TRUE(dlg->Create());
        dlg->SelectChannel(ch);
        dlg->show();
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
    }

    template <class W = QWidget>
    W* Item(int id)
    {
        W* w = qobject_cast<W*>(dlg->GetDlgItem(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // Whether a control can be seen (and so reached) in the dialog.
    bool Shown(int id) { return Item(id)->isVisibleTo(dlg); }
    // The field of one delay unit.
    CNumEdit& DelayEdit(int unit) { return *Item<CNumEdit>(Dlg::kDelayIds.edits[unit]); }
    // Each delay spin steps its own field and stands at the field's right
    // edge, as high as the field.
    void ExpectDelaySpinsOnTheirFields()
    {
        for (int u = 0; u < CDelayControls::kUnits; ++u) {
            CNumEdit& field = DelayEdit(u);
            auto* spin = Item<CNumSpin>(Dlg::kDelayIds.spins[u]);
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->GetBuddy(), &field) << u;
            EXPECT_EQ(spin->geometry().left(), field.geometry().right() + 1) << u;
            EXPECT_EQ(spin->geometry().top(), field.geometry().top()) << u;
        }
    }

    static void RunQueued() { QCoreApplication::processEvents(); }
    // Types text into a field and leaves it with Enter, as the user does.
    static void Type(CNumEdit& edit, const QString& text)
    {
        QTest::mouseClick(&edit, Qt::LeftButton);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
        RunQueued();
    }
    // Presses a fader's thumb, drags it by dy pixels (the notices of the
    // drag handled), and lets go only when release is set.
    static void Drag(CBitmapSlider& fader, int dy, bool release = true)
    {
        const QPoint from(fader.width() / 2, fader.Pos2Pixel(fader.GetPos()));
        QTest::mousePress(&fader, Qt::LeftButton, {}, from);
        QTest::mouseMove(&fader, from + QPoint(0, dy));
        RunQueued();
        if (release) {
            QTest::mouseRelease(&fader, Qt::LeftButton, {}, from + QPoint(0, dy));
            RunQueued();
        }
    }

    CTimerSet::CDrivenByTest driven;
    CMessageRecorder messages;
    CAudio_Data image;
    CFStatic graph;
    QPointer<Dlg> dlg;
};

#define FOR_EVERY_MODEL(Suite) \
    INSTANTIATE_TEST_SUITE_P(Models, Suite, ::testing::ValuesIn(ModelCodes()), ModelName)
