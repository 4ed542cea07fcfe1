#include "frame/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString kSection = QStringLiteral("Recent File List");
QString Key(int i)
{
    return QStringLiteral("File%1").arg(i + 1);
}
}  // namespace

void CRecentFileList::ReadList(QSettings& settings)
{
    m_files.clear();
    settings.beginGroup(kSection);
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = settings.value(Key(i)).toString();
        if (!path.isEmpty())
            m_files << path;
    }
    settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const
{
    settings.beginGroup(kSection);
    settings.remove(QString());
    for (int i = 0; i < m_files.size(); ++i)
        settings.setValue(Key(i), m_files[i]);
    settings.endGroup();
}

void CRecentFileList::Add(const QString& path)
{
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > m_nSize)
        m_files.removeLast();
}

QString CRecentFileList::GetDisplayName(int i) const
{
    QString shown = QDir::toNativeSeparators(m_files.value(i));
    if (shown.size() > 30)
        shown = QFileInfo(m_files[i]).fileName();
    return QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
}
