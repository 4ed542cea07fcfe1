#include "app/Wyx48App.h"

#include "app/MainFrame.h"
#include "controls/MessageBoxHandler.h"
#include "controls/Theme.h"
#include "dialogs/AboutDlg.h"
#include "frame/ChildFrame.h"
#include "frame/Dialog.h"
#include "frame/DocTemplate.h"
#include "model/Wyx48Doc.h"

#include <QApplication>
#include <QSettings>

#include <clocale>

namespace {
CWyx48App* g_pApp = nullptr;

// Both templates make the program's one document class.
std::unique_ptr<CDocument> MakeDocument()
{
    return std::make_unique<CDocumentOf<CWyx48Doc>>();
}
}  // namespace

CWyx48App* AfxGetApp()
{
    return g_pApp;
}

CWyx48App::CWyx48App(int& argc, char** argv)
{
    if (!QApplication::instance())
        m_pOwnApp = std::make_unique<QApplication>(argc, argv);
    // QApplication takes the desktop's locale for the C library too; numbers
    // shown, typed and stored always use the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    g_pApp = this;
    CDialog::SetDefaultOwner([] { return g_pApp ? static_cast<QWidget*>(g_pApp->GetMainWnd()) : nullptr; });
    RegisterViews(m_views);
}

CWyx48App::~CWyx48App()
{
    m_pMainWnd.reset();
    if (m_bHandlerInstalled)
        SetMessageHandler(std::move(m_previousHandler));
    if (g_pApp == this) {
        g_pApp = nullptr;
        CDialog::SetDefaultOwner(nullptr);
    }
}

bool CWyx48App::InitInstance()
{
    auto* app = qobject_cast<QApplication*>(QApplication::instance());
    Theme::Apply(*app);
    m_previousHandler = SetMessageHandler(nullptr);
    InstallMessageBoxHandler();
    m_bHandlerInstalled = true;

    // The recent-file list lives under the AppWizard's registry key.
    QApplication::setOrganizationName(kRegistryKey);
    QApplication::setApplicationName(kTitle);
    QSettings settings;
    m_recentFiles.ReadList(settings);

    m_captionTemplate = std::make_unique<CDocTemplate>(132, MakeDocument, QStringLiteral("WyxCaptionView"));
    m_pCaptionTemplate = m_captionTemplate.get();
    m_modelTemplate = std::make_unique<CDocTemplate>(132, MakeDocument, QStringLiteral("CWyx48View"));
    m_pModelTemplate = m_modelTemplate.get();

    m_pMainWnd = std::make_unique<CMainFrame>();
    if (!m_pMainWnd->LoadFrame()) {
        m_pMainWnd.reset();
        return false;
    }

    // The command line is not used: whatever it holds, the start page opens.
    std::unique_ptr<CDocument> doc = m_pCaptionTemplate->CreateNewDocument();
    if (doc->OnNewDocument())
        m_pMainWnd->OpenChild(std::move(doc), m_pCaptionTemplate->GetViewClass(), *m_pCaptionTemplate);

    m_pMainWnd->show();
    return true;
}

int CWyx48App::Run()
{
    const int code = QApplication::exec();
    ExitInstance();
    return code;
}

int CWyx48App::ExitInstance()
{
    QSettings settings;
    m_recentFiles.WriteList(settings);
    return 0;
}

void CWyx48App::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}
