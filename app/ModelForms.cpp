#include "app/ModelForms.h"

#include "app/ShellCommands.h"
#include "app/Wyx24View.h"
#include "app/Wyx36View.h"
#include "app/Wyx48View.h"
#include "app/WyxCaptionView.h"

namespace {

template <class Form>
CView* Create()
{
    return new Form;
}

// A new model is one more row: its form class, its command, and the button
// that its row of form 133 adds to the start page with that button's handler.
const CModelFormEntry kModelForms[] = {
    {&CWyx48View::kInfo, "CWyx48View", Wm::ID_SELECT_4X8, WyxCaptionView::IDC_SELECT_4X8,
     &WyxCaptionView::OnSelect4x8, &Create<CWyx48View>},
    {&CWyx36View::kInfo, "CWyx36View", Wm::ID_SELECT_3X6, WyxCaptionView::IDC_SELECT_3X6,
     &WyxCaptionView::OnSelect3x6, &Create<CWyx36View>},
    {&CWyx24View::kInfo, "CWyx24View", Wm::ID_SELECT_2X4, WyxCaptionView::IDC_SELECT_2X4,
     &WyxCaptionView::OnSelect2x4, &Create<CWyx24View>},
};

}  // namespace

std::span<const CModelFormEntry> ModelForms()
{
    return kModelForms;
}

const CModelFormEntry* FindModelForm(int model)
{
    for (const CModelFormEntry& f : kModelForms)
        if (f.info->model == model)
            return &f;
    return nullptr;
}

const CModelFormEntry* FindModelFormByCommand(unsigned command)
{
    for (const CModelFormEntry& f : kModelForms)
        if (f.command == command)
            return &f;
    return nullptr;
}
