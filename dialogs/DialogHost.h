#pragma once
// What a dialog may ask of the form that opened it, and no more: the form's
// dialog slots, whether it is connected, its program names, the transfers and
// system settings a dialog starts, and the channel names and input source a
// dialog changes. The model forms implement it; the opening form hands
// itself to the dialog before the dialog runs.

#include <string>

class CDialog;
class CLinkOwner;

class CDialogHost {
public:
    virtual ~CDialogHost() = default;

    // The form's table of modeless channel dialogs: the slot of each kind of
    // dialog for one channel. A channel dialog that has gone leaves its slot,
    // when the slot still holds it.
    virtual int InEQSlot(int input) const = 0;
    virtual int InDataSlot(int input) const = 0;
    virtual int OutEQSlot(int output) const = 0;
    virtual int OutDataSlot(int output) const = 0;
    virtual void ReleaseDialogSlot(int slot, const CDialog* dlg) = 0;

    // Connection: whether the form's link is open, the form as the owner of
    // a port the connect dialog opens, and closing the connection again.
    virtual bool IsConnected() const = 0;
    virtual CLinkOwner* GetLinkOwner() = 0;
    virtual bool CloseConnection() = 0;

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

    // What the device and channel dialogs change on the form and send.
    virtual void CopyChannel(int source, int target, bool output) = 0;
    virtual void SendSystemSetting(int code) = 0;
    virtual void UpdateInputName(int input) = 0;
    virtual void UpdateOutputName(int output) = 0;
    virtual void ApplyInputSource(int source, bool send) = 0;
};
