// What the form does with its link's notices: the processor's data goes into
// the document's image and program slots and onto the controls, and a
// processor of another model or identity is refused.

#include "app/MainFrame.h"
#include "app/ModelView.h"
#include "app/Wyx48App.h"

#include "model/AudioData.h"

void CModelView::SetMainTitle(const QString& text)
{
    if (CMainFrame* main = AfxGetMainWnd())
        main->setWindowTitle(text);
}

QString CModelView::WithProgramName(const char* prefix) const
{
    // The name is the processor's bytes, shown as Latin-1.
    return QString::fromLatin1(prefix) + QString::fromLatin1(m_pAudio->GetName());
}
