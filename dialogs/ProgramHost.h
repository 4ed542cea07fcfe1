#pragma once
// What the program dialog asks of its form: whether it is connected, its
// table of program names, and the program transfers and program files it
// starts.

#include <string>

class CProgramHost {
public:
    virtual ~CProgramHost() = default;

    // Transfers to and from the device need the connection.
    virtual bool IsConnected() const = 0;

    // The form's table of program names (0 the live program, 1 to 30 the
    // stored ones): as last read from the processor, or as stored to it.
    virtual const std::string& GetProgramName(int program) const = 0;
    virtual void SetProgramName(int program, const std::string& name) = 0;

    // Program transfer and program files.
    virtual void SendProgramToDevice(int slot) = 0;
    virtual void ReadProgramFromDevice(int slot) = 0;
    virtual void ReadAllProgramsFromDevice() = 0;
    virtual void SendProgramsFromFile() = 0;
    virtual void LoadProgramFile() = 0;
    virtual void SaveProgramFile() = 0;
};
