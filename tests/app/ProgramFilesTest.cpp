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

INSTANTIATE_TEST_SUITE_P(Forms, ProgramFilesTest, ::testing::ValuesIn(ModelForms()), ModelFormName);

TEST_P(ProgramFilesTest, OneProgramGoesToDiskAndComesBackOntoTheFormWithoutSending)
{
    Image().SetName("Stage");
    Image().GetInData(0)->SetGain(123);
    Image().GetOutData(2)->SetPolarity(1);
    Image().GetOutData(2)->SetName("Bass");
    answers = {Path("show")};
    form->SaveProgramFile();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].fileName, QDir::currentPath() + "/*" + Single());
    EXPECT_EQ(asked[0].filter, "All files (*.dia*)");
    const QByteArray saved = Contents(Path("show" + Single()));
    EXPECT_EQ(saved, AsBytes(Doc().SaveProgramFile()));
    EXPECT_EQ(Caption(), QString(Info().caption) + "Stage");

    Image().SetName("Other");
    Image().GetInData(0)->SetGain(400);
    Image().GetOutData(2)->SetPolarity(0);
    Image().GetOutData(2)->SetName("Top");
    form->UpdateAllControls();
    Main().setWindowTitle(Info().caption);

    answers = {Path("show" + Single())};
    Run([this] { form->LoadProgramFile(); });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].open);
    EXPECT_EQ(asked[1].fileName, QDir::currentPath() + "/*" + Single());
    EXPECT_EQ(AsBytes(Doc().SaveProgramFile()), saved);
    EXPECT_EQ(Caption(), QString(Info().caption) + "Stage");
    EXPECT_EQ(form->InStrip(0).m_editGain.GetValue(), 123);
    EXPECT_EQ(form->InStrip(0).m_sliderGain.GetPos(), Info().inGainMax - 123);
    EXPECT_EQ(form->OutStrip(2).m_btnPolarity.text(), "-Invert");
    EXPECT_EQ(form->OutStrip(2).m_staticName.text(), "Bass");
    EXPECT_EQ(form->m_cmd.GetQueueCount(), 0);
    EXPECT_EQ(boxRuns, 0);
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ProgramFilesTest, ThirtyProgramsGoToDiskAndComeBack)
{
    Doc().m_Programs[4].name = "Five";
    Doc().m_Programs[29].inputs[3].gain = 111;
    Doc().m_Programs[29].outputs[7].name = "Sub";
    answers = {Path("set")};
    form->SaveProgramsFile();
    const QByteArray saved = Contents(Path("set" + Thirty()));
    EXPECT_EQ(saved, AsBytes(Doc().SaveProgramsFile()));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].fileName, QDir::currentPath() + "/*" + Thirty());
    EXPECT_EQ(asked[0].filter, "All files (*.dat*)");

    Doc().m_Programs[4].name = "Changed";
    Doc().m_Programs[29].inputs[3].gain = 400;
    answers = {Path("set" + Thirty())};
    EXPECT_TRUE(form->LoadProgramsFile());
    EXPECT_TRUE(asked[1].open);
    EXPECT_EQ(Doc().m_Programs[4].name, "Five");
    EXPECT_EQ(Doc().m_Programs[29].inputs[3].gain, 111);
    EXPECT_EQ(AsBytes(Doc().SaveProgramsFile()), saved);
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ProgramFilesTest, SavedNamesGetTheModelsExtensionUnlessTheirOwnNameHoldsIt)
{
    // "@" stands for the model's ending (".dat48", ".dia48" on the K480).
    struct Case {
        bool thirty;
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {true, "set", "set@"},
        {true, "set@", "set@"},
        {true, "a@.bak", "a@.bak"},
        {true, "x@/set", "x@/set@"},
        {false, "show", "show@"},
        {false, "b@~", "b@~"},
        {false, "y@/show", "y@/show@"},
    };
    for (const Case& c : cases) {
        const QString ending = c.thirty ? Thirty() : Single();
        const QString typed = QString(c.typed).replace('@', ending);
        const QString written = QString(c.written).replace('@', ending);
        QDir().mkpath(QFileInfo(Path(typed)).path());
        answers = {Path(typed)};
        c.thirty ? form->SaveProgramsFile() : form->SaveProgramFile();
        const QByteArray expected = AsBytes(c.thirty ? Doc().SaveProgramsFile() : Doc().SaveProgramFile());
        EXPECT_EQ(Contents(Path(written)), expected) << c.typed;
        if (typed != written) {
            EXPECT_FALSE(QFileInfo(Path(typed)).isFile()) << c.typed;
        }
    }
    // Case matters, and the other kind's ending is no ending of this one.
    for (const QString& typed : {"UP" + Thirty().toUpper(), "one" + Single()}) {
        answers = {Path(typed)};
        form->SaveProgramsFile();
        EXPECT_TRUE(QFileInfo(Path(typed + Thirty())).isFile()) << typed.toStdString();
    }
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ProgramFilesTest, CancelledDialogsChangeNothing)
{
    const QByteArray before = DocumentBytes();
    EXPECT_FALSE(form->LoadProgramsFile());
    form->SaveProgramsFile();
    form->LoadProgramFile();
    form->SaveProgramFile();
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_EQ(Caption(), Info().caption);
    EXPECT_TRUE(QDir(Path("")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ProgramFilesTest, ABadFileSaysFileReadErrorAndChangesNothing)
{
    const QByteArray single = AsBytes(Doc().SaveProgramFile());
    const QByteArray thirty = AsBytes(Doc().SaveProgramsFile());
    struct Case {
        bool thirty;
        const char* file;
        QByteArray contents;
    };
    const Case cases[] = {
        {false, "short", single.left(single.size() - 1)},
        {false, "empty", {}},
        {false, "thirty", thirty},
        {false, "missing", {}},
        {true, "short", thirty.left(thirty.size() / 2)},
        {true, "longer", thirty + '\0'},
        {true, "single", single},
        {true, "missing", {}},
    };
    // The image moves on without the strips being shown: a form that
    // refreshed after a refused file would show the new gain.
    Image().GetInData(0)->SetGain(10);
    Image().SetName("Kept");
    const QByteArray before = DocumentBytes();
    for (const Case& c : cases) {
        const QString path = Path(c.file + (c.thirty ? Thirty() : Single()));
        if (QString(c.file) != "missing")
            Write(path, c.contents);
        m_recorder->Clear();
        answers = {path};
        if (c.thirty)
            EXPECT_FALSE(form->LoadProgramsFile()) << c.file;
        else
            Run([this] { form->LoadProgramFile(); });
        EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"File read Error"}) << c.file;
        EXPECT_EQ(DocumentBytes(), before) << c.file;
        EXPECT_EQ(Caption(), Info().caption) << c.file;
        EXPECT_EQ(form->InStrip(0).m_editGain.GetValue(), Info().zeroDbGain) << c.file;
    }
    EXPECT_EQ(boxRuns, 0);
}

TEST_P(ProgramFilesTest, AFailedWriteSaysSoAndLeavesTheOldFileWhole)
{
    ASSERT_TRUE(QDir().mkpath(Path("locked")));
    const QString thirty = Path("locked/keep" + Thirty());
    const QString single = Path("locked/keep" + Single());
    Write(thirty, "old thirty");
    Write(single, "old single");
    LockedFolder locked(Path("locked"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "no way to lock a folder against this user";
    Image().SetName("New");
    for (const QString& path : {thirty, single}) {
        m_recorder->Clear();
        answers = {path};
        path == thirty ? form->SaveProgramsFile() : form->SaveProgramFile();
        EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"MusicFile Write Error"}) << path.toStdString();
    }
    EXPECT_EQ(Contents(thirty), "old thirty");
    EXPECT_EQ(Contents(single), "old single");
    EXPECT_EQ(Caption(), Info().caption);
}
