#pragma once
// The program started with its K480 form open, as the start page's button
// opens it.

#include "app/MainFrame.h"
#include "app/ModelView.h"
#include "app/ShellCommands.h"
#include "app/Wyx48App.h"
#include "frame/ChildFrame.h"

#include <QCoreApplication>

// Handles what is waiting, deleted windows included, so a step ends settled.
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class CK480FormApp {
public:
    CK480FormApp() : m_app(m_argc, m_argv)
    {
        m_app.InitInstance();
        m_app.GetMainWnd()->OnCommand(Wm::ID_SELECT_4X8);
        QCoreApplication::processEvents();
        if (CChildFrame* child = m_app.GetMainWnd()->MDIGetActive())
            form = dynamic_cast<CModelView*>(child->GetActiveView());
    }

    CModelView* form = nullptr;  // null when the form did not open

private:
    int m_argc = 1;
    char m_name[7] = "tonvel";
    char* m_argv[2] = {m_name, nullptr};
    CWyx48App m_app;
};
