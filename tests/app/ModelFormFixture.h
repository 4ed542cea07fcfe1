#pragma once
// A started program with one model form open, opened by its start-page button
// as the user does; the tests that run on every model take it as their
// parameter (INSTANTIATE_TEST_SUITE_P(..., ::testing::ValuesIn(kModelForms))).

#include "ShellFixture.h"

#include "app/ModelView.h"
#include "app/Wyx24View.h"
#include "app/Wyx36View.h"
#include "app/Wyx48View.h"
#include "app/WyxCaptionView.h"
#include "model/AudioData.h"
#include "model/Wyx48Doc.h"

#include <QAbstractButton>
#include <QTest>

#include <ostream>
#include <string>

struct ModelForm {
    const char* name;  // for the test's name: K480, K360, K240
    int startButton;   // the start page's button of the model
    const CModelInfo* info;
};

inline const ModelForm kModelForms[] = {
    {"K480", WyxCaptionView::IDC_SELECT_4X8, &CWyx48View::kInfo},
    {"K360", WyxCaptionView::IDC_SELECT_3X6, &CWyx36View::kInfo},
    {"K240", WyxCaptionView::IDC_SELECT_2X4, &CWyx24View::kInfo},
};

// gtest prints the parameter as the model's name, not as raw bytes.
inline void PrintTo(const ModelForm& form, std::ostream* os)
{
    *os << form.name;
}

inline std::string ModelFormName(const ::testing::TestParamInfo<ModelForm>& p)
{
    return p.param.name;
}

class ModelFormTest : public ShellTest, public ::testing::WithParamInterface<ModelForm> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start(false);
        OpenForm();
    }

    // The start page's button of the model, as the user presses it.
    void OpenForm()
    {
        auto* page = dynamic_cast<WyxCaptionView*>(ActiveView());
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(page->GetDlgItem(GetParam().startButton)),
                          Qt::LeftButton);
        RunQueued();
        form = dynamic_cast<CModelView*>(ActiveView());
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(&form->GetModelInfo(), GetParam().info);
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }

    const CModelInfo& Info() const { return *GetParam().info; }
    CAudio_Data& Image() { return *form->m_pAudio; }
    CAudio_InData& In(int i) { return *Image().GetInData(i); }
    CAudio_OutData& Out(int i) { return *Image().GetOutData(i); }
    int LastInput() const { return Info().inputs - 1; }
    int LastOutput() const { return Info().outputs - 1; }
    template <class W = QWidget>
    W* Item(int id)
    {
        return qobject_cast<W*>(form->GetDlgItem(id));
    }

    CModelView* form = nullptr;
};
