/*
 * Drives each model's form through saving and loading its one-program and thirty-program files,
 * then compares the disk, the document, the strips, the caption and the messages shown. A test
 * puts the paths to be chosen in `answers`, calls the form, and reads back from `asked` how each
 * file dialog was opened. Expected file contents come from serialising the document in memory, so
 * the tests pin that disk and document agree rather than the byte layout itself. The later tests
 * make the file system refuse or mislead: bad contents, full disk, links, special files and a
 * locked folder.
 */
#include "FileConditions.h"
#include "FormFileFixture.h"

#include "frame/RecentFileList.h"
#include "model/AudioData.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class ProgramFilesTest : public FormFileTest {
protected:
    // The document as both files hold it, to show that nothing changed.
    QByteArray DocumentBytes() { return AsBytes(Doc().SaveProgramFile()) + AsBytes(Doc().SaveProgramsFile()); }
};

// The three ways a program is saved: one program, thirty programs, and the
// framework's Save (Ctrl+S) of the document to its path.
enum class SavePath { Single, Thirty, CtrlS };

}  // namespace

// Each test runs once per entry of ModelForms(), so captions, gain limits and file endings are
// taken from Info(), Single() and Thirty() instead of being written out.
INSTANTIATE_TEST_SUITE_P(Forms, ProgramFilesTest, ::testing::ValuesIn(ModelForms()), ModelFormName);

