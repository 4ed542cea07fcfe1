#pragma once
// Answers every file dialog while it lives, in place of the user: the next of
// the queued paths, or a cancel when none is left. Records what each dialog
// asked.

#include "frame/FileDialog.h"

#include <deque>
#include <vector>

class CFileAnswers {
public:
    struct Asked {
        bool open;
        QString fileName;
        QString filter;
    };

    CFileAnswers()
    {
        m_previous = CFileDialog::SetChooser([this](const CFileDialog& dlg) {
            asked.push_back({dlg.IsOpen(), dlg.GetFileName(), dlg.GetFilter()});
            if (onAsk)
                onAsk();
            if (answers.empty())
                return QString();
            QString path = answers.front();
            answers.pop_front();
            return path;
        });
    }
    ~CFileAnswers() { CFileDialog::SetChooser(std::move(m_previous)); }
    CFileAnswers(const CFileAnswers&) = delete;
    CFileAnswers& operator=(const CFileAnswers&) = delete;

    std::deque<QString> answers;
    std::vector<Asked> asked;
    std::function<void()> onAsk;  // runs while the dialog is "open"

private:
    CFileDialog::Chooser m_previous;
};
