/*
 * Converts between UTF-16 and the code page of file names by way of iconv. Both directions share
 * one loop: convert as much as possible, replace the unit that stopped iconv, and go on behind it.
 * Each call opens its own converter, so threads share only the pointer to the current code page.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <memory>

#include "platform/SystemCall.h"

namespace quor::platform {
namespace {

// With the byte order named, iconv neither writes a byte order mark nor takes one away.
constexpr const char* UTF16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr char16_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr char DEFAULT_CHARACTER = '_';

constinit std::atomic<const CodePage*> currentCodePage{&UTF8_CODE_PAGE};

using Converter = std::unique_ptr<void, int (*)(iconv_t)>;

Converter openConverter(SystemCall call, const char* to, const char* from) {
    if (!isFaulty(call)) {
        // iconv_open reports failure as -1 and not as null.
        if (iconv_t converter = iconv_open(to, from); reinterpret_cast<std::intptr_t>(converter) != -1) {
            return {converter, iconv_close};
        }
    }
    throwSystemError(errno);
}

/// Converts from the front of `input` up to the first unit that cannot be converted; `input` keeps the rest.
template <typename From, typename To>
void convertFront(const Converter& converter, std::basic_string_view<From>& input, std::basic_string<To>& output) {
    for (bool bufferFull = true; bufferFull;) {
        std::array<To, 256> buffer;
        // iconv does not write to its input, whatever its signature says.
        char* in = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
        char* out = reinterpret_cast<char*>(buffer.data());
        std::size_t inBytes = input.size() * sizeof(From);
        std::size_t outBytes = sizeof buffer;
        // Only a full buffer calls for another round. An invalid or incomplete sequence also ends
        // in an error, but leaves the loop with `input` at the offending unit.
        bufferFull = iconv(converter.get(), &in, &inBytes, &out, &outBytes) == SIZE_MAX && errno == E2BIG;
        // iconv has lowered `inBytes` to what it did not read; the difference has been converted.
        input.remove_prefix(input.size() - inBytes / sizeof(From));
        output.append(buffer.data(), buffer.size() - outBytes / sizeof(To));
    }
}

bool startsWithSurrogatePair(std::u16string_view text) {
    constexpr unsigned SURROGATE_MASK = 0xFC00;
    // The upper six bits tell the halves apart: 0xD83D masked gives 0xD800, a first half.
    return text.size() > 1 && (text[0] & SURROGATE_MASK) == 0xD800 && (text[1] & SURROGATE_MASK) == 0xDC00;
}

}  // namespace

CodePage fileApiCodePage() {
    return *currentCodePage.load();
}

std::u16string toUtf16(std::string_view text, const CodePage& codePage) {
    const Converter converter = openConverter(SystemCall::TO_UTF16, UTF16, codePage.name);
    std::u16string result;
    // The UTF-8 bytes "a", 0xFF, "b" give "a", U+FFFD, "b": the first run stops at 0xFF, which is
    // replaced, and the second takes the rest.
    for (convertFront(converter, text, result); !text.empty(); convertFront(converter, text, result)) {
        result += REPLACEMENT_CHARACTER;
        text.remove_prefix(1);
    }
    return result;
}

EncodedText fromUtf16(std::u16string_view text, const CodePage& codePage) {
    const Converter converter = openConverter(SystemCall::FROM_UTF16, codePage.name, UTF16);
    EncodedText result;
    for (convertFront(converter, text, result.text); !text.empty(); convertFront(converter, text, result.text)) {
        result.text += DEFAULT_CHARACTER;
        result.replaced = true;
        // A surrogate pair is one character and becomes a single "_"; an unpaired half is skipped
        // alone.
        text.remove_prefix(startsWithSurrogatePair(text) ? 2 : 1);
    }
    return result;
}

// Publishes the address of its own copy, so the argument may be a temporary; the name it points to
// must still outlive the pin. The copy has to be initialised before the exchange, which the order
// of the members ensures.
PinnedCodePage::PinnedCodePage(const CodePage& codePage)
    : codePage_(codePage), previous_(currentCodePage.exchange(&codePage_)) {}

PinnedCodePage::~PinnedCodePage() {
    currentCodePage = previous_;
}

}  // namespace quor::platform
