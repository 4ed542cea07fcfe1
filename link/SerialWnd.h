#pragma once
// The serial port service: one port at 9600 baud, 8 data bits, no parity,
// 1 stop bit, no handshaking, used asynchronously. Bytes that arrive and port
// errors are reported by signals on the thread that owns the object (the GUI
// thread); nothing here waits or runs a thread of its own.

#include <QObject>

#include <cstdint>
#include <memory>
#include <string>

class QSerialPort;

class CSerialWnd : public QObject {
    Q_OBJECT
public:
    // Qt's serial port errors, so callers need not include Qt SerialPort.
    enum class Error {
        None,
        DeviceNotFound,
        Permission,
        Open,
        Write,
        Read,
        Resource,
        Unsupported,
        Unknown,
        Timeout,
        NotOpen,
    };
    Q_ENUM(Error)
    enum class OpenResult {
        Opened,
        NotOpened,  // the device could not be opened
        NotSetUp,   // it opened but refused the line settings; it has been closed again
    };
    Q_ENUM(OpenResult)
    static constexpr int kBaudRate = 9600;
    static constexpr int kReadMax = 150;

    explicit CSerialWnd(QObject* parent = nullptr);
    ~CSerialWnd() override;  // closes an open port

    bool IsOpen() const;
    // By port name ("ttyUSB0") or full device path ("/dev/pts/3"). A port that
    // is open is closed first.
    OpenResult Open(const std::string& port);
    // Sends what is still buffered as far as the port takes it without
    // waiting, then closes. Nothing happens when no port is open.
    void Close();

    // Hands the bytes to the port at once, without waiting for them to leave.
    void Write(const std::uint8_t* data, int n);
    // Three single 0xFF writes, then the frame in one write.
    void WriteFrame(const std::uint8_t* frame, int n);
    // What has arrived, at most max bytes; 0 when nothing has. Never waits.
    int Read(std::uint8_t* buffer, int max = kReadMax);
    int BytesAvailable() const;

    Error LastError() const;

signals:
    // Bytes have arrived: Read them.
    void received();
    // The port reported an error (never Error::None).
    void errorOccurred(CSerialWnd::Error error);

private:
    std::unique_ptr<QSerialPort> m_port;
};
