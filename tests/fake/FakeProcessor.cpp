/*
 * Plays the device end of a serial line over a pseudo terminal whose slave path a program can open
 * as its port. Bytes arriving at the master are collected by OnReadable, cut into frames by
 * ParseInput and passed by Handle to the device with the addressed ID. Its answer goes through
 * SendReplyFrame, where drops, corruption and duplicates are applied, and then into the output
 * queue that Pump empties at the chosen chunk size and pace. Everything runs on the Qt event loop,
 * so the object needs one running to receive or to finish delayed output. Start must come before
 * any sending, as Send discards bytes while the line is closed.
 */
#include "fake/FakeProcessor.h"

#include <QFileInfo>
#include <QSocketNotifier>

#include <algorithm>
#include <optional>
#include <vector>
#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

const std::uint8_t* Bytes(const QByteArray& a)
{
    return reinterpret_cast<const std::uint8_t*>(a.constData());
}

QByteArray ToByteArray(const std::vector<std::uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

}  // namespace

CFakeProcessor::CFakeProcessor(int model, int deviceId, QObject* parent)
    : QObject(parent)
{
    m_devices.push_back(std::make_unique<CFakeDevice>(model, deviceId));
    // Pump starts the timer again itself whenever output is left waiting, so one shot per start is
    // enough.
    m_pump.setSingleShot(true);
    connect(&m_pump, &QTimer::timeout, this, &CFakeProcessor::Pump);
}

CFakeProcessor::~CFakeProcessor()
{
    CloseLine();
}

namespace {

// Qt's serial port takes a lock file LCK..pts_N in one of these folders. A
// process whose port was on an earlier terminal of the same number may still
// hold it for a moment after that terminal went away; such a number is
// passed over so that the program's port can always be opened.
bool PortLockExists(const QString& devicePath)
{
    static const char* const kLockDirs[] = {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp",
                                            "/tmp", "/var/tmp", "/var/lock/lockdev", "/run/lock"};
    // "/dev/pts/3" becomes "pts_3", so the file looked for is "LCK..pts_3".
    QString name = devicePath.mid(devicePath.startsWith("/dev/") ? 5 : 0);
    name.replace('/', '_');
    for (const char* dir : kLockDirs) {
        if (QFileInfo::exists(QString::fromLatin1(dir) + "/LCK.." + name))
            return true;
    }
    return false;
}

// A plain pair of descriptors without a destructor: copies share them, and they stay open until
// Close is called on one copy.
struct Pty {
    int master = -1;
    int slave = -1;
    QString path;
    void Close()
    {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
        master = slave = -1;
    }
};

std::optional<Pty> OpenPty()
{
    Pty p;
    if (::openpty(&p.master, &p.slave, nullptr, nullptr, nullptr) != 0)
        return std::nullopt;
    char name[256] = {};
    if (::ttyname_r(p.slave, name, sizeof name) != 0) {
        p.Close();
        return std::nullopt;
    }
    p.path = QString::fromLocal8Bit(name);
    return p;
}

}  // namespace

bool CFakeProcessor::Start()
{
    if (IsLineOpen())
        return true;
    std::vector<Pty> passedOver;  // held until a free number is found, so it is not handed out again
    std::optional<Pty> pty;
    // Ends with a usable terminal, or with none if opening failed or 32 numbers in a row were
    // locked. Resetting pty after the copy does not close the passed-over terminal, which is what
    // keeps its number taken.
    for (int attempt = 0; attempt < 32; ++attempt) {
        pty = OpenPty();
        if (!pty || !PortLockExists(pty->path))
            break;
        passedOver.push_back(*pty);
        pty.reset();
    }
    for (Pty& p : passedOver)
        p.Close();
    if (!pty)
        return false;

    // Raw line in both directions: no echo, no line editing, no CR/LF or
    // XON/XOFF handling, until the program's port sets its own modes.
    termios t{};
    ::tcgetattr(pty->slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(pty->slave, TCSANOW, &t);
    ::fcntl(pty->master, F_SETFL, ::fcntl(pty->master, F_GETFL) | O_NONBLOCK);
    ::fcntl(pty->master, F_SETFD, FD_CLOEXEC);
    ::fcntl(pty->slave, F_SETFD, FD_CLOEXEC);

    m_master = pty->master;
    // The slave end stays open here too. On Linux, reads from a master fail once no slave is open,
    // so without it the line would end whenever the program closed its port. SlaveQueued also
    // needs this descriptor.
    m_slave = pty->slave;
    m_path = pty->path;
    m_readNotifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &CFakeProcessor::OnReadable);
    return true;
}

void CFakeProcessor::CloseLine()
{
    m_pump.stop();
    // The notifier goes before its descriptor is closed, so that it never watches a closed or
    // reused number.
    m_readNotifier.reset();
    m_out.clear();
    m_input.clear();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = -1;
    m_slave = -1;
}

