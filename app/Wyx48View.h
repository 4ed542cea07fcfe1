#pragma once
// The K480 form (form 101): 4 inputs A to D and 8 outputs 1 to 8.

#include "app/ModelView.h"

class CWyx48View : public CModelView {
    Q_OBJECT
public:
    static const CModelInfo kInfo;

    CWyx48View();
};
