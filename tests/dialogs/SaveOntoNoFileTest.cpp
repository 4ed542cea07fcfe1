/*
 * Checks that saving onto a FIFO or a character device fails with one message and changes nothing.
 * The test makes such a node in a fresh folder for each case, aims a save at it directly or
 * through a symbolic link, and uses either the program dialog or the document's Save. It then
 * compares the node, the link, the folder, the caption, the title and the recent files with what
 * they were before.
 */
#include "DeviceDialogFixture.h"

#include "dialogs/ProgramDlg.h"
#include "frame/RecentFileList.h"
#include "tests/app/FileConditions.h"
#include "tests/app/FormFileFixture.h"

#include <QFileInfo>

#include <iostream>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// A save aimed at something that is no regular file, made in the test's own
// folder: a FIFO, or a device node with the numbers of the null device.
class SaveOntoNoFileTest : public FormFileTest {
protected:
    enum class Kind { Fifo, Device };
    // Returns false when the system refuses the node. The test accepts that only for a device, as
    // mknod for one usually needs a privilege.
    static bool Make(const QString& path, Kind kind)
    {
        const QByteArray name = QFile::encodeName(path);
        return kind == Kind::Fifo ? ::mkfifo(name.constData(), 0600) == 0
                                  : ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    }
    // The node as it was made, not followed through a link.
    static bool IsStill(const QString& path, Kind kind)
    {
        struct stat st {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return false;
        // A regular file written in the node's place fails either test of the type; for a device
        // the numbers have to match as well, so another device does not pass.
        return kind == Kind::Fifo ? S_ISFIFO(st.st_mode) : S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
    }

    // "Store Program to PC" in the program dialog, with the name typed.
    bool StoreToPc(const QString& path)
    {
        answers = {path};
        return RunModal<CProgramDlg>(*Item<QAbstractButton>(Info().program), [](CProgramDlg& dlg) {
            QTest::mouseClick(&dlg.PcRadio(CProgramDlg::kSaveProgram), Qt::LeftButton);
            QTest::mouseClick(&dlg.PcOK(), Qt::LeftButton);
            PressCloseBox(dlg);
        });
    }
    // The document's Save under that path; the shortcut needs the main
    // window active again once a dialog has closed.
    void CtrlS(const QString& path)
    {
        Document().SetPathName(path);
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
        QTest::keyClick(&Main(), Qt::Key_S, Qt::ControlModifier);
    }
};

}  // namespace

TEST_P(SaveOntoNoFileTest, AFifoOrADeviceIsNeitherOpenedNorReplacedAndTheSaveSaysItFailed)
{
    struct Case {
        Kind kind;
        bool throughLink;
        bool ctrlS;
    };
    // Every combination of two kinds, direct or through a link, and dialog or shortcut: 2 x 2 x 2
    // = 8.
    const Case cases[] = {
        {Kind::Fifo, false, false},   {Kind::Fifo, false, true},   {Kind::Fifo, true, false},
        {Kind::Fifo, true, true},     {Kind::Device, false, false}, {Kind::Device, false, true},
        {Kind::Device, true, false},  {Kind::Device, true, true},
    };
    Image().SetName("New");
    int n = 0;
    bool deviceSkipped = false;
    for (const Case& c : cases) {
        const std::string what = std::to_string(n);
        // The text in what is taken before n goes up, so the number in a failure message is also
        // the folder's name. A fresh folder lets each case compare its full contents.
        const QString folder = Path(QString::number(n++));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString node = folder + "/node" + Single();
        const QString link = folder + "/link" + Single();
        if (!Make(node, c.kind)) {
            ASSERT_EQ(c.kind, Kind::Device) << what;
            deviceSkipped = true;
            continue;
        }
        QStringList made{QFileInfo(node).fileName()};
        if (c.throughLink) {
            ASSERT_TRUE(QFile::link(node, link)) << what;
            // The link goes first because the comparison of the folder's entries also compares
            // their order.
            made.prepend(QFileInfo(link).fileName());
        }
        const QString caption = Caption();
        const QString title = Document().GetTitle();
        const QStringList recent = m_app->RecentFiles().Files();
        m_recorder->Clear();
        {
            // A save that opened the FIFO would wait there for a reader.
            std::unique_ptr<CFifoRelease> release;
            if (c.kind == Kind::Fifo)
                release = std::make_unique<CFifoRelease>(node, CFifoRelease::Waiting::Writer);
            const QString target = c.throughLink ? link : node;
            if (c.ctrlS) {
                CtrlS(target);
            } else {
                EXPECT_TRUE(StoreToPc(target)) << what;
            }
            if (release) {
                // The helper must not have had to free a waiting save: had it done so, the save
                // would have opened the FIFO.
                EXPECT_FALSE(release->Released()) << what << ": the save waited on the FIFO";
            }
        }
        // The two ways of saving report the failure in different words; comparing the whole list
        // also rules out a second message.
        const char* message = c.ctrlS ? "Failed to save document." : "MusicFile Write Error";
        EXPECT_EQ(m_recorder->Texts(), std::vector<std::string>{message}) << what;
        EXPECT_TRUE(IsStill(node, c.kind)) << what;
        if (c.throughLink) {
            // A save that put a new file in place of the link would leave the node intact, so the
            // link's target is checked separately.
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), node) << what;
        }
        // Also fails on a temporary file left behind.
        EXPECT_EQ(Entries(folder), made) << what;
        EXPECT_EQ(Caption(), caption) << what;
        EXPECT_EQ(Document().GetTitle(), title) << what;
        EXPECT_EQ(m_app->RecentFiles().Files(), recent) << what;
    }
    // Refused device nodes do not fail the test, but the output says that their cases did not run.
    if (deviceSkipped)
        std::cout << "device node rows skipped: mknod is not allowed here\n";
}

INSTANTIATE_TEST_SUITE_P(K480, SaveOntoNoFileTest, ::testing::Values(*FindModelForm(kModelK480)), ModelFormName);