// The line owns the device; the returned pointer stays valid when more are added, since the vector
// holds pointers and not the devices themselves.
CFakeDevice* CFakeProcessor::AddDevice(int id, int model)
{
    if (id < 1 || id > 250 || IdInUse(id))
        return nullptr;
    m_devices.push_back(std::make_unique<CFakeDevice>(model, id));
    return m_devices.back().get();
}

CFakeDevice* CFakeProcessor::DeviceWithId(int id)
{
    for (const auto& device : m_devices)
        if (device->Id() == id)
            return device.get();
    return nullptr;
}

bool CFakeProcessor::IdInUse(int id) const
{
    return std::any_of(m_devices.begin(), m_devices.end(), [id](const auto& d) { return d->Id() == id; });
}

bool CFakeProcessor::SetDeviceId(int id)
{
    return FirstDevice().Renumber(id, [this](int other) { return IdInUse(other); });
}

void CFakeProcessor::FallSilentAfter(int frames)
{
    // The limit is kept as a total: with 5 frames answered so far, FallSilentAfter(2) sets 7. A
    // negative count lifts the silence.
    m_silentAt = frames < 0 ? -1 : m_answered + frames;
}

void CFakeProcessor::CorruptReplies(int count, Corruption how)
{
    m_corruptCount = count;
    m_corruption = how;
}

void CFakeProcessor::SetPaced(bool paced)
{
    m_paced = paced;
    m_paceClock.restart();
    m_pacedSent = 0;
}

// With "QJ_P_V1.0" and "T48A" the payload is "QJ_PT48A_V1.0". Sent without a request, it bypasses
// SendReplyFrame, so it uses up no drop or corruption and is not counted as a reply.
void CFakeProcessor::SendIdentification(const QByteArray& ident, const QByteArray& type)
{
    const QByteArray id = ident.left(9).leftJustified(9, ' ');
    const QByteArray tc = (type.isEmpty() ? TypeCode() : type).left(4).leftJustified(4, ' ');
    // Identification text in payload bytes 0-3 and 8-12, the type text in 4-7.
    SendFrame({Wire::kData, static_cast<std::uint8_t>(DeviceId()), 0, Wire::kAreaSystem, Wire::kItemIdent, 0},
              id.left(4) + tc + id.mid(4));
}

void CFakeProcessor::SendItem89()
{
    SendFrame({Wire::kData, static_cast<std::uint8_t>(DeviceId()), 0, Wire::kAreaSystem, Wire::kItem89, 0},
              QByteArray(8, '\0'));
}

void CFakeProcessor::SendFrame(const Wire::FrameHeader& header, const QByteArray& payload)
{
    SendWithLeadIn(ToByteArray(Wire::BuildFrame(header, Bytes(payload), static_cast<int>(payload.size()))));
}

void CFakeProcessor::ClearReceived()
{
    m_received.clear();
    m_frames.clear();
    m_badFrames = 0;
}

void CFakeProcessor::OnReadable()
{
    char buf[512];
    // Reads until the nonblocking master has nothing left. m_received keeps the raw bytes for
    // inspection, while m_input is eaten up by the parser.
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            m_received.append(buf, n);
            m_input.append(buf, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && m_readNotifier)
            m_readNotifier->setEnabled(false);  // the line is gone; stop the notices
        break;
    }
    ParseInput();
}

// Returns the next valid frame, or an empty array when more bytes are needed; an incomplete frame
// stays in the buffer for the next call. Bytes before a start byte are skipped.
QByteArray CFakeProcessor::TakeFrame(QByteArray& buffer, int* bad)
{
    for (;;) {
        const qsizetype start = buffer.indexOf(static_cast<char>(Wire::kStart));
        if (start < 0) {
            buffer.clear();
            return {};
        }
        buffer.remove(0, start);
        if (buffer.size() < Wire::kHeaderLength)
            return {};
        const int length = static_cast<std::uint8_t>(buffer[Wire::kLengthByte]) + Wire::kOverhead;
        if (buffer.size() < length)
            return {};
        if (Wire::IsValidFrame(Bytes(buffer), length)) {
            const QByteArray frame = buffer.left(length);
            buffer.remove(0, length);
            return frame;
        }
        if (bad)
            ++*bad;
        // Just the false start byte is dropped, not the length it claimed, so a good frame
        // beginning inside those bytes is still found.
        buffer.remove(0, 1);
    }
}

void CFakeProcessor::ParseInput()
{
    // The line is tested again for every frame because a slot on frameReceived may close it.
    while (IsLineOpen()) {
        const QByteArray frame = TakeFrame(m_input, &m_badFrames);
        if (frame.isEmpty())
            return;
        m_frames.append(frame);
        emit frameReceived(frame);
        Handle(frame);
    }
}

