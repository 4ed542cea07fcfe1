#pragma once
// One serial port found by the port enumeration.

#include <string>

struct SerialPortInfo {
    std::string strDevicePath;   // full path of the device node ("/dev/ttyUSB0")
    std::string strPortName;     // system name of the port ("ttyUSB0")
    std::string strDisplayName;  // shown to the user and used to open the port
    bool bUsbDevice = false;     // the port sits on a USB adapter
    std::string strDescription;  // the device's description, else the display name without " (...)"
};
