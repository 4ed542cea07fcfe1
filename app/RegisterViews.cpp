#include "app/ModelForms.h"
#include "app/Wyx48App.h"
#include "app/WyxCaptionView.h"
#include "frame/ViewFactory.h"

// The start page and every model form of app/ModelForms.h; a model form is
// reachable from the start page through its row there.
void RegisterViews(CViewFactory& factory)
{
    factory.Register<WyxCaptionView>(QStringLiteral("WyxCaptionView"));
    for (const CModelFormEntry& form : ModelForms())
        factory.Register(QString::fromLatin1(form.viewClass), form.create);
}
