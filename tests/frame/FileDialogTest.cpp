/*
 * Runs the real modal file dialog and drives it from inside its own event loop. RunDialog queues
 * the user's actions and then blocks in DoModal until the dialog closes; Type enters a name and
 * confirms it with Return. The test goes through saving, opening and cancelling.
 */
#include "frame/CommandIds.h"
#include "frame/FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the real dialog; `user` acts on it from inside its loop, and the
// dialog is cancelled afterwards if the user left it open.
int RunDialog(CFileDialog& dlg, const std::function<void(QFileDialog&)>& user)
{
    // Has to be queued before DoModal, which does not return until the dialog ends; the timer
    // fires once that loop runs.
    QTimer::singleShot(0, [user] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        user(*box);
        if (box->isVisible())
            box->reject();
    });
    return dlg.DoModal();
}

void Type(QFileDialog& box, const QString& text)
{
    // Looks for the object name Qt gives the name box in its own dialog, so this works with Qt's
    // widgets and not with a platform dialog.
    auto* name = box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(text);
    QTest::keyClick(name, Qt::Key_Return);
}

}  // namespace

TEST(FileDialogTest, APatternInTheNameBoxNarrowsTheListAndANameIsChosen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Saving goes first, while a.dat48 does not exist and no question about overwriting can come
    // up; the opening pass makes the file, since it must exist to be chosen.
    for (bool open : {false, true}) {
        CFileDialog dlg(open, dir.filePath("*.dat48"), "All files (*.dat*)", nullptr);
        QStringList filtersAfterPattern;
        bool openAfterPattern = false;
        if (open) {
            QFile f(dir.filePath("a.dat48"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const int result = RunDialog(dlg, [&](QFileDialog& box) {
            EXPECT_EQ(box.directory().absolutePath(), dir.path());
            EXPECT_EQ(box.nameFilters(), QStringList{"All files (*.dat*)"});
            EXPECT_EQ(box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), "*.dat48");
            Type(box, "*.dat48");
            // Read here, before the second name closes the dialog.
            openAfterPattern = box.isVisible();
            filtersAfterPattern = box.nameFilters();
            Type(box, "a.dat48");
        });
        EXPECT_TRUE(openAfterPattern) << open;
        EXPECT_EQ(filtersAfterPattern, (QStringList{"All files (*.dat*)", "*.dat48"})) << open;
        EXPECT_EQ(result, Wm::IDOK) << open;
        EXPECT_EQ(dlg.GetPathName(), dir.filePath("a.dat48")) << open;
    }
    CFileDialog cancelled(true, dir.filePath("*.dia48"), "All files (*.dia*)", nullptr);
    EXPECT_EQ(RunDialog(cancelled, [](QFileDialog& box) { box.reject(); }), Wm::IDCANCEL);
    EXPECT_TRUE(cancelled.GetPathName().isEmpty());
}
