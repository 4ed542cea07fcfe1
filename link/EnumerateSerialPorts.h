#pragma once
// Lists the serial ports of the machine for the connect dialog.
//
// Pseudo-terminals and network serial bridges are not listed by the system;
// the device paths named in the environment variable TONVEL_EXTRA_PORTS
// (colon-separated) are listed after the system's ports, which is how a
// virtual port is reached.

#include "link/SerialPortInfo.h"

#include <vector>

inline constexpr const char* kExtraPortsVariable = "TONVEL_EXTRA_PORTS";

// Empties ports, fills it and returns the number of ports. With ignoreBusy a
// port that cannot be opened for reading and writing is left out. Qt's port
// list reports no failure: a system that cannot be asked lists no ports of
// its own, and nothing is thrown.
int EnumerateSerialPorts(std::vector<SerialPortInfo>& ports, bool ignoreBusy);
