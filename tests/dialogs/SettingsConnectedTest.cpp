// The settings dialogs' changes on their way to a connected processor.

#include "app/ConnectedFormFixture.h"

#include "dialogs/InDataDlg.h"
#include "dialogs/OutDataDlg.h"
#include "model/AudioData.h"
#include "model/Filter.h"

#include <QAbstractButton>

namespace {

// The high-pass frequency of an output crossover frame, or nothing.
std::optional<int> HighPassOf(const QByteArray& f, int output)
{
    constexpr int kPayload = 9;
    // The size is tested first, as the bytes up to index 10 are read below: a frame needs at least
    // 11.
    if (f.size() < kPayload + 2 || static_cast<std::uint8_t>(f[1]) != Wire::kWrite
        || f[4] != Wire::kAreaOutput || f[5] != output || f[6] != 7)
        return std::nullopt;
    // Low byte first: 3000 arrives as 0xB8, 0x0B, which is 184 + 11 * 256. The casts keep a byte
    // such as 0xB8 from turning negative where char is signed.
    return static_cast<std::uint8_t>(f[kPayload]) | static_cast<std::uint8_t>(f[kPayload + 1]) << 8;
}

}  // namespace

TEST_F(ConnectedFormTest, ConnectingClosesTheSettingsDialogsAndACrossoverTypedInOneSlewsAnOctavePerFrame)
{
    OpenForm(kModelK480);
    // Connecting closes the dialogs open before.
    form->OpenInDataDlg(0);
    form->OpenOutDataDlg(2);
    // A QPointer becomes null when its object is destroyed, so the check after connecting shows
    // that the dialog is gone and not just hidden.
    QPointer<CDialog> before = form->FindOutDataDlg(2);
    ASSERT_TRUE(Connect());
    EXPECT_EQ(form->FindInDataDlg(0), nullptr);
    EXPECT_TRUE(before.isNull());
    form->OpenOutDataDlg(2);
    COutDataDlg* dlg = form->FindOutDataDlg(2);
    ASSERT_NE(dlg, nullptr);
    CFilter& hp = *ModelViewTestHook::Image(*form).GetOutData(2)->GetHighPass();
    const int from = hp.GetFreq();
    // Keeps the way to 3000 long enough to need several frames: from below 200, three doublings
    // still end below 1600.
    ASSERT_LT(from, 200);

    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
    auto* field = qobject_cast<CNumEdit*>(dlg->GetDlgItem(COutDataDlg::IDC_HPF_FREQ));
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, "3000");
    QTest::keyClick(field, Qt::Key_Return);
    fake->ClearReceived();
    ASSERT_TRUE(PumpUntilIdle());

    std::vector<int> sent;
    for (const QByteArray& f : Sent())
        if (std::optional<int> hz = HighPassOf(f, 2))
            sent.push_back(*hz);
    // Each frame at most one octave beyond the one before; the last one
    // again once the filter has arrived, which lowers its flag.
    ASSERT_GE(sent.size(), 2u);
    // Also shows that clearing the received frames after the Return key has not lost the first
    // step.
    EXPECT_EQ(sent.front(), 2 * from);
    EXPECT_EQ(sent.back(), 3000);
    int last = from;
    for (int hz : sent) {
        // Equal values are allowed, since the final 3000 may come twice.
        EXPECT_GE(hz, last);
        EXPECT_LE(hz, 2 * last);
        last = hz;
    }
    EXPECT_FALSE(hp.IsChanged());
}

TEST_F(ConnectedFormTest, K360SourceChosenInItsNarrowSettingsWindowIsKeptAndSendsNothing)
{
    OpenForm(kModelK360);
    ASSERT_TRUE(Connect());
    form->OpenInDataDlg(0);
    CInDataDlg* dlg = form->FindInDataDlg(0);
    ASSERT_NE(dlg, nullptr);
    auto* digital = qobject_cast<QAbstractButton*>(dlg->GetDlgItem(CInDataDlg::IDC_DIGITAL));
    ASSERT_NE(digital, nullptr);
    ASSERT_TRUE(digital->isVisibleTo(dlg));
    // A button cut off by the narrow window could be missed by the click below, so its whole
    // rectangle has to lie inside the dialog.
    ASSERT_TRUE(dlg->rect().contains(digital->geometry()));
    ASSERT_TRUE(PumpUntilIdle());
    fake->ClearReceived();

    QTest::mouseClick(digital, Qt::LeftButton);
    EXPECT_TRUE(digital->isChecked());
    EXPECT_EQ(ModelViewTestHook::Image(*form).GetInputSource(), 1);
    ASSERT_TRUE(PumpUntilIdle());
    // Meter polls go on while connected, so the check is that nothing else was sent, not that the
    // list is empty.
    for (const QByteArray& f : Sent())
        EXPECT_TRUE(IsMeterPoll(std::vector<std::uint8_t>(f.begin(), f.end()))) << f.toHex(' ').toStdString();
}
