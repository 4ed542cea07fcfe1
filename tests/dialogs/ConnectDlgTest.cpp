// The connect dialog against the simulated processor: its lists, the
// device-ID search with every tick given by the test, and what the search
// leaves behind however the dialog ends; then the form's connection button
// through the dialog.

#include "app/ConnectedFormFixture.h"

#include "dialogs/ConnectDlg.h"
#include "frame/CommandIds.h"
#include "link/EnumerateSerialPorts.h"
#include "model/DataDefine.h"

#include <QAbstractButton>
#include <QComboBox>

#include <set>

namespace {

// Open fills dlg; clicks and direct OnTimer calls then move the dialog on, while the simulated
// processor answers over its port in the event loop. g_DeviceIdTable is global, so what a search
// writes there outlives the dialog and decides which IDs the next one offers.
class ConnectDlgTest : public ConnectedFormTest {
protected:
    static constexpr int kDeviceId = 5;
    static constexpr int kOtherModelId = 12;

    void SetUp() override
    {
        ConnectedFormTest::SetUp();
        OpenForm(kModelK480, kDeviceId);
        // Puts the simulated processor's port into what EnumerateSerialPorts lists. It needs fake,
        // so it follows the base class's set-up.
        qputenv(kExtraPortsVariable, fake->PortPath().toLocal8Bit());
    }
    void TearDown() override
    {
        // The dialog goes first: it was given the form, its link and its image, and ending a
        // search on deletion still uses the link.
        dlg.reset();
        qunsetenv(kExtraPortsVariable);
        ConnectedFormTest::TearDown();
    }

    // The dialog as the form sets it up, shown without a modal loop.
    void Open(const QString& port)
    {
        // When a dialog is already there, the new one is constructed before the assignment deletes
        // the old one; Create and show then run with the old one gone.
        dlg = std::make_unique<CConnectDlg>(*form, Link(), ModelViewTestHook::Image(*form), port, listPorts);
        ASSERT_TRUE(dlg->Create());
        dlg->show();
    }
    // These accessors dereference without a check, so a dialog must have been opened before.
    QComboBox& Ports() { return *qobject_cast<QComboBox*>(dlg->GetDlgItem(CConnectDlg::IDC_PORT)); }
    QComboBox& Ids() { return *qobject_cast<QComboBox*>(dlg->GetDlgItem(CConnectDlg::IDC_ID)); }
    QAbstractButton& Search() { return *qobject_cast<QAbstractButton*>(dlg->GetDlgItem(CConnectDlg::IDC_SEARCH)); }
    QAbstractButton& OK() { return *qobject_cast<QAbstractButton*>(dlg->GetDlgItem(Wm::IDOK)); }
    QWidget& Progress() { return *dlg->GetDlgItem(CConnectDlg::IDC_PROGRESS); }
    // In a running dialog, chooses the processor's port and ID as the user
    // does; gives the ID list.
    QComboBox& ChooseProcessor(CConnectDlg& d)
    {
        auto* ports = qobject_cast<QComboBox*>(d.GetDlgItem(CConnectDlg::IDC_PORT));
        auto* ids = qobject_cast<QComboBox*>(d.GetDlgItem(CConnectDlg::IDC_ID));
        ports->setCurrentIndex(ports->findText(fake->PortPath()));
        // Qt sends activated for a user's choice but not for setCurrentIndex, so it is emitted
        // here.
        emit ports->activated(ports->currentIndex());
        ids->setCurrentIndex(ids->findText(QString::number(kDeviceId)));
        emit ids->activated(ids->currentIndex());
        return *ids;
    }
    static QStringList Items(const QComboBox& box)
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }
    static QStringList Numbers(int from, int to)
    {
        QStringList n;
        for (int i = from; i <= to; ++i)
            n << QString::number(i);
        return n;
    }
    // The table of offered IDs: every ID, as at start-up, or only these.
    static void OfferAll()
    {
        // ID n has slot n - 1, which holds n while the ID is offered and 0 when it is not: ID 5 is
        // in slot 4.
        for (int id = 1; id <= DEVICE_ID_COUNT; ++id)
            g_DeviceIdTable[id - 1] = static_cast<std::uint16_t>(id);
    }
    static void OfferOnly(const std::vector<int>& ids)
    {
        // Cleared first, so an empty list offers no ID at all.
        for (auto& e : g_DeviceIdTable)
            e = 0;
        for (int id : ids)
            g_DeviceIdTable[id - 1] = static_cast<std::uint16_t>(id);
    }