TEST_P(ProgramFilesTest, OneProgramGoesToDiskAndComesBackOntoTheFormWithoutSending)
{
    Image().SetName("Stage");
    Image().GetInData(0)->SetGain(123);
    Image().GetOutData(2)->SetPolarity(1);
    Image().GetOutData(2)->SetName("Bass");
    // The path is given without an ending; the save adds Single(), which is why the file is read
    // back as "show" plus that ending.
    answers = {Path("show")};
    form->SaveProgramFile();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].open);
    EXPECT_EQ(asked[0].fileName, QDir::currentPath() + "/*" + Single());
    EXPECT_EQ(asked[0].filter, "All files (*.dia*)");
    const QByteArray saved = Contents(Path("show" + Single()));
    EXPECT_EQ(saved, AsBytes(Doc().SaveProgramFile()));
    EXPECT_EQ(Caption(), QString(Info().caption) + "Stage");

    // Each value set before the save is now replaced, shown on the strips, and the caption reset.
    // Without this the checks after the load would pass even if the load did nothing.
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
    // The slider runs against the gain: its position is the maximum less the value, so a gain of
    // 123 sits at inGainMax - 123.
    EXPECT_EQ(form->InStrip(0).m_sliderGain.GetPos(), Info().inGainMax - 123);
    EXPECT_EQ(form->OutStrip(2).m_btnPolarity.text(), "-Invert");
    EXPECT_EQ(form->OutStrip(2).m_staticName.text(), "Bass");
    // The load refreshes the strips, and that refresh must not queue a frame for the device.
    EXPECT_EQ(Link().GetQueueCount(), 0);
    EXPECT_EQ(boxRuns, 0);
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ProgramFilesTest, ThirtyProgramsGoToDiskAndComeBack)
{
    // Indexes count from zero, so 4 is the fifth program and 29 the last of the thirty. Changing
    // the last one shows that the file reaches to its end.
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
    // Serialising again covers what was not checked by name, such as the "Sub" output of the last
    // program.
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
    // The ending is looked for anywhere in the file's own name, not just at its end, and folders
    // do not count. With ".dat48", "a.dat48.bak" is kept as typed, while "x.dat48/set" becomes
    // "x.dat48/set.dat48".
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
        // Cases such as "x@/set" name a subfolder, which has to exist before the save can write
        // into it.
        QDir().mkpath(QFileInfo(Path(typed)).path());
        answers = {Path(typed)};
        c.thirty ? form->SaveProgramsFile() : form->SaveProgramFile();
        const QByteArray expected = AsBytes(c.thirty ? Doc().SaveProgramsFile() : Doc().SaveProgramFile());
        EXPECT_EQ(Contents(Path(written)), expected) << c.typed;
        // Where an ending was added, no file may be left under the name as typed.
        if (typed != written) {
            EXPECT_FALSE(QFileInfo(Path(typed)).isFile()) << c.typed;
        }
    }
    // Case matters, and the other kind's ending is no ending of this one.
    for (const QString& typed : {"UP" + Thirty().toUpper(), "one" + Single()}) {
        answers = {Path(typed)};
        form->SaveProgramsFile();
        // On the K480 these become "UP.DAT48.dat48" and "one.dia48.dat48".
        EXPECT_TRUE(QFileInfo(Path(typed + Thirty())).isFile()) << typed.toStdString();
    }
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ProgramFilesTest, CancelledDialogsChangeNothing)
{
    // `answers` stays empty in this test, so each of the four dialogs is cancelled.
    const QByteArray before = DocumentBytes();
    EXPECT_FALSE(form->LoadProgramsFile());
    form->SaveProgramsFile();
    form->LoadProgramFile();
    form->SaveProgramFile();
    EXPECT_EQ(asked.size(), 4u);
    EXPECT_EQ(DocumentBytes(), before);
    EXPECT_EQ(Caption(), Info().caption);
    // The scratch folder must still be empty: a cancelled save may not leave a file named by the
    // ending alone.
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
    // The length has to match exactly: one byte too few, one too many, half a file, nothing at all
    // and the other kind's contents are each refused. In "longer" the leading bytes form a valid
    // file, so a reader that stopped at the expected size would wrongly accept it.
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
        // Cleared for each case, so that the check below proves exactly one message per refused
        // file.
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

TEST_P(ProgramFilesTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile)
{
    // A file-size limit fails the writes as a full disk does: at the first
    // byte, or at the last. The one-program file is small enough to sit in
    // Qt's buffer until the flush; the thirty-program file is not.
    struct Case {
        SavePath path;
        bool atFirstByte;
    };
    const Case cases[] = {
        {SavePath::Single, true}, {SavePath::Single, false}, {SavePath::Thirty, true},
        {SavePath::Thirty, false}, {SavePath::CtrlS, true},  {SavePath::CtrlS, false},
    };
    Image().SetName("New");
    const QByteArray old(7000, 'o');  // longer than a one-program file
    int n = 0;
    for (const Case& c : cases) {
        const std::string what = std::to_string(n);
        // The number is raised only after `what` has taken it, so the folder and the failure label
        // match. A folder per case keeps Entries() free of other cases' files.
        const QString folder = Path(QString::number(n++));
        ASSERT_TRUE(QDir().mkpath(folder));
        const bool thirty = c.path == SavePath::Thirty;
        const QString ending = thirty ? Thirty() : Single();
        const QByteArray bytes = AsBytes(thirty ? Doc().SaveProgramsFile() : Doc().SaveProgramFile());
        const QString keep = folder + "/keep" + ending;
        Write(keep, old);
        // The first target replaces an existing file, the second would create one. After either
        // failure the folder may hold just the untouched "keep", with no partial or temporary file
        // beside it.
        for (const QString& target : {keep, folder + "/fresh" + ending}) {
            m_recorder->Clear();
            const QString title = Document().GetTitle();
            // Ctrl+S writes to the document's own path, while the other two saves take the target
            // from `answers`.
            Document().SetPathName(target);
            {
                // A limit of size - 1 lets all but the last byte through, so the failure comes as
                // late as it can. The block ends the limit before the checks and before the next
                // case writes its own files.
                CFileSizeLimit limit(c.atFirstByte ? 0 : static_cast<rlim_t>(bytes.size() - 1));
                answers = {target};
                switch (c.path) {
                case SavePath::Single: form->SaveProgramFile(); break;
                case SavePath::Thirty: form->SaveProgramsFile(); break;
                case SavePath::CtrlS: QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier); break;
                }
            }
            const char* message = c.path == SavePath::CtrlS ? "Failed to save document." : "MusicFile Write Error";
            EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{message}) << what;
            EXPECT_EQ(Contents(keep), old) << what;
            EXPECT_EQ(Entries(folder), QStringList{QFileInfo(keep).fileName()}) << what;
            EXPECT_EQ(Caption(), Info().caption) << what;
            EXPECT_EQ(Document().GetTitle(), title) << what;
            // A path whose save failed must not enter the recent file list.
            EXPECT_TRUE(m_app->RecentFiles().Files().isEmpty()) << what;
        }
    }
}

TEST_P(ProgramFilesTest, SavingThroughALinkReplacesTheFileItNames)
{
    const QString real = Path("real" + Single());
    const QString link = Path("link" + Single());
    Write(real, "old");
    ASSERT_TRUE(QFile::link(real, link));
    answers = {link};
    form->SaveProgramFile();
    // The link must still be a link afterwards. A save that simply renamed a new file over the
    // chosen path would turn it into a regular file and leave "real" with its old contents.
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), real);
    EXPECT_EQ(Contents(real), AsBytes(Doc().SaveProgramFile()));
    EXPECT_TRUE(m_recorder->Texts().empty());
}

