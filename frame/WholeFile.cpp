#include "frame/WholeFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WholeFile {
namespace {

class CDescriptor {
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    ~CDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }

private:
    int m_fd;
};

bool IsRegularFile(const struct stat& st) { return S_ISREG(st.st_mode); }

}  // namespace

bool Read(const QString& path, std::size_t limit, Bytes& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    // Opening a FIFO waits for a writer and opening a device can act on it:
    // look at what the path names first.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !IsRegularFile(st))
        return false;
    const CDescriptor fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // What was opened is what gets read, whatever the path names by now.
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !IsRegularFile(st))
        return false;

    // One byte past the limit is enough to know the file is too big.
    Bytes data;
    std::uint8_t chunk[64 * 1024];
    while (data.size() <= limit) {
        const std::size_t want = std::min(sizeof chunk, limit + 1 - data.size());
        const ssize_t got = ::read(fd.Get(), chunk, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0) {
            bytes = std::move(data);
            return true;
        }
        data.insert(data.end(), chunk, chunk + got);
    }
    return false;
}

bool Write(const QString& path, const std::uint8_t* data, std::size_t size)
{
    // A FIFO or a device is nothing a save may replace, and opening one to
    // write in place would wait for a reader or act on the device: a name
    // that is there must be a regular file, looked at and not opened. stat()
    // follows a link, whose target then gets the new bytes.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !IsRegularFile(st))
        return false;
    QSaveFile file(path);
    // QSaveFile writes in place only when the folder refuses its temporary
    // file for lack of permission, the one case where that is wanted.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A small file sits in Qt's buffer until commit(), which would put an
    // empty temporary file in the old one's place if the buffer could not be
    // written then: write it out here and look at the outcome first.
    const auto length = static_cast<qint64>(size);
    const bool written = file.write(reinterpret_cast<const char*>(data), length) == length && file.flush()
                         && file.error() == QFileDevice::NoError;
    if (!written)
        file.cancelWriting();
    // commit() also closes the file, which must happen in any case: a file
    // left open is removed with its QSaveFile, and written in place that
    // would be the user's own file.
    const bool committed = file.commit();
    return written && committed;
}

}  // namespace WholeFile
