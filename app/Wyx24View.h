#pragma once
// The K240 form (form 165): 2 inputs A and B and 4 outputs 1 to 4.

#include "app/ModelView.h"

class CWyx24View : public CModelView {
    Q_OBJECT
public:
    static const CModelInfo kInfo;

    CWyx24View();
};
