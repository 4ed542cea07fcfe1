#pragma once
// A view built from a form template under res/: DoDataExchange binds the
// member controls, the template loader places them and makes the rest.

#include "frame/DataExchange.h"
#include "frame/View.h"

class CFormView : public CView {
    Q_OBJECT
public:
    explicit CFormView(int templateId, QWidget* parent = nullptr);

    bool Create() override;
    int GetTemplateId() const { return m_nTemplateId; }
    QWidget* GetDlgItem(int id) const;

protected:
    virtual void DoDataExchange(CDataExchange&) {}

private:
    int m_nTemplateId;
};
