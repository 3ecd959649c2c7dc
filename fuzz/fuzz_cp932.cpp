// The code page decoder: every byte string decodes, its text can always be written, and writing
// it and reading it again gives the same text.
#include "FuzzSupport.h"

#include "core/Cp932.h"

using namespace core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzing::bytesOf(data, size);
    const QString text = cp932::decode(bytes);
    const cp932::Encoded encoded = cp932::encode(text);
    fuzzing::require(!encoded.failure, "a decoded text can be encoded");
    fuzzing::require(cp932::decode(encoded.bytes) == text, "decode(encode(decode(b))) == decode(b)");
    int width = 0;
    for (QChar c : text)
        width += cp932::widthOf(c);
    fuzzing::require(width >= text.size() && width <= 2 * text.size(), "each character is 1 or 2 wide");
    return 0;
}
