#pragma once
// Reads a printed PDF back with Debian's poppler-utils: its page count, the
// text of a page as laid out, a page as a grey image.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace PdfReader {

inline QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// 0 when the file is no readable PDF.
inline int Pages(const QString& path)
{
    const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const auto m = re.match(Run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Page 1 and on; its lines as pdftotext -layout puts them.
inline QString Text(const QString& path, int page)
{
    const QString n = QString::number(page);
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, path, QStringLiteral("-")});
}

inline QImage Image(const QString& path, int page, int dpi)
{
    QTemporaryDir dir;
    const QString n = QString::number(page);
    const QString base = dir.filePath(QStringLiteral("page"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-r"),
                                     QString::number(dpi), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                     QStringLiteral("-singlefile"), path, base});
    return QImage(base + QStringLiteral(".png"));
}

}  // namespace PdfReader