    // Search ticks until the search has ended; a probe to an ID that answers
    // waits for its answer, as the line's time would give it.
    void TickSearch(int maxTicks = 5 * 250 + 10)
    {
        // The default limit is five ticks for each of 250 IDs plus ten to spare, 1260. It keeps a
        // search that does not end from looping for ever; ExpectSearchGone then reports it.
        for (int i = 0; i < maxTicks && dlg->IsSearching(); ++i) {
            dlg->OnTimer(CConnectDlg::kSearchTimer);
            QCoreApplication::processEvents();  // as between two timer events
            // A probe at the front, not pending and with no tick counted, is waited for if its ID
            // is one that answers. Without the wait, the test's ticks would outrun the line and
            // use up the probe's ticks before the reply came. Silent IDs get no wait and simply
            // run out.
            const CSendData* f = Link().GetFront();
            const bool answers = f && !f->GetPending() && f->GetTicks() == 0
                                 && (f->GetProbeId() == fake->DeviceId() || answering.count(f->GetProbeId()));
            if (answers) {
                // Taken before the wait: an answer removes its probe, so for ID 5 the queue goes
                // from 246 to 245. The last answer may end the search instead, so either one will
                // do. f is read again only for the failure message, when the probe is still
                // queued.
                const int count = Link().GetQueueCount();
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return !dlg->IsSearching() || Link().GetQueueCount() < count; }, kReplyTimeoutMs))
                    << f->GetProbeId();
            }
        }
    }
    void AlsoAnswering(int id, int model)
    {
        // Told to both sides: the simulated line answers for the ID, and TickSearch knows to wait
        // for it.
        ASSERT_NE(fake->AddDevice(id, model), nullptr);
        answering.insert(id);
    }
    // What a search leaves: no port, no probe, no pointer, no timer.
    void ExpectSearchGone()
    {
        EXPECT_FALSE(dlg->IsSearching());
        EXPECT_FALSE(dlg->IsSearchTimerRunning());
        EXPECT_FALSE(Link().IsPortOpen());
        EXPECT_EQ(Link().GetQueueCount(), 0);
        // A pointer left here would outlive the dialog it points to.
        EXPECT_EQ(Link().GetSearchDlg(), nullptr);
        EXPECT_FALSE(Progress().isVisible());
    }

    // Starts a search and ticks it until IDs 1 to 7 have been probed (5
    // answers) and the probe to 8 is in flight.
    void SearchUntilEightIsInFlight()
    {
        Open(fake->PortPath());
        QTest::mouseClick(&Search(), Qt::LeftButton);
        // 32 ticks: IDs 1 to 4 are silent and take five each (20), 5 answers after one (21), 6 and
        // 7 take five each (31), and one more puts the probe to 8 in flight.
        for (int i = 0; i < 4 * 5 + 1 + 2 * 5 + 1; ++i) {
            dlg->OnTimer(CConnectDlg::kSearchTimer);
            QCoreApplication::processEvents();
            const CSendData* f = Link().GetFront();
            if (f && f->GetProbeId() == kDeviceId && !f->GetPending() && f->GetTicks() == 0) {
                // The front changes once 5 has answered; ticking on before that would spoil the
                // count above.
                ASSERT_TRUE(QTest::qWaitFor([&] { return Link().GetFront() != f; }, kReplyTimeoutMs));
            }
        }
        // The processor receives in its own time, so wait for the eighth frame to arrive.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Sent().size() >= 8; }, kReplyTimeoutMs));
        ASSERT_TRUE(dlg->IsSearching());
        ASSERT_EQ(Link().GetFront()->GetProbeId(), 8);
    }
    // Probed IDs keep their result (only 5 answered); those never probed
    // are offered again.
    static void ExpectProbedUpToEight(const char* what)
    {
        // ID 8 is among the cleared ones although its probe was still unanswered when the search
        // stopped.
        for (int id = 1; id <= 8; ++id)
            EXPECT_EQ(g_DeviceIdTable[id - 1], id == kDeviceId ? kDeviceId : 0) << what << " " << id;
        for (int id = 9; id <= DEVICE_ID_COUNT; ++id)
            EXPECT_EQ(g_DeviceIdTable[id - 1], id) << what << " " << id;
    }

    std::unique_ptr<CConnectDlg> dlg;
    CConnectDlg::PortLister listPorts = EnumerateSerialPorts;
    std::set<int> answering;
};

}  // namespace

