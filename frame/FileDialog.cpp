#include "frame/FileDialog.h"

#include "frame/CommandIds.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// Qt's dialog would take a pattern left in the name box as the name of the
// file. Here, as in the system's own dialog, Open or Save with a pattern
// narrows the list to it instead.
class CPatternFileDialog : public QFileDialog {
public:
    CPatternFileDialog(QWidget* parent, const QString& filter) : QFileDialog(parent), m_strFilter(filter) {}

    void accept() override
    {
        const QStringList files = selectedFiles();
        const QString name = files.isEmpty() ? QString() : QFileInfo(files.constFirst()).fileName();
        if (!name.contains(u'*') && !name.contains(u'?')) {
            QFileDialog::accept();
            return;
        }
        setNameFilters({m_strFilter, name});
        selectNameFilter(name);
    }

private:
    QString m_strFilter;
};

CFileDialog::Chooser& InstalledChooser()
{
    static CFileDialog::Chooser chooser;
    return chooser;
}
}  // namespace

CFileDialog::CFileDialog(bool open, const QString& fileName, const QString& filter, QWidget* parent)
    : m_bOpen(open), m_strFileName(fileName), m_strFilter(filter), m_pParent(parent)
{
}

CFileDialog::Chooser CFileDialog::SetChooser(Chooser chooser)
{
    Chooser previous = std::move(InstalledChooser());
    InstalledChooser() = std::move(chooser);
    return previous;
}

int CFileDialog::DoModal()
{
    m_strPathName.clear();
    if (const Chooser& chooser = InstalledChooser()) {
        m_strPathName = chooser(*this);
        return m_strPathName.isEmpty() ? Wm::IDCANCEL : Wm::IDOK;
    }
    const QFileInfo start(m_strFileName);
    CPatternFileDialog dlg(m_pParent, m_strFilter);
    dlg.setAcceptMode(m_bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(m_bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setNameFilter(m_strFilter);
    dlg.setDirectory(start.absolutePath());
    // The pattern in the name box narrows the list to the model's files.
    dlg.selectFile(start.fileName());
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return Wm::IDCANCEL;
    m_strPathName = dlg.selectedFiles().constFirst();
    return m_strPathName.isEmpty() ? Wm::IDCANCEL : Wm::IDOK;
}
