#pragma once
// The start page (form 133): one button per model form (app/ModelForms.h) on
// the dark background, and a separator line. Each button's handler emits
// ModelChosen with its form's command; the main window connects it when it
// opens the page.

#include "app/ShellCommands.h"
#include "frame/FormView.h"

#include "model/Rect.h"

class QPainter;

class WyxCaptionView : public CFormView {
    Q_OBJECT
public:
    static constexpr int kTemplate = 133;
    static constexpr int IDC_SELECT_4X8 = 1001;
    static constexpr int IDC_SELECT_3X6 = 1086;
    static constexpr int IDC_SELECT_2X4 = 1705;

    WyxCaptionView();

    bool Create() override;
    void OnInitialUpdate() override;

    // The handlers of the model buttons, named by their rows of
    // app/ModelForms.h: each tells its model's switch command.
    void OnSelect4x8() { emit ModelChosen(Wm::ID_SELECT_4X8); }
    void OnSelect3x6() { emit ModelChosen(Wm::ID_SELECT_3X6); }
    void OnSelect2x4() { emit ModelChosen(Wm::ID_SELECT_2X4); }

    // The separator: one pixel in RGB(0,180,225), 252 below the top, 10 in
    // from each side.
    static void DrawSeparator(QPainter& p, const CRect& client);

signals:
    // A model button was pressed: the command that opens its form.
    void ModelChosen(unsigned command);

protected:
    void paintEvent(QPaintEvent* event) override;
};
