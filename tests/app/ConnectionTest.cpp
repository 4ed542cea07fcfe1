// The form's connection against the simulated processor: the connect
// sequence, the send service's top-up, resend and give-up, a lost port and
// the disconnect.

#include "ConnectedFormFixture.h"

#include "model/AudioData.h"
#include "model/ModelValues.h"
#include "support/ModelName.h"

#include <QAbstractButton>
#include <QElapsedTimer>

namespace {

const char* const kGiveUp = "Unable to Open COM-Port";

class ConnectionTest : public ConnectedFormTest {
protected:
    void SetUp() override
    {
        ConnectedFormTest::SetUp();
        OpenForm(Model());
    }
    virtual int Model() const { return kModelK480; }

    CAudio_Data& Image() { return ModelViewTestHook::Image(*form); }
    const CModelInfo& Info() const { return form->GetModelInfo(); }
    QAbstractButton& Button(int id) { return *qobject_cast<QAbstractButton*>(form->GetDlgItem(id)); }
    CStateButton& StateButton(int id) { return *qobject_cast<CStateButton*>(form->GetDlgItem(id)); }
    bool WaitForSent(int n)
    {
        return QTest::qWaitFor([&] { return Sent().size() >= n; }, kReplyTimeoutMs);
    }
    static QByteArray Bytes(const std::unique_ptr<CSendData>& f)
    {
        return QByteArray(reinterpret_cast<const char*>(f->GetData()), f->GetLength());
    }
    int Messages(const std::string& text) const
    {
        const auto t = m_recorder->Texts();
        return static_cast<int>(std::count(t.begin(), t.end(), text));
    }

    // The K480 writes "Link" and "Unlink" on its link display; the others
    // keep "Link/Unlink".
    QString LinkText(const char* k480) const
    {
        return Info().inputSource ? QString::fromLatin1(k480) : QStringLiteral("Link/Unlink");
    }

