#pragma once
// A simulated processor and a port opened on its pseudo-terminal, with every
// byte the port receives collected. Waits run the event loop until a
// condition holds or a time-out passes; they never sleep a fixed time.

#include "fake/FakeProcessor.h"
#include "link/SerialWnd.h"
#include "link/WireFrame.h"
#include "model/ModelValues.h"

#include <QTest>

#include <gtest/gtest.h>

class FakeLine : public ::testing::Test {
protected:
    static constexpr int kTimeoutMs = 5000;

    explicit FakeLine(int model = kModelK480, int deviceId = 1)
        : fake(model, deviceId)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(fake.Start());
        fake.SetReplyLeadIn(0);  // the checks here find frames at fixed positions
        ASSERT_EQ(port.Open(fake.PortPath().toStdString()), CSerialWnd::OpenResult::Opened)
            << "error " << static_cast<int>(port.LastError()) << " on " << fake.PortPath().toStdString();
        QObject::connect(&port, &CSerialWnd::received, [this] {
            ++receiveEvents;
            if (!autoRead)
                return;
            std::uint8_t buf[CSerialWnd::kReadMax];
            while (const int n = port.Read(buf, sizeof buf)) {
                largestRead = std::max(largestRead, n);
                got.append(reinterpret_cast<const char*>(buf), n);
            }
        });
    }

    // Writes the frame as the link does, with its three 0xFF bytes.
    void Send(const Wire::FrameHeader& h, const QByteArray& payload = QByteArray(8, '\0'))
    {
        const auto f = Wire::BuildFrame(h, reinterpret_cast<const std::uint8_t*>(payload.constData()),
                                        static_cast<int>(payload.size()));
        port.WriteFrame(f.data(), static_cast<int>(f.size()));
    }

    template <typename Pred>
    static bool WaitFor(Pred pred)
    {
        return QTest::qWaitFor(pred, kTimeoutMs);
    }
    bool WaitForBytes(int n)
    {
        return WaitFor([&] { return got.size() >= n; });
    }
    bool WaitForFrames(int n)
    {
        return WaitFor([&] { return fake.Frames().size() >= n; });
    }

    // The well-formed frames received so far, in order.
    QList<QByteArray> Replies() const
    {
        QByteArray rest = got;
        QList<QByteArray> frames;
        for (QByteArray f = CFakeProcessor::TakeFrame(rest); !f.isEmpty(); f = CFakeProcessor::TakeFrame(rest))
            frames.append(f);
        return frames;
    }
    bool WaitForReplies(int n)
    {
        return WaitFor([&] { return Replies().size() >= n; });
    }

    static QByteArray Bytes(const std::vector<std::uint8_t>& v)
    {
        return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
    }

    CFakeProcessor fake;
    CSerialWnd port;
    QByteArray got;
    bool autoRead = true;  // the receive handler reads everything that arrives
    int receiveEvents = 0;
    int largestRead = 0;
};
