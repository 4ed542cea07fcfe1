/*
 * Sends each message to the one installed handler, or to stderr when it is empty; recorders swap
 * themselves in and restore the previous handler, so nested ones must end in reverse order.
 */
#include "model/Message.h"

#include <cstdio>
#include <utility>

namespace {
MessageHandler& Handler()
{
    // Built on the first call, so a message shown during another file's static initialisation
    // still finds it.
    static MessageHandler handler;
    return handler;
}
}

void ShowMessage(const std::string& text, MessageIcon icon)
{
    if (Handler())
        Handler()(text, icon);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    return std::exchange(Handler(), std::move(handler));
}

CMessageRecorder::CMessageRecorder()
{
    m_previous = SetMessageHandler([this](const std::string& text, MessageIcon icon) {
        m_entries.push_back({text, icon});
    });
}

CMessageRecorder::~CMessageRecorder()
{
    SetMessageHandler(std::move(m_previous));
}

std::vector<std::string> CMessageRecorder::Texts() const
{
    std::vector<std::string> texts;
    for (const Entry& e : m_entries)
        texts.push_back(e.text);
    return texts;
}
