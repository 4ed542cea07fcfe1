#pragma once
// What the transfer box watches on its form: whether a queued transfer
// batch still waits for its end-marked frame to go out.

class CTransferHost {
public:
    virtual ~CTransferHost() = default;

    virtual bool IsWaiting() const = 0;
};
