/*
 * Runs EnumerateSerialPorts with paths handed over in an environment variable, so the checks don't
 * depend on which serial ports the machine has. Each test holds a scoped object that sets the
 * variable before the call and removes it at the end, then looks up device paths in the filled
 * vector.
 */
#include "link/EnumerateSerialPorts.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <cstdlib>

namespace {

// The environment belongs to the whole process, so the destructor keeps one test's paths from
// reaching the next. Use a named local: a temporary would be gone before the enumeration runs.
class ExtraPorts {
public:
    explicit ExtraPorts(const char* value) { setenv(kExtraPortsVariable, value, 1); }
    ~ExtraPorts() { unsetenv(kExtraPortsVariable); }
};

// The result points into the vector and goes stale when that vector is filled again.
const SerialPortInfo* Find(const std::vector<SerialPortInfo>& ports, const std::string& path)
{
    for (const auto& p : ports)
        if (p.strDevicePath == path)
            return &p;
    return nullptr;
}

TEST(EnumerateSerialPortsTest, ExtraPortsAreListedByTheirPath)
{
    ExtraPorts extra("/dev/pts/77::/tmp/tonvel-bridge");
    std::vector<SerialPortInfo> ports{SerialPortInfo{}};  // emptied first
    const int n = EnumerateSerialPorts(ports, false);
    EXPECT_EQ(n, static_cast<int>(ports.size()));
    // At least two, not exactly two, because the machine's own ports may be listed as well.
    ASSERT_GE(n, 2);
    const SerialPortInfo& bridge = ports.back();
    EXPECT_EQ(bridge.strDevicePath, "/tmp/tonvel-bridge");
    EXPECT_EQ(bridge.strPortName, "tonvel-bridge");
    EXPECT_EQ(bridge.strDisplayName, "/tmp/tonvel-bridge");
    EXPECT_EQ(bridge.strDescription, "/tmp/tonvel-bridge");
    EXPECT_FALSE(bridge.bUsbDevice);
    ASSERT_NE(Find(ports, "/dev/pts/77"), nullptr);
    EXPECT_EQ(Find(ports, "/dev/pts/77")->strDisplayName, "/dev/pts/77");
}

TEST(EnumerateSerialPortsTest, RepeatedExtraPortIsListedOnce)
{
    ExtraPorts extra("/dev/pts/77:/dev/pts/77");
    std::vector<SerialPortInfo> ports;
    EnumerateSerialPorts(ports, false);
    EXPECT_EQ(std::count_if(ports.begin(), ports.end(), [](const auto& p) { return p.strDevicePath == "/dev/pts/77"; }),
              1);
}

TEST(EnumerateSerialPortsTest, BusyTestDropsPortsThatDoNotOpen)
{
    ExtraPorts extra("/nonexistent/tonvel-port");
    std::vector<SerialPortInfo> ports;
    EnumerateSerialPorts(ports, false);
    EXPECT_NE(Find(ports, "/nonexistent/tonvel-port"), nullptr);
    EnumerateSerialPorts(ports, true);
    EXPECT_EQ(Find(ports, "/nonexistent/tonvel-port"), nullptr);
}

}  // namespace
