#pragma once
// A started program for the shell tests: settings in a private folder, a
// recorder for the message boxes, and a stand-in for a model form.

#include "app/MainFrame.h"
#include "app/Wyx48App.h"
#include "frame/ChildFrame.h"
#include "frame/Dialog.h"
#include "frame/View.h"
#include "model/Message.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A model form as the shell sees one: it opens a modeless dialog of its own
// and closes it, and counts, when it goes.
class FakeModelView : public CView {
public:
    static inline int s_nAlive = 0;
    static inline int s_nDestroyed = 0;
    static inline int s_nMade = 0;

    FakeModelView() : m_nSerial(++s_nMade) { ++s_nAlive; }
    ~FakeModelView() override
    {
        --s_nAlive;
        delete m_pDlg;
    }

    void OnInitialUpdate() override
    {
        m_bInitialUpdate = true;
        m_pDlg = new CDialog(100, this);
        m_pDlg->Create(this);
        m_pDlg->show();
    }
    void OnDestroy() override
    {
        ++s_nDestroyed;
        delete m_pDlg;
    }

    // Which form this is, counted from 1: a form made later has a higher
    // number, wherever the allocator puts it.
    const int m_nSerial;
    bool m_bInitialUpdate = false;
    QPointer<CDialog> m_pDlg;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        FakeModelView::s_nAlive = 0;
        FakeModelView::s_nDestroyed = 0;
        FakeModelView::s_nMade = 0;
    }

    // Starts the program; with fakeForms the model forms are stand-ins.
    void Start(bool fakeForms = true, QStringList args = {})
    {
        m_args = QStringList{QStringLiteral("tonvel")} + args;
        for (const QString& a : m_args)
            m_argBytes.push_back(a.toLocal8Bit());
        for (QByteArray& b : m_argBytes)
            m_argv.push_back(b.data());
        m_argc = static_cast<int>(m_argv.size());
        m_app = std::make_unique<CWyx48App>(m_argc, m_argv.data());
        if (fakeForms)
            m_app->Views().Register<FakeModelView>(QStringLiteral("CWyx48View"));
        ASSERT_TRUE(m_app->InitInstance());
        m_recorder = std::make_unique<CMessageRecorder>();
    }

    void TearDown() override
    {
        m_recorder.reset();
        m_app.reset();
    }

    CMainFrame& Main() { return *m_app->GetMainWnd(); }
    CView* ActiveView() { return Main().MDIGetActive() ? Main().MDIGetActive()->GetActiveView() : nullptr; }
    int ChildFrames() { return static_cast<int>(Main().findChildren<CChildFrame*>().size()); }
    static void RunQueued()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir m_settingsDir;
    QStringList m_args;
    std::vector<QByteArray> m_argBytes;
    std::vector<char*> m_argv;
    int m_argc = 0;
    std::unique_ptr<CWyx48App> m_app;
    std::unique_ptr<CMessageRecorder> m_recorder;
};
