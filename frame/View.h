#pragma once
// A view: the widget a child frame shows, attached to the frame's document.
// The frame builds it (Create), runs its initial update once it is shown, and
// tells it when it goes (OnDestroy) before the widget is deleted later, so a
// view stops its timers, closes its port and its dialogs at once.

#include <QWidget>

class CDocument;
class CPreTranslate;

class CView : public QWidget {
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);

    CDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CDocument* doc) { m_pDocument = doc; }

    // Builds the view's content; false fails the frame.
    virtual bool Create();
    virtual void OnInitialUpdate() {}
    virtual void OnDestroy() {}

protected:
    // Key presses and releases for this view and its controls, before the
    // focused control sees them; true stops the key there.
    virtual bool PreTranslateMessage(QEvent*) { return false; }

private:
    CDocument* m_pDocument = nullptr;
    CPreTranslate* m_pPreTranslate;
};