TEST_F(ConnectDlgTest, ListsThePortsAndTheOfferedIds)
{
    OfferAll();
    Open(fake->PortPath());
    EXPECT_EQ(dlg->windowTitle(), "Connect");
    EXPECT_EQ(dlg->size(), QSize(250, 204));  // 125 x 102 units of Arial 10
    // Contains, not equals: the machine may have serial ports of its own.
    EXPECT_TRUE(Items(Ports()).contains(fake->PortPath()));
    EXPECT_EQ(Ports().currentText(), fake->PortPath());
    EXPECT_EQ(Items(Ids()), Numbers(1, 250));
    EXPECT_EQ(Ids().currentText(), "1");
    EXPECT_EQ(dlg->GetDeviceId(), 1);
    EXPECT_TRUE(OK().isEnabled());
    EXPECT_TRUE(Search().isEnabled());
    EXPECT_FALSE(Progress().isVisible());
}

TEST_F(ConnectDlgTest, PreselectionFollowsTheRememberedPortAndTheIdTable)
{
    struct Case {
        const char* what;
        bool remembered;
        // Empty stands for every ID and {0} for none.
        std::vector<int> offered;
        int id;
        bool okEnabled;
    };
    const Case cases[] = {
        {"remembered port, every ID", true, {}, 1, true},
        {"port gone: the first USB port or item 0", false, {5}, 5, true},
        {"no ID offered: OK would connect to 0", true, {0}, 0, false},
    };
    for (const Case& c : cases) {
        if (c.offered.empty())
            OfferAll();
        else if (c.offered == std::vector<int>{0})
            OfferOnly({});
        else
            OfferOnly(c.offered);
        Open(c.remembered ? fake->PortPath() : QStringLiteral("/dev/gone"));
        // The ports depend on the machine, so the expected one is worked out here: the remembered
        // port, or else the first USB port, or else item 0 of the list.
        std::vector<SerialPortInfo> ports;
        EnumerateSerialPorts(ports, false);
        QString expected = c.remembered ? fake->PortPath() : Items(Ports()).value(0);
        for (const SerialPortInfo& p : ports)
            if (!c.remembered && p.bUsbDevice) {
                expected = QString::fromLocal8Bit(p.strDisplayName);
                break;
            }
        EXPECT_EQ(Ports().currentText(), expected) << c.what;
        EXPECT_EQ(dlg->GetPortName(), expected) << c.what;
        EXPECT_EQ(dlg->GetDeviceId(), c.id) << c.what;
        EXPECT_EQ(OK().isEnabled(), c.okEnabled) << c.what;
    }
}

