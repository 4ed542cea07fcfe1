#pragma once
// The control ID a template gives each control. Notices carry it so that an
// owner can tell its controls apart, as the dialog ID did in wParam.

class CControlId {
public:
    void SetDlgCtrlID(int id) { m_nID = id; }
    int GetDlgCtrlID() const { return m_nID; }

protected:
    explicit CControlId(int id) : m_nID(id) {}
    ~CControlId() = default;

private:
    int m_nID;
};
