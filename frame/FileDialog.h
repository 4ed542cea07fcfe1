#pragma once
// The common file dialog the forms open for their program files: open or
// save, one filter, a starting name whose pattern the list shows first.
// Tests install a chooser that answers in place of the user, so no dialog
// blocks them.

#include <QString>

#include <functional>

class QWidget;

class CFileDialog {
public:
    // open: an existing file is chosen; otherwise a name to save under, with
    // a prompt before an existing file is overwritten. fileName may hold a
    // folder and a wildcard pattern ("/home/me/*.dia48"); filter is a Qt
    // name filter ("All files (*.dia*)").
    CFileDialog(bool open, const QString& fileName, const QString& filter, QWidget* parent);

    // IDOK with a chosen path, IDCANCEL when the user cancelled.
    int DoModal();
    QString GetPathName() const { return m_strPathName; }

    bool IsOpen() const { return m_bOpen; }
    const QString& GetFileName() const { return m_strFileName; }
    const QString& GetFilter() const { return m_strFilter; }

    // Answers every dialog while installed: returns the chosen path, or an
    // empty text for a cancel. Returns the chooser it replaces.
    using Chooser = std::function<QString(const CFileDialog&)>;
    static Chooser SetChooser(Chooser chooser);

private:
    bool m_bOpen;
    QString m_strFileName;
    QString m_strFilter;
    QWidget* m_pParent;
    QString m_strPathName;
};
