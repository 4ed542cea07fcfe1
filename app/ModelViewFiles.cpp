// The form's program files on the PC: one program (".dia" and the model's
// digits) is the document's serialised image, thirty programs (".dat...")
// the document's 30 stored-program slots.
//
// Files are read whole and checked by the document before anything changes,
// so a short, damaged or foreign file, or anything that is no regular file,
// shows "File read Error" and leaves the document, the form and the processor
// as they were. A failed write, or a name that is no regular file, shows
// "MusicFile Write Error" and leaves any old file whole (WholeFile says where
// it cannot).

#include "app/ModelView.h"
#include "frame/FileDialog.h"

#include "frame/CommandIds.h"
#include "frame/WholeFile.h"
#include "model/Message.h"
#include "model/Wyx48Doc.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char* const kReadError = "File read Error";
const char* const kWriteError = "MusicFile Write Error";

}  // namespace

QString CModelView::ChooseProgramFile(bool open, const QString& kind)
{
    const QString extension = QStringLiteral(".") + kind + QString::fromLatin1(m_info.extension);
    // The one filter lists every program file of that kind; the pattern in
    // the name box shows the model's own first.
    CFileDialog dlg(open, QDir::currentPath() + QStringLiteral("/*") + extension,
                    QStringLiteral("All files (*.%1*)").arg(kind), this);
    if (dlg.DoModal() != Wm::IDOK)
        return {};
    QString path = dlg.GetPathName();
    // Only the file's own name counts: a folder "x.dat48" is no extension.
    if (!open && !QFileInfo(path).fileName().contains(extension))
        path += extension;
    return path;
}

bool CModelView::LoadProgramsFile()
{
    const QString path = ChooseProgramFile(true, QStringLiteral("dat"));
    if (path.isEmpty())
        return false;
    CWyx48Doc::Bytes bytes;
    if (!WholeFile::Read(path, kMaxFileSize, bytes) || !GetDoc()->LoadProgramsFile(bytes)) {
        ShowMessage(kReadError);
        return false;
    }
    return true;
}

void CModelView::SaveProgramsFile()
{
    const QString path = ChooseProgramFile(false, QStringLiteral("dat"));
    if (path.isEmpty())
        return;
    if (!WholeFile::Write(path, GetDoc()->SaveProgramsFile()))
        ShowMessage(kWriteError);
}

void CModelView::LoadProgramFile()
{
    const QString path = ChooseProgramFile(true, QStringLiteral("dia"));
    if (path.isEmpty())
        return;
    CWyx48Doc& doc = *GetDoc();
    CWyx48Doc::Bytes bytes;
    if (!WholeFile::Read(path, kMaxFileSize, bytes) || !doc.LoadProgramFile(bytes)) {
        ShowMessage(kReadError);
        return;
    }
    m_pAudio = &doc.m_AudioData;
    emit CaptionChanged(WithProgramName(QString::fromLatin1(m_info.caption)));
    UpdateAllControls();
    m_Graph.DrawGraph();
    SendProgramToDevice(0);
}

void CModelView::SaveProgramFile()
{
    const QString path = ChooseProgramFile(false, QStringLiteral("dia"));
    if (path.isEmpty())
        return;
    if (!WholeFile::Write(path, GetDoc()->SaveProgramFile())) {
        ShowMessage(kWriteError);
        return;
    }
    emit CaptionChanged(WithProgramName(QString::fromLatin1(m_info.caption)));
}
