/*
 * Checks the list of recent files and the saving of documents, first on the plain classes and then
 * through a started program. A saved path goes from the main window's DoSave into the document's
 * path and title, into the recent list and on to the File menu. The list is read from the settings
 * at start and written back by ExitInstance, so settings meant for a test must be in place before
 * Start. FakeDoc stands in for a model document and writes a few known bytes.
 */
#include "ShellFixture.h"

#include "app/ShellCommands.h"
#include "frame/DocTemplate.h"
#include "frame/Document.h"
#include "frame/RecentFileList.h"
#include "model/WindowMessages.h"
#include "model/Wyx48Doc.h"

#include <QFile>
#include <QMenu>

namespace {

// A document data class as the model layer writes them.
struct FakeDoc {
    int newCalls = 0;
    bool OnNewDocument()
    {
        ++newCalls;
        return true;
    }
    void Serialize(CArchive& ar)
    {
        // Writes when storing and reads nothing back when loading.
        if (ar.IsStoring())
            ar << std::uint32_t{0x01020304} << std::string("ab");
    }
};

QStringList RecentEntries(CMainFrame& main)
{
    QStringList entries;
    for (QAction* a : main.GetFileMenu()->actions()) {
        // An action without data gives 0 here, which lies outside the four recent-file ids, so
        // separators drop out.
        const unsigned id = a->data().toUInt();
        if (id >= Wm::ID_FILE_MRU_FILE1 && id < Wm::ID_FILE_MRU_FILE1 + 4)
            entries << a->text();
    }
    return entries;
}

}  // namespace

TEST(RecentFileList, KeepsFourNewestFirstWithoutRepeats)
{
    CRecentFileList list;
    for (const char* p : {"/a", "/b", "/c", "/d", "/b", "/e"})
        list.Add(QString::fromLatin1(p));
    // After /d the list is d, c, b, a. The second /b moves to the front instead of appearing
    // twice, giving b, d, c, a; /e then pushes /a off the end.
    EXPECT_EQ(list.Files(), (QStringList{"/e", "/b", "/d", "/c"}));
    EXPECT_EQ(list.GetDisplayName(0), "&1 /e");
}

TEST(RecentFileList, DisplayNamesShortenLongPathsAndEscapeAmpersands)
{
    CRecentFileList list;
    list.Add(QStringLiteral("/home/user/programs/for/the/hall/main&side.dia48"));
    list.Add(QStringLiteral("/tmp/R&D.dat48"));
    // The ampersand is doubled because a menu takes a single one as the mark of a shortcut letter.
    EXPECT_EQ(list.GetDisplayName(0), "&1 /tmp/R&&D.dat48");
    EXPECT_EQ(list.GetDisplayName(1), "&2 main&&side.dia48");
}

TEST_F(ShellTest, RecentFilesAreReadIntoTheFileMenuAndWrittenAtExit)
{
    {
        // The inner scope destroys this object, which writes its values out, before the program
        // starts and reads them.
        QSettings s(CWyx48App::kRegistryKey, CWyx48App::kTitle);
        s.setValue("Recent File List/File1", "/x/one.dia48");
        s.setValue("Recent File List/File2", "/x/two.dat48");
    }
    Start();
    EXPECT_EQ(RecentEntries(Main()), (QStringList{"&1 /x/one.dia48", "&2 /x/two.dat48"}));

    m_app->RecentFiles().Add(QStringLiteral("/x/three.dia24"));
    m_app->ExitInstance();
    QSettings s(CWyx48App::kRegistryKey, CWyx48App::kTitle);
    EXPECT_EQ(s.value("Recent File List/File1").toString(), "/x/three.dia24");
    // The new path takes File1, so the two older ones move down a place and two.dat48 ends up as
    // File3.
    EXPECT_EQ(s.value("Recent File List/File3").toString(), "/x/two.dat48");
    EXPECT_FALSE(s.contains("Recent File List/File4"));
}

TEST_F(ShellTest, SaveWritesTheDocumentAndListsItsPath)
{
    Start();
    auto doc = std::make_unique<CDocumentOf<FakeDoc>>();
    Main().OpenChild(std::move(doc), QStringLiteral("WyxCaptionView"), *m_app->m_pModelTemplate);
    const QString path = m_settingsDir.filePath(QStringLiteral("saved.dia48"));

    ASSERT_TRUE(Main().DoSave(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The number is stored low byte first, then the string as a length byte, 2, and its
    // characters: 4 + 1 + 2 = 7 bytes. The literal is split because \x02ab would be read as one
    // escape.
    EXPECT_EQ(f.readAll(), QByteArray("\x04\x03\x02\x01\x02" "ab", 7));
    CDocument* saved = Main().MDIGetActive()->GetActiveDocument();
    EXPECT_EQ(saved->GetPathName(), path);
    EXPECT_EQ(saved->GetTitle(), "saved.dia48");
    EXPECT_EQ(m_app->RecentFiles().Files().value(0), path);
    ASSERT_EQ(RecentEntries(Main()).size(), 1);

    // The folder doesn't exist, so the save returns false and shows its message.
    EXPECT_FALSE(Main().DoSave(m_settingsDir.filePath(QStringLiteral("no/such/folder/x.dia48"))));
    EXPECT_EQ(m_recorder->Texts(), (std::vector<std::string>{"Failed to save document."}));
}

TEST_F(ShellTest, EveryChildHoldsTheDeviceDocumentAndSavesItsProgramFile)
{
    Start();
    CWyx48Doc* page = GetDocumentData<CWyx48Doc>(Main().MDIGetActive()->GetActiveDocument());
    ASSERT_NE(page, nullptr);
    const QString path = m_settingsDir.filePath(QStringLiteral("page.dia48"));
    ASSERT_TRUE(Main().DoSave(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const CWyx48Doc::Bytes expected = page->SaveProgramFile();
    EXPECT_EQ(f.readAll(), QByteArray(reinterpret_cast<const char*>(expected.data()), static_cast<int>(expected.size())));
    EXPECT_EQ(page->GetTitle(), "page.dia48");

    // The model form's child must hold the same type of document as the start page's.
    Main().OnCommand(Wm::ID_SELECT_4X8);
    EXPECT_NE(GetDocumentData<CWyx48Doc>(Main().MDIGetActive()->GetActiveDocument()), nullptr);
}

TEST(Document, NewDocumentPathReachesTheDataClassAndModelSwitchesSkipIt)
{
    CDocTemplate tpl(132, [] { return std::make_unique<CDocumentOf<FakeDoc>>(); }, QStringLiteral("CWyx48View"));
    std::unique_ptr<CDocument> doc = tpl.CreateNewDocument();
    FakeDoc* data = GetDocumentData<FakeDoc>(doc.get());
    ASSERT_NE(data, nullptr);
    // Creating a document through the template doesn't run OnNewDocument on its data; the direct
    // call below does.
    EXPECT_EQ(data->newCalls, 0);
    doc->SetTitle(QStringLiteral("old"));
    EXPECT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(data->newCalls, 1);
    EXPECT_EQ(doc->GetTitle(), "");
    EXPECT_TRUE(doc->CanSave());

    CDocument plain;
    // A plain document has no data object, so the lookup gives null and there is nothing to save.
    EXPECT_EQ(GetDocumentData<FakeDoc>(&plain), nullptr);
    EXPECT_FALSE(plain.CanSave());
}
