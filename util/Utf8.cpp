#include "util/Utf8.h"

#include <algorithm>
#include <ostream>

namespace quor::util {
namespace {

constexpr unsigned CONTINUATION = 0x80;
constexpr unsigned CONTINUATION_PAYLOAD = 0x3F;
constexpr unsigned BITS_PER_CONTINUATION = 6;
/// The marks of a start byte, by the number of continuation bytes that follow it.
constexpr unsigned START_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};

bool isContinuation(unsigned char byte) {
    return (byte & ~CONTINUATION_PAYLOAD) == CONTINUATION;
}

/// The length of the form that the byte starts; 0 when it starts none.
std::size_t formLength(unsigned char byte) {
    if (byte < CONTINUATION) {
        return 1;
    }
    if (byte < START_MARKS[1] || byte >= START_MARKS[3]) {
        return 0;
    }
    return byte < START_MARKS[2] ? 2 : 3;
}

}  // namespace

char16_t decodeUtf8(std::int64_t& cursor, std::string_view text) {
    if (cursor < 0 || cursor >= std::ssize(text)) {
        cursor = CURSOR_AT_END;
        return NO_CHARACTER;
    }
    std::string_view rest = text.substr(static_cast<std::size_t>(cursor));
    const char16_t codePoint = takeChar(rest);
    cursor = std::ssize(text) - std::ssize(rest);
    return codePoint;
}

char16_t takeChar(std::string_view& text) {
    if (text.empty()) {
        return NO_CHARACTER;
    }
    const auto start = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const std::size_t length = formLength(start);
    if (length == 0 || length - 1 > text.size()) {
        return NO_CHARACTER;
    }
    unsigned codePoint = start - START_MARKS[length - 1];
    for (const unsigned char byte : text.substr(0, length - 1)) {
        if (!isContinuation(byte)) {
            return NO_CHARACTER;
        }
        codePoint = codePoint << BITS_PER_CONTINUATION | (byte & CONTINUATION_PAYLOAD);
    }
    text.remove_prefix(length - 1);
    return static_cast<char16_t>(codePoint);
}

void appendUtf8(std::string& out, char32_t codePoint) {
    const unsigned following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint <= 0xFFFF ? 2 : 3;
    unsigned shift = following * BITS_PER_CONTINUATION;
    out += static_cast<char>(START_MARKS[following] | codePoint >> shift);
    while (shift > 0) {
        shift -= BITS_PER_CONTINUATION;
        out += static_cast<char>(CONTINUATION | (codePoint >> shift & CONTINUATION_PAYLOAD));
    }
}

std::ostream& writeUtf8(std::ostream& out, char16_t codePoint) {
    std::string bytes;
    appendUtf8(bytes, codePoint);
    return out.write(bytes.data(), std::ssize(bytes));
}

std::size_t nextCharOffset(std::size_t offset, std::string_view text) {
    return offset < text.size() ? offset + std::max<std::size_t>(formLength(text[offset]), 1) : NO_POSITION;
}

std::size_t previousCharOffset(std::size_t offset, std::string_view text) {
    offset = std::min(offset, text.size());
    if (offset == 0) {
        return NO_POSITION;
    }
    if (formLength(text[offset - 1]) != 1) {
        for (const std::size_t length : {2U, 3U}) {
            if (offset >= length && formLength(text[offset - length]) == length) {
                return offset - length;
            }
        }
    }
    return offset - 1;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::string_view rest = text; !rest.empty(); ++count) {
        if (takeChar(rest) == NO_CHARACTER) {
            return text.size();
        }
    }
    return count;
}

std::size_t countChars(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        takeChar(text);
    }
    return count;
}

bool isWellFormedUtf8(std::string_view text, std::size_t* position) {
    std::size_t last = NO_POSITION;
    std::size_t missing = 0;
    bool sound = true;
    for (std::size_t i = 0; sound && i < text.size(); ++i) {
        last = i;
        if (missing == 0) {
            missing = formLength(text[i]);
            sound = missing > 0;
        } else {
            sound = isContinuation(text[i]);
        }
        missing -= sound ? 1 : 0;
    }
    if (position != nullptr) {
        *position = last;
    }
    return sound && missing == 0;
}

}  // namespace quor::util
