#include "link/SerialWnd.h"

#include "link/WireFrame.h"

#include <QSerialPort>
#include <QSignalBlocker>

namespace {
// Qt's error codes in the order of CSerialWnd::Error.
CSerialWnd::Error FromQt(QSerialPort::SerialPortError e)
{
    switch (e) {
    case QSerialPort::NoError: return CSerialWnd::Error::None;
    case QSerialPort::DeviceNotFoundError: return CSerialWnd::Error::DeviceNotFound;
    case QSerialPort::PermissionError: return CSerialWnd::Error::Permission;
    case QSerialPort::OpenError: return CSerialWnd::Error::Open;
    case QSerialPort::WriteError: return CSerialWnd::Error::Write;
    case QSerialPort::ReadError: return CSerialWnd::Error::Read;
    case QSerialPort::ResourceError: return CSerialWnd::Error::Resource;
    case QSerialPort::UnsupportedOperationError: return CSerialWnd::Error::Unsupported;
    case QSerialPort::TimeoutError: return CSerialWnd::Error::Timeout;
    case QSerialPort::NotOpenError: return CSerialWnd::Error::NotOpen;
    case QSerialPort::UnknownError: break;
    }
    return CSerialWnd::Error::Unknown;
}
}  // namespace

CSerialWnd::CSerialWnd(QObject* parent)
    : QObject(parent)
    , m_port(std::make_unique<QSerialPort>())
{
    connect(m_port.get(), &QSerialPort::readyRead, this, &CSerialWnd::received);
    connect(m_port.get(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::NoError)
            emit errorOccurred(FromQt(e));
    });
}

CSerialWnd::~CSerialWnd()
{
    // No signals from a port that is going away.
    m_port->disconnect(this);
    Close();
}

bool CSerialWnd::IsOpen() const
{
    return m_port->isOpen();
}

CSerialWnd::OpenResult CSerialWnd::Open(const std::string& port)
{
    Close();
    m_port->setPortName(QString::fromStdString(port));
    if (!m_port->open(QIODevice::ReadWrite))
        return OpenResult::NotOpened;
    const bool setUp = m_port->setBaudRate(kBaudRate) && m_port->setDataBits(QSerialPort::Data8)
        && m_port->setParity(QSerialPort::NoParity) && m_port->setStopBits(QSerialPort::OneStop)
        && m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!setUp) {
        m_port->close();
        return OpenResult::NotSetUp;
    }
    return OpenResult::Opened;
}

void CSerialWnd::Close()
{
    if (!m_port->isOpen())
        return;
    // A port that fails while it closes reports nothing: its error would
    // close it again, and with the failed bytes still waiting, again.
    const QSignalBlocker quiet(m_port.get());
    m_port->flush();
    m_port->close();
}

void CSerialWnd::Write(const std::uint8_t* data, int n)
{
    if (!m_port->isOpen() || n <= 0)
        return;
    m_port->write(reinterpret_cast<const char*>(data), n);
    // Passes the bytes to the device now, as far as it takes them without
    // blocking; the rest leaves as the event loop runs.
    m_port->flush();
}

void CSerialWnd::WriteFrame(const std::uint8_t* frame, int n)
{
    for (int i = 0; i < Wire::kLeadInCount; ++i)
        Write(&Wire::kLeadIn, 1);
    Write(frame, n);
}

int CSerialWnd::Read(std::uint8_t* buffer, int max)
{
    if (!m_port->isOpen() || max <= 0)
        return 0;
    const qint64 n = m_port->read(reinterpret_cast<char*>(buffer), max);
    return n > 0 ? static_cast<int>(n) : 0;
}

int CSerialWnd::BytesAvailable() const
{
    return m_port->isOpen() ? static_cast<int>(m_port->bytesAvailable()) : 0;
}

CSerialWnd::Error CSerialWnd::LastError() const
{
    return FromQt(m_port->error());
}
