#pragma once
// The system's message boxes. Every layer shows its fixed texts through
// ShowMessage; the application installs a handler that opens a QMessageBox,
// tests install a CMessageRecorder. With no handler the text goes to stderr.

#include <functional>
#include <string>
#include <vector>

enum class MessageIcon { None, Information, Warning, Error };

using MessageHandler = std::function<void(const std::string& text, MessageIcon icon)>;

// Shows an OK-only message box with the exact text (UTF-8).
void ShowMessage(const std::string& text, MessageIcon icon = MessageIcon::None);

// Installs a handler and returns the one it replaces.
MessageHandler SetMessageHandler(MessageHandler handler);

// Records every message while it lives, instead of showing it.
class CMessageRecorder {
public:
    CMessageRecorder();
    ~CMessageRecorder();
    CMessageRecorder(const CMessageRecorder&) = delete;
    CMessageRecorder& operator=(const CMessageRecorder&) = delete;

    struct Entry {
        std::string text;
        MessageIcon icon;
    };
    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<std::string> Texts() const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    MessageHandler m_previous;
};
