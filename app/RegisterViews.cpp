#include "app/ViewFactory.h"
#include "app/Wyx24View.h"
#include "app/Wyx36View.h"
#include "app/Wyx48View.h"
#include "app/WyxCaptionView.h"

// One line per view class; a model form is reachable from the start page once
// it is listed here.
void RegisterViews(CViewFactory& factory)
{
    factory.Register<WyxCaptionView>(QStringLiteral("WyxCaptionView"));
    factory.Register<CWyx48View>(QStringLiteral("CWyx48View"));
    factory.Register<CWyx36View>(QStringLiteral("CWyx36View"));
    factory.Register<CWyx24View>(QStringLiteral("CWyx24View"));
}