    // The form as it is while disconnected.
    void ExpectReset()
    {
        EXPECT_FALSE(form->IsConnected());
        EXPECT_FALSE(form->IsWaiting());
        EXPECT_EQ(Link().GetQueueCount(), 0);
        EXPECT_FALSE(Link().IsPortOpen());
        EXPECT_FALSE(ModelViewTestHook::Timers(*form).IsRunning(CModelView::kSendTimer));
        EXPECT_EQ(Button(Info().connection).text(), "Connection");
        EXPECT_EQ(StateButton(Info().connection).GetState(), 1);
        EXPECT_EQ(form->DisplayButton(Info().linkDisplay).text(), LinkText("Unlink"));
        EXPECT_EQ(form->GetLamp().GetColour(), CDynamicLED::ID_LED_RED);
    }
};

// The connect sequence is the same on every model: all 4 inputs and 8
// outputs are read. So are the give-up, a lost port and the disconnect,
// which reset every form alike.
class ConnectSequenceTest : public ConnectionTest, public ::testing::WithParamInterface<int> {
protected:
    int Model() const override { return GetParam(); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Models, ConnectSequenceTest, ::testing::ValuesIn(ModelCodes()), ModelName);

TEST_P(ConnectSequenceTest, ConnectSendsTheDeviceReadsInOrderAndNothingEditedBefore)
{
    // Edits made before connecting: a gain, a mute, a band and a crossover
    // moved by several octaves, which would otherwise go out step by step.
    form->InStrip(0).m_sliderGain.SetPos(10);
    form->OnBitmapSliderMoved(form->GetModelInfo().in.fader, 10);
    form->ToggleOutputMute(1);
    Image().GetInData(1)->GetFilter(2)->SetGainIndex(420);
    Image().GetOutData(0)->GetHighPass()->SetFreq(5000);
    EXPECT_EQ(form->DisplayButton(Info().linkDisplay).text(), "Link/Unlink");

    int sentWhenFlagDropped = -1;
    bool boxUpAfterLastRead = false;
    RunTransfer([&] { form->ConnectTo(fake->PortPath(), 1); },
                [&] {
                    EXPECT_TRUE(form->IsConnected());
                    EXPECT_EQ(Button(Info().connection).text(), "UnConnect");
                    EXPECT_EQ(form->DisplayButton(Info().linkDisplay).text(), LinkText("Link"));
                    EXPECT_EQ(form->GetLamp().GetColour(), CDynamicLED::ID_LED_GREEN);
                    EXPECT_TRUE(form->GetLamp().IsBlinking());
                    EXPECT_EQ(form->DisplayButton(Info().portDisplay).text(), fake->PortPath());
                    EXPECT_EQ(form->DisplayButton(Info().deviceIdDisplay).text(), "1");
                    while (form->IsWaiting() && Tick()) {
                    }
                    sentWhenFlagDropped = static_cast<int>(Sent().size());
                    boxUpAfterLastRead = ModelViewTestHook::TransferBox(*form).isVisible();
                });
    EXPECT_TRUE(boxUpAfterLastRead);  // it closed on its own next tick
    EXPECT_FALSE(ModelViewTestHook::TransferBox(*form).isVisible());
    ASSERT_TRUE(PumpUntilIdle());

    // 1 type query, 31 names, 4 system reads, then the 12 channel reads of
    // the current program, the last of which drops the waiting flag.
    constexpr int kConnectFrames = 1 + 31 + 4 + 12;
    EXPECT_EQ(sentWhenFlagDropped, kConnectFrames);
    std::vector<QByteArray> expected;
    auto typeQuery = Image().MakeDeviceIdPacket(1, 1);
    expected.push_back(Bytes(typeQuery));
    for (int slot = 0; slot <= 30; ++slot)
        expected.push_back(Bytes(Image().MakeReadPacket(Wire::kCmdProgramName, slot)));
    for (int cmd : {0x10, 0x14, 0x01, 0x16})
        expected.push_back(Bytes(Image().MakeReadPacket(cmd, 0)));
    for (int i = 0; i < 4; ++i)
        expected.push_back(Bytes(Image().MakeChannelReadPacket(0, Wire::kAreaInput, Image().GetInData(i)->GetChannelCode(), 0)));
    for (int i = 0; i < 8; ++i)
        expected.push_back(Bytes(Image().MakeChannelReadPacket(0, Wire::kAreaOutput, Image().GetOutData(i)->GetChannelCode(), 0)));
    ASSERT_GE(Sent().size(), kConnectFrames);
    for (int i = 0; i < kConnectFrames; ++i)
        EXPECT_EQ(Sent()[i].toHex(' '), expected[i].toHex(' ')) << "frame " << i;
    // Afterwards only meter polls: none of the earlier edits went out.
    for (qsizetype i = kConnectFrames; i < Sent().size(); ++i)
        EXPECT_TRUE(IsMeterPoll(std::vector<std::uint8_t>(Sent()[i].begin(), Sent()[i].end()))) << i;
    EXPECT_EQ(Image().GetDeviceId(), 1);
    EXPECT_TRUE(m_recorder->Texts().empty());

    EXPECT_TRUE(form->CloseConnection());
    EXPECT_EQ(form->DisplayButton(Info().linkDisplay).text(), LinkText("Unlink"));
}

TEST_F(ConnectionTest, AnEditDuringTheConnectBatchWaitsUntilOneFrameIsLeft)
{
    QByteArray edited;
    RunTransfer([&] { form->ConnectTo(fake->PortPath(), 1); },
                [&] {
                    for (int i = 0; i < 5; ++i)
                        ASSERT_TRUE(Tick());
                    form->ToggleInputMute(2);
                    // Taken now: the current program read afterwards replaces the image's channels.
                    edited = Bytes(Image().MakeInLevelPacket(2));
                    while (form->IsWaiting() && Tick()) {
                    }
                });
    ASSERT_TRUE(PumpUntilIdle());
    // Queued behind the last channel read, as soon as that was the only frame.
    ASSERT_GE(Sent().size(), 49);
    EXPECT_EQ(Sent()[48].toHex(' '), edited.toHex(' '));
    for (qsizetype i = 0; i < 48; ++i)
        EXPECT_FALSE(IsMeterPoll(std::vector<std::uint8_t>(Sent()[i].begin(), Sent()[i].end()))) << i;
}

TEST_F(ConnectionTest, EditsBecomeOneFrameOnTheNextTickAndFaderMovesCoalesce)
{
    ASSERT_TRUE(Connect());
    // A real drag of input A's fader: many moves within one tick.
    CBitmapSlider& fader = form->InStrip(0).m_sliderGain;
    const QPoint from(fader.width() / 2, fader.Pos2Pixel(fader.GetPos()));
    QTest::mousePress(&fader, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 50; ++i)
        QTest::mouseMove(&fader, from + QPoint(0, -i));
    QTest::mouseRelease(&fader, Qt::LeftButton, {}, from + QPoint(0, -50));
    RunQueued();
    const int gain = Image().GetInData(0)->GetGain();
    EXPECT_NE(gain, 400);

    // Out within two ticks (a meter poll may wait ahead of it), as one frame
    // carrying the final gain; the rest are meter polls.
    const qsizetype before = Sent().size();
    ASSERT_TRUE(Tick());
    ASSERT_TRUE(Tick());
    ASSERT_TRUE(PumpUntilIdle());
    std::vector<QByteArray> changes;
    for (qsizetype i = before; i < Sent().size(); ++i)
        if (!IsMeterPoll(std::vector<std::uint8_t>(Sent()[i].begin(), Sent()[i].end())))
            changes.push_back(Sent()[i]);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].toHex(' '), Bytes(Image().MakeInLevelPacket(0)).toHex(' '));
    const qsizetype sentBy2ndTick = std::find(Sent().begin() + before, Sent().end(), changes[0]) - Sent().begin();
    EXPECT_LE(sentBy2ndTick, before + 1);
    EXPECT_EQ(Image().GetInData(0)->GetGain(), gain);
}

