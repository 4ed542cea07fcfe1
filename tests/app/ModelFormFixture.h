#pragma once
// A started program with one model form open, opened by its start-page button
// as the user does; the tests that run on every model take it as their
// parameter (INSTANTIATE_TEST_SUITE_P(..., ::testing::ValuesIn(ModelForms()))),
// the program's own list of model forms.

#include "ModelViewTestHook.h"
#include "ShellFixture.h"

#include "app/ModelForms.h"
#include "app/ModelView.h"
#include "app/WyxCaptionView.h"
#include "model/AudioData.h"
#include "model/Wyx48Doc.h"

#include <QAbstractButton>
#include <QTest>

#include <ostream>
#include <string>

// gtest prints the parameter as the model's name, not as raw bytes.
inline void PrintTo(const CModelFormEntry& form, std::ostream* os)
{
    *os << form.info->name;
}

inline std::string ModelFormName(const ::testing::TestParamInfo<CModelFormEntry>& p)
{
    return p.param.info->name;
}

class ModelFormTest : public ShellTest, public ::testing::WithParamInterface<CModelFormEntry> {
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
        auto* button = qobject_cast<QAbstractButton*>(page->GetDlgItem(GetParam().startButton));
        ASSERT_NE(button, nullptr);
        // The button the user reads the model's name on.
        ASSERT_EQ(button->text(), QString::fromLatin1(Info().name));
        QTest::mouseClick(button, Qt::LeftButton);
        RunQueued();
        form = dynamic_cast<CModelView*>(ActiveView());
        ASSERT_NE(form, nullptr);
        ASSERT_EQ(&form->GetModelInfo(), GetParam().info);
        Main().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
    }

    const CModelInfo& Info() const { return *GetParam().info; }
    CAudio_Data& Image() { return ModelViewTestHook::Image(*form); }
    CCommand& Link() { return ModelViewTestHook::Link(*form); }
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
