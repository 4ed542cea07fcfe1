#include "app/ViewFactory.h"
#include "app/WyxCaptionView.h"

// One line per view class; a model form is reachable from the start page once
// it is listed here.
void RegisterViews(CViewFactory& factory)
{
    factory.Register<WyxCaptionView>(QStringLiteral("WyxCaptionView"));
}
