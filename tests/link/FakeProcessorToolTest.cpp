// The fake-processor program as a person starts it from the shell.
#include <QProcess>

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

TEST(FakeProcessorTool, KnownArgumentsStartItOnAPseudoTerminal)
{
    const ToolRun r = Start({"--model", "K360", "--id", "7", "--also", "12:K480", "--paced"});
    EXPECT_TRUE(r.out.startsWith("/dev/")) << r.out.toStdString() << r.err.toStdString();
}
