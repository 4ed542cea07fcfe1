// An EQ dialog of a form connected to the simulated processor: what the user
// types reaches the processor as one band frame through the send service.
#include "tests/app/ConnectedFormFixture.h"

#include "dialogs/InEQDlg.h"
#include "dialogs/OutEQDlg.h"
#include "model/AudioData.h"
#include "model/Filter.h"

namespace {

class EQDlgConnectedTest : public ConnectedFormTest {
protected:
    static QByteArray Bytes(const std::unique_ptr<CSendData>& f)
    {
        return QByteArray(reinterpret_cast<const char*>(f->GetData()), f->GetLength());
    }
    // The frames since `from` other than meter polls.
    std::vector<QByteArray> ChangesSince(qsizetype from) const
    {
        std::vector<QByteArray> changes;
        for (qsizetype i = from; i < Sent().size(); ++i)
            if (!IsMeterPoll(std::vector<std::uint8_t>(Sent()[i].begin(), Sent()[i].end())))
                changes.push_back(Sent()[i]);
        return changes;
    }
};

}  // namespace

TEST_F(EQDlgConnectedTest, TypedGainReachesTheProcessorAsOneBandFrame)
{
    OpenForm(kModelK480);
    ASSERT_TRUE(Connect());
    CAudio_Data& image = ModelViewTestHook::Image(*form);
    for (bool input : {true, false}) {
        SCOPED_TRACE(input ? "input B, band 4" : "output 6, band 3");
        const int channel = input ? 1 : 5;
        const int band = input ? 3 : 2;
        CChannelStrip& strip = input ? form->InStrip(channel) : form->OutStrip(channel);
        qsizetype before = Sent().size();
        QTest::mouseClick(&strip.m_btnEQ, Qt::LeftButton);
        RunQueued();
        const int slot = input ? form->GetModelInfo().InEQSlot(channel) : form->GetModelInfo().OutEQSlot(channel);
        auto* dlg = qobject_cast<CEQDlg*>(ModelViewTestHook::Dialog(*form, slot).data());
        ASSERT_NE(dlg, nullptr);
        // Opening the dialog sends nothing.
        ASSERT_TRUE(Tick());
        ASSERT_TRUE(Tick());
        EXPECT_EQ(ChangesSince(before), std::vector<QByteArray>{});

        dlg->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
        CNumEdit& gain = dlg->Band(band).m_editGain;
        QTest::mouseClick(&gain, Qt::LeftButton);
        gain.selectAll();
        QTest::keyClicks(&gain, QStringLiteral("4.5"));
        QTest::keyClick(&gain, Qt::Key_Return);
        const CFilter& f = *(input ? image.GetInData(channel)->GetFilter(band) : image.GetOutData(channel)->GetFilter(band));
        ASSERT_EQ(f.GetGainIndex(), 345);
        const QByteArray expected =
            Bytes(input ? image.MakeInBandPacket(channel, band) : image.MakeOutBandPacket(channel, band));

        // Out within two ticks (a meter poll may wait ahead of it), as the
        // one band frame; nothing else changes.
        before = Sent().size();
        ASSERT_TRUE(Tick());
        ASSERT_TRUE(Tick());
        const std::vector<QByteArray> byTheSecondTick = ChangesSince(before);
        ASSERT_TRUE(PumpUntilIdle());
        ASSERT_EQ(ChangesSince(before).size(), 1u);
        EXPECT_EQ(byTheSecondTick.size(), 1u);
        EXPECT_EQ(ChangesSince(before)[0].toHex(' '), expected.toHex(' '));
        EXPECT_FALSE(f.IsChanged());
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }
}