TEST_F(ConnectDlgTest, NoPortOffersNullAndNeitherSearchNorOk)
{
    struct Case {
        const char* what;
        // Stands in for the system's port query; it fills the vector and returns the count, or
        // throws.
        CConnectDlg::PortLister list;
    };
    const Case cases[] = {
        {"no port", [](std::vector<SerialPortInfo>& p, bool) { p.clear(); return 0; }},
        {"failed system query",
         [](std::vector<SerialPortInfo>&, bool) -> int { throw std::string("no serial ports"); }},
        {"only nameless ports",
         [](std::vector<SerialPortInfo>& p, bool) {
             // One entry, but with an empty name; it must count as no port.
             p.assign(1, SerialPortInfo{});
             return 1;
         }},
    };
    OfferAll();
    for (const Case& c : cases) {
        // Open passes listPorts on, so it is set first. The list that throws must not keep the
        // dialog from opening.
        listPorts = c.list;
        Open(fake->PortPath());
        EXPECT_EQ(Items(Ports()), QStringList{"NULL"}) << c.what;
        EXPECT_EQ(Ports().currentText(), "NULL") << c.what;
        EXPECT_EQ(dlg->GetPortName(), "NULL") << c.what;
        EXPECT_EQ(dlg->GetDeviceId(), 1) << c.what;  // an ID alone does not do
        EXPECT_FALSE(OK().isEnabled()) << c.what;
        EXPECT_FALSE(Search().isEnabled()) << c.what;
        QTest::keyClick(&Ids(), Qt::Key_Return);  // a disabled default is not pressed
        EXPECT_TRUE(dlg->isVisible()) << c.what;
    }
}

TEST_F(ConnectDlgTest, SearchOffersOnlyTheIdsThatAnsweredWithTheFormsModel)
{
    // This ID answers too, but with another model than the form's, so it must not appear in the
    // list.
    AlsoAnswering(kOtherModelId, kModelK360);
    Open(fake->PortPath());
    QTest::mouseClick(&Search(), Qt::LeftButton);
    ASSERT_TRUE(dlg->IsSearching());
    EXPECT_TRUE(dlg->IsSearchTimerRunning());
    EXPECT_TRUE(Link().IsPortOpen());
    // All probes are queued at the start, one for each ID, and the ticks work them off.
    EXPECT_EQ(Link().GetQueueCount(), 250);
    EXPECT_TRUE(Progress().isVisible());
    for (QWidget* w : {static_cast<QWidget*>(&Ports()), static_cast<QWidget*>(&Ids()),
                       static_cast<QWidget*>(&Search()), static_cast<QWidget*>(&OK())})
        EXPECT_FALSE(w->isEnabled());
    TickSearch();
    ExpectSearchGone();
    EXPECT_EQ(Items(Ids()), QStringList{"5"});
    EXPECT_EQ(Ids().currentText(), "5");
    EXPECT_EQ(dlg->GetDeviceId(), kDeviceId);
    for (int i = 0; i < DEVICE_ID_COUNT; ++i)
        EXPECT_EQ(g_DeviceIdTable[i], i == kDeviceId - 1 ? kDeviceId : 0) << i;
    EXPECT_TRUE(OK().isEnabled());
    // Every ID was probed once, in order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sent().size() >= 250; }, kReplyTimeoutMs));
    ASSERT_EQ(Sent().size(), 250);
    // The third byte of a frame is the ID. The cast is needed because 250 read as a signed char is
    // -6.
    EXPECT_EQ(static_cast<std::uint8_t>(Sent()[0][2]), 1);
    EXPECT_EQ(static_cast<std::uint8_t>(Sent()[249][2]), 250);
    // OK after a search: the found ID, and the link as before.
    QTest::mouseClick(&OK(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), Wm::IDOK);
    EXPECT_EQ(dlg->GetDeviceId(), kDeviceId);
    ExpectSearchGone();
}

