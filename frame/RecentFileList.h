#pragma once
// The framework's recent-file list: up to four paths, newest first, kept in
// the settings under "Recent File List" as File1 to File4.

#include <QString>
#include <QStringList>

class QSettings;

class CRecentFileList {
public:
    explicit CRecentFileList(int size = 4) : m_nSize(size) {}

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

    // Puts the path at the top, dropping an older entry of it and the oldest
    // entry past the size.
    void Add(const QString& path);

    int GetSize() const { return m_nSize; }
    const QStringList& Files() const { return m_files; }
    // The menu text of entry i: "&1 " and the path, shortened to its file
    // name when longer than 30 characters.
    QString GetDisplayName(int i) const;

private:
    int m_nSize;
    QStringList m_files;
};
