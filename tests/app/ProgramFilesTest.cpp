#include "FormFileFixture.h"

#include "model/AudioData.h"

#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

class ProgramFilesTest : public FormFileTest {
protected:
    // The document as both files hold it, to show that nothing changed.
    QByteArray DocumentBytes() { return AsBytes(Doc().SaveProgramFile()) + AsBytes(Doc().SaveProgramsFile()); }
};

// A folder nobody may write into, root included (whose permission bits do
// not stop it): read-only bits, and the immutable flag where root can set it.
class LockedFolder {
public:
    explicit LockedFolder(const QString& path) : m_path(path.toLocal8Bit())
    {
        QDir().mkpath(path);
        ::chmod(m_path.constData(), 0555);
        if (::geteuid() == 0)
            SetImmutable(true);
    }
    ~LockedFolder()
    {
        if (m_bImmutable)
            SetImmutable(false);
        ::chmod(m_path.constData(), 0755);
    }
    bool IsLocked() const { return ::geteuid() != 0 || m_bImmutable; }

private:
    void SetImmutable(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            m_bImmutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 && on;
        }
        ::close(fd);
    }
    QByteArray m_path;
    bool m_bImmutable = false;
};

}  // namespace

TEST_F(ProgramFilesTest, OneProgramGoesToDiskAndComesBackOntoTheFormWithoutSending)
{
    Image().SetName("Stage");
    Image().GetInData(0)->SetGain(123);
    Image().GetOutData(2)->SetPolarity(1);
    Image().GetOutData(2)->SetName("Bass");
    answers = {Path("show")};
    form->SaveProgramFile();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].fileName, QDir::currentPath() + "/*.dia48");
    EXPECT_EQ(asked[0].filter, "All files (*.dia*)");
    const QByteArray saved = Contents(Path("show.dia48"));
    EXPECT_EQ(saved, AsBytes(Doc().SaveProgramFile()));
    EXPECT_EQ(Caption(), "Tonvel1.2 K480Stage");

    Image().SetName("Other");
    Image().GetInData(0)->SetGain(400);
    Image().GetOutData(2)->SetPolarity(0);
    Image().GetOutData(2)->SetName("Top");
    form->UpdateAllControls();
    Main().setWindowTitle("Tonvel1.2 K480");

    answers = {Path("show.dia48")};
    Run([this] { form->LoadProgramFile(); });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].open);
    EXPECT_EQ(asked[1].fileName, QDir::currentPath() + "/*.dia48");
    EXPECT_EQ(AsBytes(Doc().SaveProgramFile()), saved);
    EXPECT_EQ(Caption(), "Tonvel1.2 K480Stage");
    EXPECT_EQ(form->InStrip(0).m_editGain.text(), "-27.7");
    EXPECT_EQ(form->InStrip(0).m_sliderGain.GetPos(), 460 - 123);
    EXPECT_EQ(form->OutStrip(2).m_btnPolarity.text(), "-Invert");
    EXPECT_EQ(form->OutStrip(2).m_staticName.text(), "Bass");
    EXPECT_EQ(form->m_cmd.GetQueueCount(), 0);
    EXPECT_EQ(boxRuns, 0);
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_F(ProgramFilesTest, ThirtyProgramsGoToDiskAndComeBack)
{
    Doc().m_Programs[4].name = "Five";
    Doc().m_Programs[29].inputs[3].gain = 111;
    Doc().m_Programs[29].outputs[7].name = "Sub";
    answers = {Path("set")};
    form->SaveProgramsFile();
    const QByteArray saved = Contents(Path("set.dat48"));
    EXPECT_EQ(saved, AsBytes(Doc().SaveProgramsFile()));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].fileName, QDir::currentPath() + "/*.dat48");
    EXPECT_EQ(asked[0].filter, "All files (*.dat*)");

    Doc().m_Programs[4].name = "Changed";
    Doc().m_Programs[29].inputs[3].gain = 400;
    answers = {Path("set.dat48")};
    EXPECT_TRUE(form->LoadProgramsFile());
    EXPECT_TRUE(asked[1].open);
    EXPECT_EQ(Doc().m_Programs[4].name, "Five");
    EXPECT_EQ(Doc().m_Programs[29].inputs[3].gain, 111);
    EXPECT_EQ(AsBytes(Doc().SaveProgramsFile()), saved);
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_F(ProgramFilesTest, SavedNamesGetTheModelsExtensionUnlessTheirOwnNameHoldsIt)
{
    ASSERT_TRUE(QDir().mkpath(Path("x.dat48")));
    ASSERT_TRUE(QDir().mkpath(Path("y.dia48")));
    struct Case {
        bool thirty;
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {true, "set", "set.dat48"},
        {true, "set.dat48", "set.dat48"},
        {true, "a.dat48.bak", "a.dat48.bak"},
        {true, "x.dat48/set", "x.dat48/set.dat48"},
        {true, "UP.DAT48", "UP.DAT48.dat48"},
        {true, "one.dia48", "one.dia48.dat48"},
        {false, "show", "show.dia48"},
        {false, "b.dia48~", "b.dia48~"},
        {false, "y.dia48/show", "y.dia48/show.dia48"},
        {false, "UP.DIA48", "UP.DIA48.dia48"},
    };
    for (const Case& c : cases) {
        answers = {Path(c.typed)};
        c.thirty ? form->SaveProgramsFile() : form->SaveProgramFile();
        const QByteArray expected = AsBytes(c.thirty ? Doc().SaveProgramsFile() : Doc().SaveProgramFile());
        EXPECT_EQ(Contents(Path(c.written)), expected) << c.typed;
        if (QString(c.typed) != c.written) {
            EXPECT_FALSE(QFileInfo(Path(c.typed)).isFile()) << c.typed;
        }
    }
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_F(ProgramFilesTest, CancelledDialogsChangeNothing)
{
    const QByteArray before = DocumentBytes();
    EXPECT_FALSE(form->LoadProgramsFile());
    form->SaveProgramsFile();
    form->LoadProgramFile();
    form->SaveProgramFile();
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_EQ(Caption(), "Tonvel1.2 K480");
    EXPECT_TRUE(QDir(Path("")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_F(ProgramFilesTest, ABadFileSaysFileReadErrorAndChangesNothing)
{
    const QByteArray single = AsBytes(Doc().SaveProgramFile());
    const QByteArray thirty = AsBytes(Doc().SaveProgramsFile());
    Write(Path("short.dia48"), single.left(single.size() - 1));
    Write(Path("empty.dia48"), {});
    Write(Path("thirty.dia48"), thirty);
    Write(Path("short.dat48"), thirty.left(thirty.size() / 2));
    Write(Path("longer.dat48"), thirty + '\0');
    Write(Path("single.dat48"), single);
    struct Case {
        bool thirty;
        const char* file;
    };
    const Case cases[] = {
        {false, "short.dia48"}, {false, "empty.dia48"},  {false, "thirty.dia48"}, {false, "missing.dia48"},
        {true, "short.dat48"},  {true, "longer.dat48"}, {true, "single.dat48"},  {true, "missing.dat48"},
    };
    // The image moves on without the strips being shown: a form that
    // refreshed after a refused file would show the new gain.
    Image().GetInData(0)->SetGain(10);
    Image().SetName("Kept");
    const QByteArray before = DocumentBytes();
    for (const Case& c : cases) {
        m_recorder->Clear();
        answers = {Path(c.file)};
        if (c.thirty)
            EXPECT_FALSE(form->LoadProgramsFile()) << c.file;
        else
            Run([this] { form->LoadProgramFile(); });
        EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"File read Error"}) << c.file;
        EXPECT_EQ(DocumentBytes(), before) << c.file;
        EXPECT_EQ(Caption(), "Tonvel1.2 K480") << c.file;
        EXPECT_EQ(form->InStrip(0).m_editGain.text(), "0.0") << c.file;
    }
    EXPECT_EQ(boxRuns, 0);
}

TEST_F(ProgramFilesTest, AFailedWriteSaysSoAndLeavesTheOldFileWhole)
{
    ASSERT_TRUE(QDir().mkpath(Path("locked")));
    Write(Path("locked/keep.dat48"), "old thirty");
    Write(Path("locked/keep.dia48"), "old single");
    LockedFolder locked(Path("locked"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "no way to lock a folder against this user";
    Image().SetName("New");
    for (const char* name : {"keep.dat48", "keep.dia48"}) {
        m_recorder->Clear();
        answers = {Path(QStringLiteral("locked/") + name)};
        QString(name).endsWith("dat48") ? form->SaveProgramsFile() : form->SaveProgramFile();
        EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"MusicFile Write Error"}) << name;
    }
    EXPECT_EQ(Contents(Path("locked/keep.dat48")), "old thirty");
    EXPECT_EQ(Contents(Path("locked/keep.dia48")), "old single");
    EXPECT_EQ(Caption(), "Tonvel1.2 K480");
}
