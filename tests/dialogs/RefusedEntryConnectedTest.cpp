// A typed entry that is none of a field's values, on a form connected to the
// simulated processor: on leaving, the field shows its stored value again and
// nothing goes out, then or at the next focus change. The entries a field
// keeps or limits on purpose stay as they are.
#include "tests/app/ConnectedFormFixture.h"
#include "tests/dialogs/SettingsDlgFixture.h"

#include "dialogs/OutDataDlg.h"
#include "dialogs/OutEQDlg.h"
#include "model/AudioData.h"
#include "model/Filter.h"

namespace {

enum class Field {
    Attack,        // an output's attack (0.3 to 0.9 ms, then whole ms)
    HighPassFreq,  // an output's high-pass frequency
    BypassedGain,  // the gain of an output's first EQ band, switched off
};

enum class Outcome {
    Refused,  // the stored code's text again, the flag cleared, nothing sent
    Kept,     // the text as it stands, nothing sent
    Limited,  // "Out of Range", then the limit stored, shown and sent
};

struct Row {
    const char* name;
    Field field;
    const char* stored;  // typed and sent first; nullptr: as connected
    const char* typed;   // nullptr: the field is entered and left untouched
    bool byEnter;        // left with Enter rather than a click elsewhere
    const char* shown;   // the text once it is left
    Outcome outcome;
};

// The attack is the one type whose rule can leave the code unchanged: a
// number between 0.9 and 1 ms is none of its values.
const Row kRows[] = {
    {"attack 0.95 over 0.6 ms", Field::Attack, "0.6", "0.95", false, "0.6", Outcome::Refused},
    {"attack 0.91 over 10 ms, left with Enter", Field::Attack, "10", "0.91", true, "10", Outcome::Refused},
    {"attack 0.999 over 0.3 ms", Field::Attack, "0.3", "0.999", false, "0.3", Outcome::Refused},
    {"OFF on the high-pass", Field::HighPassFreq, nullptr, "OFF", false, "OFF", Outcome::Kept},
    {"attack past its limit", Field::Attack, "0.6", "101", false, "100", Outcome::Limited},
    {"a bypassed band's gain", Field::BypassedGain, nullptr, nullptr, false, "0.0", Outcome::Kept},
};

class RefusedEntryTest : public ConnectedFormTest {
protected:
    // Opens the dialog of output ch that holds the row's field, active, and
    // picks the field and another one of its dialog to click into.
    void Open(Field field, int ch)
    {
        if (field == Field::BypassedGain) {
            form->OpenOutEQDlg(ch);
            dlg = ModelViewTestHook::Dialog(*form, form->GetModelInfo().OutEQSlot(ch)).data();
            auto* eq = qobject_cast<CEQDlg*>(dlg.data());
            ASSERT_NE(eq, nullptr);
            edit = &eq->Band(0).m_editGain;
            other = &eq->Band(0).m_editFreq;
        } else {
            form->OpenOutDataDlg(ch);
            dlg = form->FindOutDataDlg(ch);
            ASSERT_NE(dlg, nullptr);
            edit = qobject_cast<CNumEdit*>(
                dlg->GetDlgItem(field == Field::Attack ? COutDataDlg::IDC_ATTACK : COutDataDlg::IDC_HPF_FREQ));
            other = qobject_cast<CNumEdit*>(dlg->GetDlgItem(COutDataDlg::IDC_THRESHOLD));
        }
        ASSERT_TRUE(edit && other);
        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
        ASSERT_TRUE(edit->isEnabled());
    }

    // Clicks into the field and, given a text, types it over the field's.
    void Type(const char* text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        ASSERT_TRUE(edit->hasFocus());
        if (text) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
    }
    // Enter in a settings dialog reads the entry too: the dialog takes the
    // focus from the field, which then takes it back to go on editing.
    void Leave(bool byEnter)
    {
        if (byEnter) {
            QTest::keyClick(edit, Qt::Key_Return);
            return;
        }
        QTest::mouseClick(other, Qt::LeftButton);
        ASSERT_FALSE(edit->hasFocus());
    }

    // The code the image holds for the row's field of output ch.
    int Code(Field field, int ch) const
    {
        CAudio_OutData& out = *ModelViewTestHook::Image(*form).GetOutData(ch);
        switch (field) {
        case Field::Attack:
            return out.GetAttack();
        case Field::HighPassFreq:
            return out.GetHighPass()->GetFreq();
        case Field::BypassedGain:
            return out.GetFilter(0)->GetGainIndex();
        }
        return -1;
    }

    // The frames received since the last ClearReceived, meter polls left out.
    std::vector<QByteArray> Changes() const
    {
        std::vector<QByteArray> changes;
        for (const QByteArray& f : Sent())
            if (!IsMeterPoll(std::vector<std::uint8_t>(f.begin(), f.end())))
                changes.push_back(f);
        return changes;
    }

    QPointer<CDialog> dlg;
    CNumEdit* edit = nullptr;
    CNumEdit* other = nullptr;
};

}  // namespace

TEST_F(RefusedEntryTest, AnEntryThatIsNoValueShowsTheStoredOneAndSendsNothing)
{
    OpenForm(kModelK480);
    ASSERT_TRUE(Connect());
    for (int ch = 0; ch < static_cast<int>(std::size(kRows)); ++ch) {
        const Row& row = kRows[ch];
        SCOPED_TRACE(row.name);
        Open(row.field, ch);
        if (row.stored) {
            Type(row.stored);
            Leave(false);
        }
        if (row.field == Field::BypassedGain) {
            // A band at 0 dB cannot be switched off: give it a gain first.
            Type("4.5");
            Leave(false);
            ASSERT_EQ(Code(row.field, ch), 345);
            QTest::mouseClick(&qobject_cast<CEQDlg*>(dlg.data())->Band(0).m_btnOff, Qt::LeftButton);
            ASSERT_NE(ModelViewTestHook::Image(*form).GetOutData(ch)->GetFilter(0)->GetBypass(), 0);
        }
        ASSERT_TRUE(PumpUntilIdle());
        fake->ClearReceived();
        m_recorder->Clear();
        const QString storedText = edit->text();
        const int storedCode = Code(row.field, ch);

        Type(row.typed);
        Leave(row.byEnter);
        EXPECT_EQ(edit->text(), row.shown);
        EXPECT_EQ(m_recorder->Texts(),
                  row.outcome == Outcome::Limited ? std::vector<std::string>{"Out of Range"} : std::vector<std::string>{});
        if (row.outcome == Outcome::Refused) {
            EXPECT_EQ(edit->text(), storedText);
            EXPECT_EQ(edit->IsModified(), 0);
        }
        // A second focus change reads nothing more.
        Type(nullptr);
        Leave(false);
        EXPECT_EQ(edit->text(), row.shown);
        if (row.outcome == Outcome::Limited) {
            EXPECT_EQ(Code(row.field, ch), 106);
        } else {
            EXPECT_EQ(Code(row.field, ch), storedCode);
            EXPECT_EQ(RaisedFlags(ModelViewTestHook::Image(*form)), std::vector<std::string>{});
        }
        ASSERT_TRUE(PumpUntilIdle());
        EXPECT_EQ(Changes().empty(), row.outcome != Outcome::Limited) << Changes().size();
        EXPECT_EQ(m_recorder->Texts().size(), row.outcome == Outcome::Limited ? 1u : 0u);
        dlg->close();
        RunQueued();
    }
}
