#pragma once
// The bindings of a form's or dialog's member controls to the controls of its
// template, by identifier. A class lists them in its DoDataExchange; the
// template loader then places each member where the template puts that control
// instead of making a standard control of its own.

#include <QWidget>

#include <map>

class CDataExchange {
public:
    // Binds the member control to template control id.
    void Control(int id, QWidget& control) { m_controls[id] = &control; }

    QWidget* Find(int id) const
    {
        auto it = m_controls.find(id);
        return it == m_controls.end() ? nullptr : it->second;
    }
    const std::map<int, QWidget*>& Controls() const { return m_controls; }

private:
    std::map<int, QWidget*> m_controls;
};