TEST_P(ProgramFilesTest, OnlyARegularFileWithinTheLimitIsRead)
{
    const QString fifo = Path("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = Path("folder");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString big = Path("big");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size to be refused; resizing sets it without
        // writing that much data.
        ASSERT_TRUE(f.resize(static_cast<qint64>(CModelView::kMaxFileSize) + 1));
    }
    Image().GetInData(0)->SetGain(10);
    Image().SetName("Kept");
    const QByteArray before = DocumentBytes();
    // Opening a FIFO for reading normally blocks until a writer appears, so this must be in place
    // before the loop. Released() still being false at the end shows that no load got stuck there.
    CFifoRelease release(fifo);
    // /dev/zero never reaches an end, so reading it until end of file would not finish.
    for (const QString& path : {QStringLiteral("/dev/zero"), fifo, folder, big}) {
        for (bool thirty : {false, true}) {
            m_recorder->Clear();
            answers = {path};
            if (thirty)
                EXPECT_FALSE(form->LoadProgramsFile()) << path.toStdString();
            else
                Run([this] { form->LoadProgramFile(); });
            EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"File read Error"}) << path.toStdString();
            EXPECT_EQ(DocumentBytes(), before) << path.toStdString();
            EXPECT_EQ(Caption(), Info().caption) << path.toStdString();
            EXPECT_EQ(form->InStrip(0).m_editGain.GetValue(), Info().zeroDbGain) << path.toStdString();
        }
    }
    EXPECT_FALSE(release.Released()) << "a load waited on the FIFO";
    EXPECT_EQ(boxRuns, 0);
}

TEST_P(ProgramFilesTest, InAFolderTheUserMayNotWriteToAFileTheyMayWriteIsSavedInPlace)
{
    const QString folder = Path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString single = folder + "/keep" + Single();
    const QString thirty = folder + "/keep" + Thirty();
    const QByteArray old(30000, 'o');  // longer than either file: nothing of it may stay
    Write(single, old);
    Write(thirty, old);
    // Open again at the end, so that the scratch folder can be removed.
    struct Reopen {
        QByteArray folder;
        // Being a destructor, this also runs when an ASSERT or GTEST_SKIP leaves the test early.
        ~Reopen() { ::chmod(folder.constData(), 0755); }
    } reopen{QFile::encodeName(folder)};
    // Permission bits do not stop root from writing, so as root the files are handed to another
    // user, whom the folder's own permissions then keep out.
    if (::geteuid() == 0) {
        // The folder stays root's; the files and the way to them are open to "nobody".
        for (const QString& f : {single, thirty})
            ASSERT_EQ(::chown(QFile::encodeName(f).constData(), CUnprivilegedUser::kNobody, CUnprivilegedUser::kNobody), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(Path("")).constData(), 0755), 0);
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }
    Image().SetName("New");
    {
        CUnprivilegedUser user;
        // Asked while `user` exists, since the answers depend on who the process runs as. The test
        // needs both halves: files that can be written and a folder that cannot.
        if (!user.IsUnprivileged() || !QFileInfo(single).isWritable() || QFileInfo(folder).isWritable())
            GTEST_SKIP() << "no folder this test's user may not write to";
        // Taken in order: the first two saves overwrite existing files, and the third, further
        // down, needs a new one.
        answers = {single, thirty, folder + "/fresh" + Single()};
        form->SaveProgramFile();
        form->SaveProgramsFile();
        EXPECT_TRUE(m_recorder->Texts().empty());
        EXPECT_EQ(Caption(), QString(Info().caption) + "New");
        // No file can be made there.
        Main().setWindowTitle(Info().caption);
        form->SaveProgramFile();
    }
    EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{"MusicFile Write Error"});
    EXPECT_EQ(Caption(), Info().caption);
    EXPECT_EQ(Contents(single), AsBytes(Doc().SaveProgramFile()));
    EXPECT_EQ(Contents(thirty), AsBytes(Doc().SaveProgramsFile()));
    // The thirty-program file comes first because ".dat" sorts before ".dia". The exact list also
    // shows that neither "fresh" nor a temporary file was left.
    EXPECT_EQ(Entries(folder), (QStringList{QFileInfo(thirty).fileName(), QFileInfo(single).fileName()}));
}
