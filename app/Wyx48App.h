#pragma once
// The application: the QApplication (made here unless one exists already, as
// in the tests), the registry key of the recent-file list, the two document
// templates, the view classes and the main window.

#include "frame/RecentFileList.h"
#include "frame/ViewFactory.h"
#include "model/Message.h"

#include <QString>

#include <memory>

class CDocTemplate;
class CMainFrame;
class QApplication;

class CWyx48App {
public:
    static inline const QString kTitle = QStringLiteral("Tonvel1.2");
    static inline const QString kRegistryKey = QStringLiteral("Local AppWizard-Generated Applications");

    CWyx48App(int& argc, char** argv);
    ~CWyx48App();
    CWyx48App(const CWyx48App&) = delete;
    CWyx48App& operator=(const CWyx48App&) = delete;

    // Builds the shell and shows the start page; false ends the program.
    bool InitInstance();
    // The event loop, then ExitInstance; returns the exit code.
    int Run();
    // Keeps the recent-file list.
    int ExitInstance();

    void OnAppAbout();
    // A second document would break the one-child rule: both do nothing.
    void OnFileNew() {}
    void OnFileOpen() {}

    CViewFactory& Views() { return m_views; }
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    CMainFrame* GetMainWnd() const { return m_pMainWnd.get(); }

    CDocTemplate* m_pCaptionTemplate = nullptr;
    CDocTemplate* m_pModelTemplate = nullptr;

private:
    std::unique_ptr<QApplication> m_pOwnApp;
    MessageHandler m_previousHandler;
    bool m_bHandlerInstalled = false;
    CViewFactory m_views;
    CRecentFileList m_recentFiles;
    std::unique_ptr<CDocTemplate> m_captionTemplate;
    std::unique_ptr<CDocTemplate> m_modelTemplate;
    std::unique_ptr<CMainFrame> m_pMainWnd;
};

// Registers every view class the program has (app/RegisterViews.cpp).
void RegisterViews(CViewFactory& factory);

// The application object while one exists.
CWyx48App* AfxGetApp();
