#pragma once
// The one child of the main window: it owns the document, shows the view
// filling the main window's client area (so it is always "maximised", with no
// caption bar and no system menu), and scrolls a form larger than that area.

#include <QWidget>

#include <memory>

class CDocTemplate;
class CDocument;
class CView;
class QScrollArea;

class CChildFrame : public QWidget {
    Q_OBJECT
public:
    explicit CChildFrame(QWidget* parent = nullptr);
    ~CChildFrame() override;

    // Takes the document and the view and builds the view; false when the
    // view cannot be built (the frame is then unusable).
    bool LoadFrame(std::unique_ptr<CDocument> doc, CView* view, const CDocTemplate* tpl);
    // Runs the view's initial update, then gives the view the focus.
    void InitialUpdateFrame();
    // The frame is closing: the view stops at once (OnDestroy); the frame
    // itself is deleted later, outside any handler of its own controls.
    void CloseFrame();

    CView* GetActiveView() const { return m_pView; }
    CDocument* GetActiveDocument() const { return m_pDocument.get(); }
    const CDocTemplate* GetDocTemplate() const { return m_pTemplate; }

private:
    void DestroyView();

    std::unique_ptr<CDocument> m_pDocument;
    const CDocTemplate* m_pTemplate = nullptr;
    QScrollArea* m_pScroll;
    CView* m_pView = nullptr;
    bool m_bViewDestroyed = false;
};
