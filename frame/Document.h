#pragma once
// The shell's side of a document: what the frames need of it (new-document
// initialisation, saving, title and path). The data class itself is plain C++
// of the model layer; CDocumentOf<Doc> holds one and forwards to it, so the
// shell works with whatever document class the templates are given.

#include "frame/WholeFile.h"
#include "model/Archive.h"

#include <QString>

#include <concepts>
#include <string>

class CDocument {
public:
    CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;
    virtual ~CDocument() = default;

    // The framework's new-document path (only the start page's document).
    virtual bool OnNewDocument();
    // Writes the document to the file (WholeFile::Write); false when it cannot.
    virtual bool OnSaveDocument(const QString& path);
    // False for a document with nothing to save.
    virtual bool CanSave() const { return false; }

    virtual QString GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const QString& title) { m_strTitle = title; }
    const QString& GetPathName() const { return m_strPathName; }
    void SetPathName(const QString& path) { m_strPathName = path; }

private:
    QString m_strTitle;
    QString m_strPathName;
};

template <class Doc>
class CDocumentOf final : public CDocument {
public:
    Doc& GetData() { return m_doc; }
    const Doc& GetData() const { return m_doc; }

    bool OnNewDocument() override
    {
        if (!CDocument::OnNewDocument())
            return false;
        if constexpr (requires(Doc& d) { d.OnNewDocument(); })
            return static_cast<bool>(m_doc.OnNewDocument());
        return true;
    }

    bool CanSave() const override { return kSerializable; }

    // A data class with a title of its own keeps the one title.
    QString GetTitle() const override
    {
        if constexpr (kOwnTitle)
            return QString::fromStdString(m_doc.GetTitle());
        return CDocument::GetTitle();
    }
    void SetTitle(const QString& title) override
    {
        if constexpr (kOwnTitle)
            m_doc.SetTitle(title.toStdString());
        else
            CDocument::SetTitle(title);
    }

    bool OnSaveDocument(const QString& path) override
    {
        if constexpr (kSerializable) {
            CArchive ar;
            m_doc.Serialize(ar);
            return WholeFile::Write(path, ar.Data());
        }
        return CDocument::OnSaveDocument(path);
    }

private:
    static constexpr bool kSerializable = requires(Doc& d, CArchive& ar) { d.Serialize(ar); };
    static constexpr bool kOwnTitle = requires(Doc& d, const std::string& t) {
        { d.GetTitle() } -> std::convertible_to<std::string>;
        d.SetTitle(t);
    };
    Doc m_doc;
};

// The data of a document made by CDocumentOf<Doc>, or nullptr.
template <class Doc>
Doc* GetDocumentData(CDocument* doc)
{
    auto* d = dynamic_cast<CDocumentOf<Doc>*>(doc);
    return d ? &d->GetData() : nullptr;
}