TEST_F(ConnectDlgTest, AnswerOfId250EndsTheSearchAtOnceWhateverItsModel)
{
    // Another model than the form's: the answer must end the search, yet ID 250 must not be
    // offered.
    AlsoAnswering(250, kModelK240);
    Open(fake->PortPath());
    QTest::mouseClick(&Search(), Qt::LeftButton);
    TickSearch();
    ExpectSearchGone();
    EXPECT_EQ(Items(Ids()), QStringList{"5"});
    EXPECT_EQ(g_DeviceIdTable[249], 0);
    // Ended by the answer, not by the probe's ticks running out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sent().size() >= 250; }, kReplyTimeoutMs));
    EXPECT_EQ(Sent().size(), 250);
    EXPECT_EQ(dlg->windowTitle(), "Connect");
}

TEST_F(ConnectDlgTest, EndingTheDialogDuringASearchEndsTheSearch)
{
    struct Case {
        const char* what;
        std::function<void(CConnectDlg&)> end;
    };
    const Case cases[] = {
        {"close box", [](CConnectDlg& d) { d.close(); }},
        {"Esc", [](CConnectDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"dialog deleted", [this](CConnectDlg&) { dlg.reset(); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a full table and an empty record, since the search before it
        // cleared entries and sent frames of its own.
        OfferAll();
        fake->ClearReceived();
        SearchUntilEightIsInFlight();
        // An ASSERT that fails inside a helper returns from the helper alone, so the test has to
        // stop itself.
        ASSERT_FALSE(HasFatalFailure()) << c.what;
        c.end(*dlg);
        EXPECT_FALSE(Link().IsPortOpen()) << c.what;
        EXPECT_EQ(Link().GetQueueCount(), 0) << c.what;
        EXPECT_EQ(Link().GetSearchDlg(), nullptr) << c.what;
        // Null after the case that deletes the dialog.
        if (dlg) {
            EXPECT_FALSE(dlg->IsSearchTimerRunning()) << c.what;
            EXPECT_FALSE(dlg->isVisible()) << c.what;
            EXPECT_NE(dlg->result(), Wm::IDOK) << c.what;
        }
        ExpectProbedUpToEight(c.what);
        // Still eight: no probe to ID 9 goes out once the dialog has ended.
        EXPECT_EQ(Sent().size(), 8) << c.what;
    }
}

TEST_F(ConnectDlgTest, UnpluggingDuringTheSearchEndsItWithOneMessage)
{
    OfferAll();
    SearchUntilEightIsInFlight();
    ASSERT_FALSE(HasFatalFailure());
    fake->CloseLine();
    // The loss of the line is noticed in the event loop, so the closing of the port is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Link().IsPortOpen(); }, kReplyTimeoutMs));
    EXPECT_TRUE(m_recorder->Texts().empty());  // not inside the port's handler
    // The next tick ends the search as its last probe would.
    dlg->OnTimer(CConnectDlg::kSearchTimer);
    ExpectSearchGone();
    ExpectProbedUpToEight("unplugged");
    // ID 5 answered and stays, 1 to 4 and 6 to 8 were silent and go, 9 to 250 were not reached and
    // come back.
    EXPECT_EQ(Items(Ids()), QStringList{"5"} + Numbers(9, 250));
    EXPECT_EQ(Ids().currentText(), "5");
    EXPECT_EQ(dlg->GetDeviceId(), kDeviceId);
    for (QWidget* w : {static_cast<QWidget*>(&Ports()), static_cast<QWidget*>(&Ids()),
                       static_cast<QWidget*>(&Search()), static_cast<QWidget*>(&OK())})
        EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(form->IsConnected());
    // Further events and ticks after the end must not bring the message a second time.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        dlg->OnTimer(CConnectDlg::kSearchTimer);
    }
    EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"Unable to Open COM-Port"});
    EXPECT_TRUE(dlg->isVisible());  // the user may plug in again and search anew
}

