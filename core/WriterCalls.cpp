#include "WriterCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace core {
namespace {

WriterCalls*& callsInUse() {
    static WriterCalls real;
    static WriterCalls* inUse = &real;
    return inUse;
}

} // namespace

int WriterCalls::open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t WriterCalls::write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int WriterCalls::fsync(int fd) {
    return ::fsync(fd);
}

int WriterCalls::close(int fd) {
    return ::close(fd);
}

int WriterCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

WriterCalls& writerCalls() {
    return *callsInUse();
}

ScopedWriterCalls::ScopedWriterCalls(WriterCalls& calls) : m_previous(callsInUse()) {
    callsInUse() = &calls;
}

ScopedWriterCalls::~ScopedWriterCalls() {
    callsInUse() = m_previous;
}

} // namespace core