void CFakeProcessor::Handle(const QByteArray& frame)
{
    const std::uint8_t* b = Bytes(frame);
    if (b[1] != Wire::kWrite && b[1] != Wire::kRead)
        return;
    if (m_silentAt >= 0 && m_answered >= m_silentAt)
        return;
    CFakeDevice* device = DeviceWithId(b[2]);
    if (!device)
        return;
    // Counts a frame that reached a device even if the device then leaves it unanswered; frames
    // for unknown IDs do not count towards the silence.
    ++m_answered;
    if (const auto answer = device->Handle(frame, [this](int id) { return IdInUse(id); }))
        Reply(answer->code, frame, answer->payload);
}

void CFakeProcessor::Reply(std::uint8_t code, const QByteArray& request, const QByteArray& payload)
{
    const std::uint8_t* b = Bytes(request);
    // The ID is taken from the request, not the device, so a renumbering is acknowledged under the
    // old ID.
    const Wire::FrameHeader header{code, b[2], b[3], b[4], b[5], b[6]};
    SendReplyFrame(ToByteArray(Wire::BuildFrame(header, Bytes(payload), static_cast<int>(payload.size()))));
}

void CFakeProcessor::SendReplyFrame(QByteArray frame)
{
    // A dropped reply ends here: it uses up no corruption or duplicate and is not counted as sent.
    if (m_dropCount > 0) {
        --m_dropCount;
        return;
    }
    if (m_corruptCount > 0) {
        --m_corruptCount;
        // The check byte is second to last and the end byte last. XOR with a nonzero value is sure
        // to change the check byte, whatever it was.
        if (m_corruption == Corruption::CheckByte)
            frame[frame.size() - 2] = static_cast<char>(frame[frame.size() - 2] ^ 0x5A);
        else
            frame[frame.size() - 1] = 0x55;
    }
    ++m_repliesSent;
    emit replySent(frame);
    SendWithLeadIn(frame);
    // The copy repeats the frame as sent, corrupted or not, and does not raise m_repliesSent.
    if (m_duplicateCount > 0) {
        --m_duplicateCount;
        SendWithLeadIn(frame);
    }
}

void CFakeProcessor::SendWithLeadIn(const QByteArray& frame)
{
    Send(QByteArray(m_leadIn, static_cast<char>(Wire::kLeadIn)) + frame);
}

void CFakeProcessor::Send(const QByteArray& bytes)
{
    if (!IsLineOpen() || bytes.isEmpty())
        return;
    // The pace is measured from the start of each burst; otherwise idle time would count as credit
    // and the next frame would go out at once.
    if (m_out.isEmpty() && m_paced) {
        m_paceClock.restart();
        m_pacedSent = 0;
    }
    m_out.append(bytes);
    Pump();
}

// Bytes written to the master that the program has not yet read; 0 if the count cannot be had, so
// chunked output does not stall.
int CFakeProcessor::SlaveQueued() const
{
    int queued = 0;
    if (m_slave >= 0 && ::ioctl(m_slave, FIONREAD, &queued) != 0)
        queued = 0;
    return queued;
}

// Writes what is due: everything at once, or one chunk once the previous one
// has been taken off the line, or as much as the line's rate has carried since
// the output began.
void CFakeProcessor::Pump()
{
    // Send calls this directly too, so a pending timer is cancelled before the queue is looked at
    // afresh.
    m_pump.stop();
    while (IsLineOpen() && !m_out.isEmpty()) {
        qint64 n = m_out.size();
        if (m_chunkSize > 0) {
            if (SlaveQueued() > 0) {
                m_pump.start(1);
                return;
            }
            n = std::min<qint64>(n, m_chunkSize);
        }
        if (m_paced) {
            // The + 1 lets the first byte go at once: at 0 ms with nothing sent, 0 + 1 - 0 = 1 is
            // due. Right after it, 0 + 1 - 1 = 0, and the timer waits 2 ms.
            const qint64 due = m_paceClock.elapsed() * kLineBytesPerSecond / 1000 + 1 - m_pacedSent;
            if (due <= 0) {
                m_pump.start(2);
                return;
            }
            n = std::min(n, due);
        }
        if (!WriteOut(static_cast<int>(n))) {
            m_pump.start(1);  // the terminal's buffer is full
            return;
        }
        // With chunks of 5, a queue of 12 bytes leaves as 5, 5 and 2; the last one empties the
        // queue and needs no timer.
        if (m_chunkSize > 0 && !m_out.isEmpty()) {
            m_pump.start(1);  // the next chunk once this one has been read
            return;
        }
    }
}

// False means try again later with the queue untouched. The terminal may take fewer than n bytes,
// so only those written are removed and counted.
bool CFakeProcessor::WriteOut(int n)
{
    const ssize_t w = ::write(m_master, m_out.constData(), static_cast<std::size_t>(n));
    if (w > 0) {
        m_out.remove(0, w);
        m_pacedSent += w;
        return true;
    }
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return false;
    // Emptying the queue and returning true ends Pump's loop instead of retrying forever.
    m_out.clear();  // the line is gone
    return true;
}