// Meter values 0 to 3 are inputs A to D and 4 to 11 outputs 1 to 8 on every
// model; a form shows those of its own channels.
TEST_P(ConnectSequenceTest, MetersShowTheLevelsOfTheModelsChannels)
{
    ASSERT_TRUE(Connect());
    fake->SetMeters(QByteArray::fromHex("0102030405060708090a0b0c"));  // levels 1 to 12
    ASSERT_TRUE(PumpUntilIdle());
    auto shows = [](const CSLamp& meter, int level) {
        const auto lit = CSLamp::SegmentsFor(level);
        for (int s = 0; s < 8; ++s)
            if (meter.IsLit(s) != lit[s])
                return false;
        return true;
    };
    const int levels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int i = 0; i < Info().inputs; ++i)
        EXPECT_TRUE(shows(form->InStrip(i).m_meter, levels[i])) << i;
    for (int i = 0; i < Info().outputs; ++i)
        EXPECT_TRUE(shows(form->OutStrip(i).m_meter, levels[4 + i])) << i;
}

// However the connection ends, no meter goes on showing a signal.
TEST_P(ConnectSequenceTest, EndedConnectionLeavesEveryMeterDark)
{
    auto meters = [&] {
        std::vector<const CSLamp*> all;
        for (int i = 0; i < Info().inputs; ++i)
            all.push_back(&form->InStrip(i).m_meter);
        for (int i = 0; i < Info().outputs; ++i)
            all.push_back(&form->OutStrip(i).m_meter);
        return all;
    };
    auto litSegments = [](const CSLamp& meter) {
        int lit = 0;
        for (int s = 0; s < 8; ++s)
            lit += meter.IsLit(s) ? 1 : 0;
        return lit;
    };
    struct End {
        const char* how;
        std::function<void()> end;
    };
    const End ends[] = {
        {"UnConnect", [&] { QTest::mouseClick(&Button(Info().connection), Qt::LeftButton); }},
        {"give-up",
         [&] {
             fake->SetSilent(true);
             for (int tick = 0; tick < 3 * CModelView::kGiveUpTicks && form->IsConnected(); ++tick)
                 form->OnTimer(CModelView::kSendTimer);
             fake->SetSilent(false);
         }},
        {"unplug",  // last: the line stays gone
         [&] {
             fake->CloseLine();
             ASSERT_TRUE(QTest::qWaitFor([&] { return !form->IsConnected(); }, kReplyTimeoutMs));
         }},
    };
    for (const End& e : ends) {
        SCOPED_TRACE(e.how);
        ASSERT_TRUE(Connect());
        fake->SetMeters(QByteArray(12, '\x05'));
        ASSERT_TRUE(PumpUntilIdle());
        for (const CSLamp* m : meters())
            ASSERT_EQ(litSegments(*m), 5);
        e.end();
        ASSERT_FALSE(form->IsConnected());
        for (const CSLamp* m : meters())
            EXPECT_EQ(litSegments(*m), 0);
    }
}

