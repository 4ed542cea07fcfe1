#pragma once
// A model form (the test's parameter), with the file dialogs answered by
// the test (a queue of chosen paths; an empty queue cancels), a scratch
// folder for the files, and a guard that closes the transfer box whenever a
// transfer runs it, counting the runs.

#include "FileAnswers.h"
#include "ModelFormFixture.h"
#include "ModelViewTestHook.h"

#include "app/ModelView.h"
#include "controls/TimerSet.h"
#include "dialogs/DisplayDlg.h"
#include "frame/CommandIds.h"
#include "frame/Document.h"
#include "frame/FileDialog.h"
#include "model/Wyx48Doc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <functional>

class FormFileTest : public ModelFormTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_files.isValid());
        ModelFormTest::SetUp();
    }

    // Runs a form operation. If it runs the transfer box, the box is closed
    // from inside its own loop (after `inside`, while it is up), as the send
    // service would once the batch is out; the run is counted either way.
    void Run(const std::function<void()>& operation, const std::function<void()>& inside = {})
    {
        QTimer::singleShot(0, form, [this, inside] {
            CDisplayDlg& box = ModelViewTestHook::TransferBox(*form);
            if (!box.isVisible())
                return;
            ++boxRuns;
            if (inside)
                inside();
            ModelViewTestHook::SetWaiting(*form, false);
            box.OnTimer(CDisplayDlg::kTimerBlink);
            if (box.isVisible())
                box.EndDialog(Wm::IDOK);
        });
        operation();
        RunQueued();
    }

    CWyx48Doc& Doc() { return *form->GetDoc(); }
    // The framework's document of the form, which Ctrl+S saves.
    CDocument& Document() { return *Main().MDIGetActive()->GetActiveDocument(); }
    // The model's file name endings, ".dia48" and ".dat48" on the K480.
    QString Single() const { return QStringLiteral(".dia") + Info().extension; }
    QString Thirty() const { return QStringLiteral(".dat") + Info().extension; }
    QString Path(const QString& name) const { return m_files.filePath(name); }
    static QByteArray Contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray AsBytes(const CWyx48Doc::Bytes& b)
    {
        return QByteArray(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString Caption() { return Main().windowTitle(); }
    // Everything in the folder, hidden files (a save's temporary file) too.
    static QStringList Entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    CFileAnswers fileDialogs;
    std::deque<QString>& answers = fileDialogs.answers;
    std::vector<CFileAnswers::Asked>& asked = fileDialogs.asked;
    int boxRuns = 0;
    CTimerSet::CDrivenByTest m_driven;

private:
    QTemporaryDir m_files;
};
