/*
 * Drives a real CSerialWnd against a simulated device on a pseudo-terminal, so bytes pass through
 * the system's terminal layer in both directions. The fixture supplies the port, the far end and
 * the waiting helpers; tests send a frame or noise, wait for its arrival, then compare raw bytes.
 * Waits come before the checks because delivery is asynchronous. The last two tests need no line
 * and use a bare port.
 */
#include "FakeLine.h"

#include <QSignalSpy>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Serves wherever a test just needs an answer: the reply carries 12 data bytes plus the frame
// overhead.
const Wire::FrameHeader kPoll{Wire::kRead, 1, 0, Wire::kAreaSystem, Wire::kCmdMeter, 0};

}  // namespace

using SerialWndTest = FakeLine;

TEST_F(SerialWndTest, FrameGoesOutAfterThreeLeadInBytes)
{
    const auto frame = Wire::BuildFrame(kPoll, std::vector<std::uint8_t>(8, 0).data(), 8);
    port.WriteFrame(frame.data(), static_cast<int>(frame.size()));
    ASSERT_TRUE(WaitForFrames(1));
    EXPECT_EQ(fake.Received(), QByteArray("\xFF\xFF\xFF") + Bytes(frame));
}

// The line's settings as the terminal holds them (the pseudo-terminal starts
// at 38400 baud).
TEST_F(SerialWndTest, LineIs9600EightDataBitsNoParityOneStopBitNoHandshaking)
{
    // Terminal settings belong to the device, not to one descriptor, so a second open sees what
    // the port has set. O_NOCTTY keeps the terminal from becoming the test's controlling one.
    const int fd = ::open(fake.PortPath().toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    ::close(fd);
    EXPECT_EQ(::cfgetospeed(&t), B9600);
    EXPECT_EQ(::cfgetispeed(&t), B9600);
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t{CS8});
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t{0});
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), tcflag_t{0});
}

// Carriage return, line feed, XON and XOFF are data on this line.
TEST_F(SerialWndTest, ControlBytesPassUnchangedBothWays)
{
    const QByteArray controls("\x0D\x0A\x11\x13", 4);
    Send({Wire::kWrite, 1, 0, Wire::kAreaSystem, Wire::kCmdText3, 0}, controls + "abc");
    ASSERT_TRUE(WaitForReplies(1));  // the acknowledgement
    EXPECT_EQ(fake.Frames()[0].mid(Wire::kHeaderLength, 4), controls);

    // Drops the acknowledgement, which would otherwise count towards the four bytes awaited below.
    got.clear();
    fake.SendNoise(controls);
    ASSERT_TRUE(WaitForBytes(4));
    EXPECT_EQ(got.right(4), controls);
}

TEST_F(SerialWndTest, ReadTakesAtMost150BytesAtATime)
{
    autoRead = false;
    QByteArray noise(400, '\0');
    // The values wrap after 255, so all 256 byte values pass through and a lost or swapped block
    // shows.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>(i);
    fake.SendNoise(noise);
    ASSERT_TRUE(WaitFor([&] { return port.BytesAvailable() >= 400; }));
    std::uint8_t buf[400];
    QByteArray all;
    // 400 bytes come out as 150 + 150 + 100, and the fourth read finds nothing.
    for (int expected : {150, 150, 100, 0}) {
        const int n = port.Read(buf, CSerialWnd::kReadMax);
        EXPECT_EQ(n, expected);
        all.append(reinterpret_cast<const char*>(buf), n);
    }
    EXPECT_EQ(all, noise);
}

TEST_F(SerialWndTest, ReadReturnsZeroWhenNothingHasArrived)
{
    std::uint8_t buf[CSerialWnd::kReadMax];
    EXPECT_EQ(port.BytesAvailable(), 0);
    EXPECT_EQ(port.Read(buf, sizeof buf), 0);
}

TEST_F(SerialWndTest, ReplyArrivesThroughTheReceiveSignal)
{
    QSignalSpy spy(&port, &CSerialWnd::received);
    Send(kPoll);
    ASSERT_TRUE(WaitForBytes(12 + Wire::kOverhead));
    // A reply may arrive in several pieces, each with its own signal, so the count has only a
    // lower bound.
    EXPECT_GE(spy.count(), 1);
    EXPECT_EQ(static_cast<std::uint8_t>(got[1]), Wire::kData);
}

TEST_F(SerialWndTest, OpensByNameUnderDevToo)
{
    ASSERT_TRUE(fake.PortPath().startsWith("/dev/"));
    // Cuts the five characters of "/dev/", so "/dev/pts/3" is opened as "pts/3".
    EXPECT_EQ(port.Open(fake.PortPath().mid(5).toStdString()), CSerialWnd::OpenResult::Opened);
    EXPECT_TRUE(port.IsOpen());
    Send(kPoll);
    EXPECT_TRUE(WaitForBytes(12 + Wire::kOverhead));
}

TEST_F(SerialWndTest, OpenOnAnOpenPortReopensIt)
{
    EXPECT_EQ(port.Open(fake.PortPath().toStdString()), CSerialWnd::OpenResult::Opened);
    Send(kPoll);
    ASSERT_TRUE(WaitForFrames(1));
    EXPECT_EQ(fake.Received().left(3), QByteArray("\xFF\xFF\xFF"));
}

TEST_F(SerialWndTest, CloseThenWriteAndReadDoNothing)
{
    port.Close();
    EXPECT_FALSE(port.IsOpen());
    const auto frame = Wire::BuildFrame(kPoll, std::vector<std::uint8_t>(8, 0).data(), 8);
    port.WriteFrame(frame.data(), static_cast<int>(frame.size()));
    std::uint8_t buf[4];
    EXPECT_EQ(port.Read(buf, 4), 0);
    // Gives a write that was wrongly queued the chance to go out before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(fake.Received().isEmpty());
}

TEST_F(SerialWndTest, DroppedLineIsReportedAsAnError)
{
    QSignalSpy spy(&port, &CSerialWnd::errorOccurred);
    fake.CloseLine();
    ASSERT_TRUE(WaitFor([&] { return spy.count() > 0; }));
    EXPECT_NE(port.LastError(), CSerialWnd::Error::None);
}

TEST(SerialWnd, MissingDeviceDoesNotOpen)
{
    CSerialWnd port;
    EXPECT_EQ(port.Open("/dev/tonvel-no-such-port"), CSerialWnd::OpenResult::NotOpened);
    EXPECT_FALSE(port.IsOpen());
}

// /dev/null can be opened but has no terminal settings, so opening the file alone must not count
// as success.
TEST(SerialWnd, DeviceThatIsNoTerminalIsNotKeptOpen)
{
    CSerialWnd port;
    EXPECT_NE(port.Open("/dev/null"), CSerialWnd::OpenResult::Opened);
    EXPECT_FALSE(port.IsOpen());
}
