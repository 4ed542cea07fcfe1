#pragma once
// The view classes a frame can be built with, by class name ("WyxCaptionView",
// "CWyx48View", ...). The application registers the start page and every
// model form it has; a model switch to a class that is not registered leaves
// the current child.

#include <QString>

#include <functional>
#include <map>

class CView;

class CViewFactory {
public:
    using Creator = std::function<CView*()>;

    void Register(const QString& viewClass, Creator create) { m_creators[viewClass] = std::move(create); }
    template <class View>
    void Register(const QString& viewClass)
    {
        Register(viewClass, [] { return new View; });
    }

    bool IsRegistered(const QString& viewClass) const { return m_creators.count(viewClass) != 0; }
    // A new, unparented view, or nullptr for a class that is not registered.
    CView* Create(const QString& viewClass) const;

private:
    std::map<QString, Creator> m_creators;
};
