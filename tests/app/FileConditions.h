#pragma once
// Conditions the file tests put the program under: a file-size limit that
// makes writes fail as on a full disk, a guard that lets go of a load or a
// save waiting on a FIFO, and an unprivileged user for a test run as root.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

// While it lives, a write past `bytes` into any file fails with EFBIG, as it
// would on a full disk. Only the soft limit is lowered (the hard one stays,
// so it can be raised again), and SIGXFSZ is ignored meanwhile so that the
// write fails instead of the process being killed.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

// Lets go of a call waiting on the FIFO when it has not been dismissed
// within 2 s, so that its test fails instead of hanging the run. For a load
// waiting for a writer it opens the write end (every 100 ms, and only while
// someone waits at the read end); for a save waiting for a reader it opens
// the read end and keeps it open, emptied, until dismissed, so that the save
// can finish its writes.
class CFifoRelease {
public:
    enum class Waiting { Reader, Writer };

    explicit CFifoRelease(const QString& fifo, Waiting waiting = Waiting::Reader)
        : m_path(QFile::encodeName(fifo)), m_waiting(waiting), m_thread([this] { Watch(); })
    {
    }
    ~CFifoRelease()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bDismissed = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    CFifoRelease(const CFifoRelease&) = delete;
    CFifoRelease& operator=(const CFifoRelease&) = delete;

    // True once it had to let go: a load waited on the FIFO, or a save had
    // not returned within the 2 s.
    bool Released()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bReleased;
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto wait = std::chrono::milliseconds(2000);
        int readEnd = -1;
        while (!m_wake.wait_for(lock, wait, [this] { return m_bDismissed; })) {
            if (m_waiting == Waiting::Reader) {
                // Succeeds only while someone waits at the read end.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_bReleased = true;
                    ::close(fd);
                }
            } else {
                m_bReleased = true;
                if (readEnd < 0)
                    readEnd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                char drain[4096];
                while (readEnd >= 0 && ::read(readEnd, drain, sizeof drain) > 0) {
                }
            }
            wait = std::chrono::milliseconds(100);
        }
        if (readEnd >= 0)
            ::close(readEnd);
    }

    const QByteArray m_path;
    const Waiting m_waiting;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bDismissed = false;
    bool m_bReleased = false;
    std::thread m_thread;  // last: it starts once the rest is there
};

// While it lives, a test run as root acts as the unprivileged user "nobody"
// (root's own writes are not stopped by permission bits); any other user
// stays who it is.
class CUnprivilegedUser {
public:
    static constexpr uid_t kNobody = 65534;

    CUnprivilegedUser()
    {
        // The real user too, which is whom access() asks about; the saved
        // one stays root, so that root can come back.
        if (::geteuid() == 0)
            m_bSwitched = ::setresuid(kNobody, kNobody, 0) == 0;
    }
    ~CUnprivilegedUser()
    {
        if (m_bSwitched && ::setresuid(0, 0, 0) != 0)
            std::abort();  // the rest of the run would not be root's
    }
    CUnprivilegedUser(const CUnprivilegedUser&) = delete;
    CUnprivilegedUser& operator=(const CUnprivilegedUser&) = delete;

    bool IsUnprivileged() const { return ::geteuid() != 0; }

private:
    bool m_bSwitched = false;
};
