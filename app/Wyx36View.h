#pragma once
// The K360 form (form 102): 3 inputs A to C and 6 outputs 1 to 6.

#include "app/ModelView.h"

class CWyx36View : public CModelView {
    Q_OBJECT
public:
    static const CModelInfo kInfo;

    CWyx36View();
};
