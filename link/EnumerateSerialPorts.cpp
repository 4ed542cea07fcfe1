/*
 * Builds the connect dialog's port list in passes over one vector. System ports go in first, then
 * paths from the environment variable that are not yet listed, then the optional busy check prunes
 * both kinds, and a last pass fills empty display names and descriptions. Text is converted to the
 * local 8-bit encoding on the way in, and CanOpen converts it back.
 */
#include "link/EnumerateSerialPorts.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QString>

#include <algorithm>

namespace {

std::string Local(const QString& s) { return s.toLocal8Bit().toStdString(); }

// Tests by really opening the port and closing it again, so a port held elsewhere, missing or
// without read and write permission counts as busy.
bool CanOpen(const std::string& devicePath)
{
    QSerialPort port;
    port.setPortName(QString::fromLocal8Bit(devicePath));
    if (!port.open(QIODevice::ReadWrite))
        return false;
    port.close();
    return true;
}

// "USB Serial Port (ttyUSB0)" gives "USB Serial Port"; a text with no such
// trailing part, or one that starts with it, stays whole.
std::string WithoutTrailingParenthesis(const std::string& text)
{
    // Finds the first " (", so "A (b) (c)" gives "A".
    const auto open = text.find(" (");
    if (open != std::string::npos && open > 0 && text.ends_with(')'))
        return text.substr(0, open);
    return text;
}

}  // namespace

int EnumerateSerialPorts(std::vector<SerialPortInfo>& ports, bool ignoreBusy)
{
    ports.clear();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        SerialPortInfo port;
        port.strDevicePath = Local(info.systemLocation());
        port.strPortName = Local(info.portName());
        port.bUsbDevice = info.hasVendorIdentifier();
        port.strDescription = Local(info.description());
        ports.push_back(std::move(port));
    }

    // The extra ports are opened by their full path, so that is their name.
    const QString extra = qEnvironmentVariable(kExtraPortsVariable);
    for (const QString& path : extra.split(u':', Qt::SkipEmptyParts)) {
        const std::string devicePath = Local(path);
        // The search covers extras already added, so a path repeated in the variable is listed
        // once. Paths are compared as exact text.
        const bool listed = std::any_of(ports.begin(), ports.end(),
                                        [&](const SerialPortInfo& p) { return p.strDevicePath == devicePath; });
        if (listed)
            continue;
        SerialPortInfo port;
        port.strDevicePath = devicePath;
        port.strPortName = Local(QFileInfo(path).fileName());
        port.strDisplayName = devicePath;
        ports.push_back(std::move(port));
    }

    if (ignoreBusy)
        std::erase_if(ports, [](const SerialPortInfo& p) { return !CanOpen(p.strDevicePath); });

    // The display name must be settled first, because an empty description is derived from it.
    for (SerialPortInfo& port : ports) {
        if (port.strDisplayName.empty())
            port.strDisplayName = port.strPortName;
        if (port.strDescription.empty())
            port.strDescription = WithoutTrailingParenthesis(port.strDisplayName);
    }
    return static_cast<int>(ports.size());
}
