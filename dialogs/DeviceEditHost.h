#pragma once
// What the copy, channel-name and interface dialogs change on their form and
// send: a channel copied onto another, a channel's new name shown, a system
// setting sent.

class CDeviceEditHost {
public:
    virtual ~CDeviceEditHost() = default;

    virtual void CopyChannel(int source, int target, bool output) = 0;
    virtual void UpdateInputName(int input) = 0;
    virtual void UpdateOutputName(int output) = 0;
    // Codes 0, 1, 16, 17, 18, 20 and 22: one system frame from the image.
    virtual void SendSystemSetting(int code) = 0;
};
