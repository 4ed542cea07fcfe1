#pragma once
// The model forms the program offers, one row per model in the start page's
// order: the form class, the command that opens it and the start page's
// button, with its handler, that asks for the command. The main frame's model
// switch, the start page's buttons and the view registry all read this one
// list.

#include "app/ModelInfo.h"

#include <span>

class CView;
class WyxCaptionView;

struct CModelFormEntry {
    const CModelInfo* info;  // the form's values: model code, name, caption, template
    const char* viewClass;   // the class name the view registry builds it by
    unsigned command;        // the model switch command (ID_SELECT_4X8, ...)
    int startButton;         // its button on the start page (form 133)
    void (WyxCaptionView::*startHandler)();  // that button's handler (OnSelect4x8, ...)
    CView* (*create)();      // a new, unparented form
};

std::span<const CModelFormEntry> ModelForms();

// The row of a model code, or of a model switch command; nullptr for none.
const CModelFormEntry* FindModelForm(int model);
const CModelFormEntry* FindModelFormByCommand(unsigned command);
