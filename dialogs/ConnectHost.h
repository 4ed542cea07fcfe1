#pragma once
// What the connect dialog asks of its form while it searches IDs on the
// form's link: the form as the owner of the port it opens, and closing the
// connection when the last probe has gone unanswered.

class CLinkOwner;

class CConnectHost {
public:
    virtual ~CConnectHost() = default;

    virtual CLinkOwner* GetLinkOwner() = 0;
    virtual bool CloseConnection() = 0;
};
