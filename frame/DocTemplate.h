#pragma once
// A document template: the resource number its frames and views share, how to
// make its document, and the view class it names. Every frame is a
// CChildFrame; a model switch names its own view class in place of the
// template's.

#include "frame/Document.h"

#include <QString>

#include <functional>
#include <memory>

class CDocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;

    CDocTemplate(int resourceId, DocumentFactory makeDocument, QString viewClass);

    int GetResourceId() const { return m_nResourceId; }
    const QString& GetViewClass() const { return m_strViewClass; }

    // A document as its constructor leaves it; its new-document
    // initialisation is not run.
    std::unique_ptr<CDocument> CreateNewDocument() const;

private:
    int m_nResourceId;
    DocumentFactory m_makeDocument;
    QString m_strViewClass;
};
