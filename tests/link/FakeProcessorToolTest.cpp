// The fake-processor program as a person starts it from the shell.
#include "fake/FakeProcessor.h"
#include "link/SerialWnd.h"
#include "link/WireFrame.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

ToolRun Start(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(TONVEL_FAKE_PROCESSOR), args);
    ToolRun r;
    if (!p.waitForStarted())
        return r;
    // A good command line runs until stopped: its first line is the path.
    if (p.waitForReadyRead(10000) || p.state() == QProcess::NotRunning) {
        r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        if (p.state() == QProcess::Running) {
            p.kill();
            p.waitForFinished();
            return r;
        }
    }
    p.waitForFinished();
    r.exitCode = p.exitCode();
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

}  // namespace

TEST(FakeProcessorTool, ArgumentsItDoesNotKnowAreRefusedWithUsage)
{
    const QStringList cases[] = {
        // Typed as a usage line shows an optional part.
        {"--model", "K480", "--id", "1", "[--also", "12:K360]"},
        {"--bogus"},
        {"K480"},
        {"--model", "K999"},
        {"--also", "12"},
    };
    for (const QStringList& args : cases) {
        const ToolRun r = Start(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << args.join(' ').toStdString();
    }
    // Unknown words and options name what was wrong and how to call it.
    EXPECT_TRUE(Start({"[--also"}).err.contains("usage: fake-processor"));
    EXPECT_TRUE(Start({"--bogus"}).err.contains("usage: fake-processor"));
}

TEST(FakeProcessorTool, TwoDevicesWithOneIdAreRefusedWithUsage)
{
    const QStringList cases[] = {
        {"--also", "1:K360"},  // the first device's ID when none is given
        {"--id", "12", "--also", "12:K360"},
        {"--also", "12:K360", "--also", "012:K240"},
        {"--also", "12:K360", "--also", "12:K360"},
    };
    for (const QStringList& args : cases) {
        const ToolRun r = Start(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("usage: fake-processor")) << args.join(' ').toStdString();
    }
}

TEST(FakeProcessorTool, KnownArgumentsStartItOnAPseudoTerminal)
{
    const ToolRun r = Start({"--model", "K360", "--id", "7", "--also", "12:K480", "--paced"});
    EXPECT_TRUE(r.out.startsWith("/dev/")) << r.out.toStdString() << r.err.toStdString();
}

// The README's line: the device given with --also answers a program read as
// the first device does, and under its own ID.
TEST(FakeProcessorTool, AnAlsoDeviceAnswersReadsUnderItsId)
{
    QProcess p;
    p.start(QStringLiteral(TONVEL_FAKE_PROCESSOR), {"--model", "K480", "--id", "1", "--also", "12:K360"});
    ASSERT_TRUE(p.waitForStarted());
    ASSERT_TRUE(p.waitForReadyRead(10000));
    const QString path = QString::fromLocal8Bit(p.readLine()).trimmed();
    CSerialWnd port;
    ASSERT_EQ(port.Open(path.toStdString()), CSerialWnd::OpenResult::Opened) << path.toStdString();
    QByteArray got;
    QObject::connect(&port, &CSerialWnd::received, [&] {
        std::uint8_t buf[CSerialWnd::kReadMax];
        while (const int n = port.Read(buf, sizeof buf))
            got.append(reinterpret_cast<const char*>(buf), n);
    });
    const auto read = Wire::BuildFrame({Wire::kRead, 12, 4, Wire::kAreaInput, 0, 0}, nullptr, 0);
    port.WriteFrame(read.data(), static_cast<int>(read.size()));
    QByteArray reply;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            reply = CFakeProcessor::TakeFrame(got);
            return !reply.isEmpty();
        },
        10000));
    port.Close();
    p.kill();
    p.waitForFinished();
    ASSERT_EQ(reply.size(), Wire::kInChannelPayload + Wire::kOverhead);
    EXPECT_EQ(static_cast<std::uint8_t>(reply[1]), Wire::kData);
    EXPECT_EQ(static_cast<std::uint8_t>(reply[2]), 12);
    EXPECT_EQ(reply.mid(Wire::kHeaderLength, Wire::kInChannelPayload), CFakeDeviceState::DefaultInRecord(0));
}
