#pragma once
// A link opened on a simulated processor, with an owner that records every
// notice, a clock the test moves, and frames built straight from their
// header. Waits run the event loop until a condition holds or a time-out
// passes; nothing sleeps a fixed time.

#include "fake/FakeProcessor.h"
#include "link/Command.h"
#include "link/LinkOwner.h"
#include "link/WireFrame.h"
#include "model/ModelValues.h"
#include "model/Message.h"
#include "model/WindowMessages.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

struct RecordingOwner : CLinkOwner {
    std::vector<std::pair<unsigned, int>> notices;
    std::function<void(unsigned, int)> onNotice;  // runs inside the notice
    std::function<void()> onPortLost;             // runs inside the loss
    int portLost = 0;

    void OnLinkNotice(unsigned message, int wParam) override
    {
        notices.emplace_back(message, wParam);
        if (onNotice)
            onNotice(message, wParam);
    }
    void OnPortLost() override
    {
        ++portLost;
        if (onPortLost)
            onPortLost();
    }
    int Count(unsigned message) const
    {
        int n = 0;
        for (const auto& [m, w] : notices)
            n += m == message;
        return n;
    }
};

class LinkTest : public ::testing::Test {
protected:
    static constexpr int kTimeoutMs = 5000;

    explicit LinkTest(int model = kModelK480, int deviceId = 1)
        : fake(model, deviceId)
    {
        image.SetModel(model);
        image.SetDeviceId(deviceId);
        link.SetModel(model);
        link.SetOutputCount(8);
        link.SetClock([this] { return now; });
    }

    void SetUp() override
    {
        ASSERT_TRUE(fake.Start());
        ASSERT_TRUE(link.OpenPort(fake.PortPath().toStdString(), &owner));
    }

    static std::unique_ptr<CSendData> Frame(const Wire::FrameHeader& h, const QByteArray& payload = QByteArray(8, '\0'))
    {
        return std::make_unique<CSendData>(Wire::BuildFrame(
            h, reinterpret_cast<const std::uint8_t*>(payload.constData()), static_cast<int>(payload.size())));
    }
    // A read request built by the device image: a system value, or a channel.
    std::unique_ptr<CSendData> Read(int slot, int area, int code, int group = 0)
    {
        return area == Wire::kAreaSystem ? image.MakeReadPacket(code, slot)
                                         : image.MakeChannelReadPacket(slot, area, code, group);
    }
    std::unique_ptr<CSendData> TypeQuery()
    {
        auto f = image.MakeDeviceIdPacket(fake.DeviceId(), 1);
        f->SetTypeQuery(1);
        return f;
    }
    std::unique_ptr<CSendData> Probe(int id)
    {
        auto f = image.MakeDeviceIdPacket(id, 1);
        f->SetProbeId(id);
        return f;
    }
    std::uint8_t DeviceId() const { return static_cast<std::uint8_t>(fake.DeviceId()); }

    // Transmits the front as the send service does (written and marked sent).
    void Transmit() { ASSERT_NE(link.TransmitFront(), nullptr); }
    // Transmits each front in turn until the queue is empty.
    bool RunQueue()
    {
        while (link.GetQueueCount() > 0) {
            const int before = link.GetQueueCount();
            Transmit();
            if (!WaitFor([&] { return link.GetQueueCount() < before; }))
                return false;
        }
        return true;
    }

    template <typename Pred>
    static bool WaitFor(Pred pred)
    {
        return QTest::qWaitFor(pred, kTimeoutMs);
    }
    std::int64_t now = 0;
    CFakeProcessor fake;
    CAudio_Data image;  // builds the frames
    CCommand link;
    RecordingOwner owner;
    CMessageRecorder messages;
};
