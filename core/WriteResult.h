#pragma once

#include <QString>
#include <optional>

namespace core {

// Why a file was not written. An old file is then still whole on disk; a new one is not made.
struct WriteError {
    enum class Kind { Unencodable, Io };
    Kind kind = Kind::Io;
    QString file;
    QString text;     // Unencodable: the text that holds the character
    int position = 0; // Unencodable: character position in that text, from 1
    char32_t character = 0;
    QString systemMessage;    // Io: what the system said
    bool fileWasThere = true; // there is an old file that stays as it was
    // Io: the file holds the new content, but the directory could not be synced, so the change
    // may not outlast a crash; there is no old file left to speak of.
    bool replacedUnsynced = false;

    // The message shown to the user, naming the file and the text.
    QString message() const;
};

// The outcome of a save: written, refused by a guard (the guard has said why), or failed.
class WriteResult {
public:
    static WriteResult written() { return WriteResult(Status::Written); }
    static WriteResult refused() { return WriteResult(Status::Refused); }
    static WriteResult failed(WriteError e) {
        WriteResult r(Status::Failed);
        r.m_error = std::move(e);
        return r;
    }

    bool isWritten() const { return m_status == Status::Written; }
    bool isRefused() const { return m_status == Status::Refused; }
    bool isFailed() const { return m_status == Status::Failed; }
    const std::optional<WriteError>& error() const { return m_error; }

private:
    enum class Status { Written, Refused, Failed };
    explicit WriteResult(Status s) : m_status(s) {}
    Status m_status;
    std::optional<WriteError> m_error;
};

} // namespace core