TEST_F(ConnectDlgTest, SearchOnAPortThatDoesNotOpenStartsNothing)
{
    Open(fake->PortPath());
    fake->CloseLine();  // the terminal is gone, the name still listed
    QTest::mouseClick(&Search(), Qt::LeftButton);
    // Differs in its capitals from the message for a line lost during the search; both are
    // compared letter by letter.
    EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"Unable to open COM-port"});
    EXPECT_FALSE(dlg->IsSearching());
    EXPECT_FALSE(dlg->IsSearchTimerRunning());
    EXPECT_FALSE(Progress().isVisible());
    // The table is left as it was, so the IDs stay on offer.
    EXPECT_EQ(g_DeviceIdTable[0], 1);
    EXPECT_TRUE(Search().isEnabled());
}

TEST_F(ConnectDlgTest, ConnectionButtonConnectsThroughTheDialog)
{
    const int connection = form->GetModelInfo().connection;
    auto* button = qobject_cast<CStateButton*>(form->GetDlgItem(connection));
    // Cancelled: nothing changes.
    RunDialog<CConnectDlg>([&] { QTest::mouseClick(button, Qt::LeftButton); },
                           [&](CConnectDlg& d) {
                               EXPECT_EQ(button->GetState(), 0);  // sunken while the dialog runs
                               d.close();
                           });
    EXPECT_EQ(button->GetState(), 1);
    EXPECT_FALSE(form->IsConnected());
    EXPECT_TRUE(ModelViewTestHook::ComPort(*form).isEmpty());

    // The processor's port and ID 5 chosen, then OK.
    RunTransfer([&] {
        // The steps run inside the dialog's modal loop; OK ends it and starts the transfer, hence
        // RunTransfer around the whole.
        RunDialog<CConnectDlg>([&] { QTest::mouseClick(button, Qt::LeftButton); },
                               [&](CConnectDlg& d) {
                                   ChooseProcessor(d);
                                   QTest::mouseClick(qobject_cast<QAbstractButton*>(d.GetDlgItem(Wm::IDOK)),
                                                     Qt::LeftButton);
                               });
    });
    EXPECT_TRUE(form->IsConnected());
    EXPECT_EQ(ModelViewTestHook::ComPort(*form), fake->PortPath());
    EXPECT_EQ(ModelViewTestHook::DeviceId(*form), kDeviceId);
    EXPECT_EQ(ModelViewTestHook::Image(*form).GetDeviceId(), kDeviceId);
    EXPECT_EQ(button->GetState(), 1);
    // The frames are counted once the link is idle, or the number would depend on timing.
    ASSERT_TRUE(PumpUntilIdle());
    EXPECT_EQ(Sent().size(), 48 + 1);  // the connect sequence and the first poll
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_F(ConnectDlgTest, ReturnPressesOkAndEscIsTheCloseBox)
{
    const int connection = form->GetModelInfo().connection;
    auto* button = qobject_cast<CStateButton*>(form->GetDlgItem(connection));
    auto choose = [&](CConnectDlg& d) {
        QComboBox* ids = &ChooseProcessor(d);
        // With the focus in the ID list, the keys reach the dialog through a combo box, as they do
        // after a user's choice there.
        ids->setFocus(Qt::TabFocusReason);
        return ids;
    };
    bool closed = false;
    RunDialog<CConnectDlg>([&] { QTest::mouseClick(button, Qt::LeftButton); },
                           [&](CConnectDlg& d) {
                               QTest::keyClick(choose(d), Qt::Key_Escape);
                               closed = !d.isVisible();
                           });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(form->IsConnected());
    EXPECT_TRUE(ModelViewTestHook::ComPort(*form).isEmpty());

    // OK is the template's default button, though not a push button.
    RunTransfer([&] {
        RunDialog<CConnectDlg>([&] { QTest::mouseClick(button, Qt::LeftButton); },
                               [&](CConnectDlg& d) { QTest::keyClick(choose(d), Qt::Key_Return); });
    });
    EXPECT_TRUE(form->IsConnected());
    EXPECT_EQ(ModelViewTestHook::ComPort(*form), fake->PortPath());
    EXPECT_EQ(ModelViewTestHook::DeviceId(*form), kDeviceId);
    EXPECT_EQ(button->GetState(), 1);
}