TEST_P(ConnectSequenceTest, SilentProcessorGetsTheFrontTwiceAndIsGivenUpAtTick41)
{
    fake->SetSilent(true);
    RunTransfer([&] { form->ConnectTo(fake->PortPath(), 1); },
                [&] {
                    for (int tick = 0; tick <= 40; ++tick) {
                        form->OnTimer(CModelView::kSendTimer);
                        if (tick == 0 || tick == 20) {
                            ASSERT_TRUE(WaitForSent(tick == 0 ? 1 : 2)) << tick;
                        }
                    }
                    EXPECT_TRUE(form->IsConnected());
                    EXPECT_EQ(Messages(kGiveUp), 0);
                    form->OnTimer(CModelView::kSendTimer);  // tick 41
                    ExpectReset();
                    EXPECT_EQ(Messages(kGiveUp), 1);
                });
    EXPECT_FALSE(ModelViewTestHook::TransferBox(*form).isVisible());
    for (int i = 0; i < 50; ++i)
        form->OnTimer(CModelView::kSendTimer);
    QCoreApplication::processEvents();
    EXPECT_EQ(Messages(kGiveUp), 1);
    ASSERT_EQ(Sent().size(), 2);
    EXPECT_EQ(Sent()[0], Sent()[1]);
    EXPECT_EQ(Sent()[0].toHex(' '), Bytes(Image().MakeDeviceIdPacket(1, 1)).toHex(' '));
}

TEST_F(ConnectionTest, IdleQueueGetsAFrameOnlyWhileFewerThanTwoWait)
{
    ASSERT_TRUE(Connect());
    fake->SetSilent(true);
    form->ToggleInputMute(1);
    form->ToggleInputMute(2);
    // The poll left waiting goes out and the first mute joins behind it;
    // nothing more while two wait, however many changes are raised.
    for (int i = 0; i < 10; ++i) {
        form->OnTimer(CModelView::kSendTimer);
        EXPECT_EQ(Link().GetQueueCount(), 2) << i;
    }
    EXPECT_TRUE(Image().GetInData(2)->IsLevelChanged());
}

TEST_F(ConnectionTest, ProcessorAnsweringOnlyTheResendIsKept)
{
    ASSERT_TRUE(Connect());
    fake->DropReplies(1);
    form->ToggleOutputMute(4);
    const qsizetype before = Sent().size();
    for (int tick = 0; tick < 20; ++tick) {
        form->OnTimer(CModelView::kSendTimer);
        if (tick == 0) {
            ASSERT_TRUE(WaitForSent(before + 1));
        }
    }
    EXPECT_EQ(Link().GetQueueCount(), 2);  // the one in flight and the mute behind it
    ASSERT_TRUE(Tick());                        // tick 20: the resend, answered
    ASSERT_EQ(Sent().size(), before + 2);
    EXPECT_EQ(Sent()[before], Sent()[before + 1]);
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_TRUE(form->IsConnected());
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ConnectSequenceTest, UnpluggedProcessorResetsTheFormWithOneMessage)
{
    ASSERT_TRUE(Connect());
    fake->CloseLine();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->IsConnected(); }, kReplyTimeoutMs));
    ExpectReset();
    EXPECT_EQ(Messages(kGiveUp), 0);  // not inside the port's handler
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        form->OnTimer(CModelView::kSendTimer);
    }
    EXPECT_EQ(Messages(kGiveUp), 1);
    EXPECT_EQ(m_recorder->Texts().size(), 1u);
}

