#pragma once

#include <sys/types.h>

namespace core {

// The system calls the checked writer makes to put a file in place. The program uses the real
// ones; a test puts its own in place (ScopedWriterCalls) to make any of them fail, part way or
// with EINTR, where a real disk would need a fault to be staged.
class WriterCalls {
public:
    virtual ~WriterCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
};

// The calls in use: the real ones unless a test has put others in place.
WriterCalls& writerCalls();

// Puts the given calls in use while it lives (tests); one at a time.
class ScopedWriterCalls {
public:
    explicit ScopedWriterCalls(WriterCalls& calls);
    ~ScopedWriterCalls();
    ScopedWriterCalls(const ScopedWriterCalls&) = delete;
    ScopedWriterCalls& operator=(const ScopedWriterCalls&) = delete;

private:
    WriterCalls* m_previous;
};

} // namespace core
