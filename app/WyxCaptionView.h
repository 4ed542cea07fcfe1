#pragma once
// The start page (form 133): one button per model form (app/ModelForms.h) on
// the dark background, and a separator line. Each button asks the main
// window for its model form.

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

    // Each asks the main window for its model's form; the buttons send the
    // same commands, taken from their rows of app/ModelForms.h.
    void OnSelect4x8();
    void OnSelect3x6();
    void OnSelect2x4();

    // The separator: one pixel in RGB(0,180,225), 252 below the top, 10 in
    // from each side.
    static void DrawSeparator(QPainter& p, const CRect& client);

protected:
    void paintEvent(QPaintEvent* event) override;
};