TEST_F(ConnectionTest, PortLostWhileNeitherConnectedNorSearchingShowsNothing)
{
    // The form owns the open port, but neither a connection nor an ID
    // search uses it: there is nothing to reset and nothing to tell.
    ASSERT_TRUE(Link().OpenPort(fake->PortPath().toStdString(), form));
    fake->CloseLine();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Link().IsPortOpen(); }, kReplyTimeoutMs));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(m_recorder->Texts().empty());
    EXPECT_FALSE(form->IsConnected());
    EXPECT_EQ(Button(Info().connection).text(), "Connection");
}

TEST_F(ConnectionTest, UnplugDuringATransferClosesTheTransferBox)
{
    RunTransfer([&] { form->ConnectTo(fake->PortPath(), 1); },
                [&] {
                    for (int i = 0; i < 3; ++i)
                        ASSERT_TRUE(Tick());
                    fake->CloseLine();
                    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->IsWaiting(); }, kReplyTimeoutMs));
                });
    EXPECT_FALSE(ModelViewTestHook::TransferBox(*form).isVisible());
    ExpectReset();
    QCoreApplication::processEvents();
    EXPECT_EQ(Messages(kGiveUp), 1);
}

TEST_P(ConnectSequenceTest, ConnectionButtonWhileConnectedDisconnectsAtOnce)
{
    ASSERT_TRUE(Connect());
    form->ToggleInputMute(0);
    form->OnTimer(CModelView::kSendTimer);  // in flight
    QTest::mouseClick(&Button(Info().connection), Qt::LeftButton);
    ExpectReset();
    EXPECT_TRUE(m_recorder->Texts().empty());
    // The port is offered again and the lamp stops on its next tick.
    EXPECT_EQ(ModelViewTestHook::ComPort(*form), fake->PortPath());
    form->GetLamp().OnTimer(CDynamicLED::IDT_LED_BLINK);
    EXPECT_FALSE(form->GetLamp().IsBlinking());
}

TEST_F(ConnectionTest, ClosingADisconnectedFormChangesNothing)
{
    form->DisplayButton(Info().linkDisplay).setText("Link/Unlink");
    EXPECT_FALSE(form->CloseConnection());
    EXPECT_EQ(form->DisplayButton(Info().linkDisplay).text(), "Link/Unlink");
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(form->CloseConnection());
    EXPECT_FALSE(form->CloseConnection());
}

TEST_F(ConnectionTest, PortThatDoesNotOpenLeavesTheFormDisconnected)
{
    const QString missing = QStringLiteral("/dev/tonvel-no-such-port");
    RunTransfer([&] { EXPECT_FALSE(form->ConnectTo(missing, 1)); });
    EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"Unable to open COM-port"});
    EXPECT_FALSE(form->IsConnected());
    EXPECT_EQ(ModelViewTestHook::ComPort(*form), missing);
    EXPECT_EQ(StateButton(Info().connection).GetState(), 1);
    EXPECT_EQ(Button(Info().connection).text(), "Connection");
    EXPECT_EQ(form->DisplayButton(Info().linkDisplay).text(), "Link/Unlink");
}

TEST_F(ConnectionTest, SendServiceRunsEveryHundredMillisecondsWhileConnected)
{
    UseRealTimers();
    bool fourFrames = false;
    qint64 elapsed = 0;
    QTimer::singleShot(0, form, [&] {
        QElapsedTimer clock;
        clock.start();
        fourFrames = QTest::qWaitFor([&] { return Sent().size() >= 4; }, 2000);
        elapsed = clock.elapsed();
        form->CloseConnection();  // the box then closes on its own tick
    });
    form->ConnectTo(fake->PortPath(), 1);
    EXPECT_TRUE(fourFrames);
    EXPECT_GE(elapsed, 300);  // the fourth tick comes 400 ms after connecting
    EXPECT_LT(elapsed, 1000);
    EXPECT_FALSE(ModelViewTestHook::TransferBox(*form).isVisible());
}
