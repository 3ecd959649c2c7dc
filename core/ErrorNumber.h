#pragma once

namespace core {

// The error numbers the file procedures trap and word their messages by.
enum class ErrorNumber : int {
    None = 0,
    Overflow = 6,
    OutOfMemory = 7,         // a file far too large to be one of ours
    SubscriptOutOfRange = 9, // a count or index past the bounds of an array
    TypeMismatch = 13,
    BadFileNameOrNumber = 52,
    FileNotFound = 53,
    InputPastEndOfFile = 62,
    DeviceUnavailable = 68,
    PathFileAccessError = 75,
    PathNotFound = 76,
};

constexpr int number(ErrorNumber e) {
    return static_cast<int>(e);
}

} // namespace core
