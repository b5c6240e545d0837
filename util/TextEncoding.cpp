#include "util/TextEncoding.h"

#include <cstdint>
#include <stdexcept>

#include "util/Conversions.h"
#include "util/LeadingInteger.h"

namespace quor::util {
namespace {

constexpr std::string_view ALWAYS_ESCAPED = "$&+,/:;=?@ #%";
constexpr std::size_t ESCAPE_DIGITS = 2;

// A scrambled byte is its two halves as the letters "a" to "p", the low one first.
constexpr unsigned SCRAMBLE_ZERO = 'a';
constexpr unsigned HALF_BITS = 4;
constexpr unsigned HALF_MASK = 0x0F;

bool needsEscape(std::uint8_t byte) {
    return byte < 0x20 || byte >= 0x80 || ALWAYS_ESCAPED.find(static_cast<char>(byte)) != std::string_view::npos;
}

unsigned unscrambleHalf(unsigned char letter) {
    return (letter - SCRAMBLE_ZERO) & HALF_MASK;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (const auto byte = static_cast<std::uint8_t>(c); needsEscape(byte)) {
            result += '%' + toHex(byte, true);
        } else {
            result += c;
        }
    }
    return result;
}

std::string percentDecode(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        std::string_view digits = text.substr(i + 1, ESCAPE_DIGITS);
        const auto value = takeLeadingInteger(digits, HEXADECIMAL);
        if (!value) {
            throw std::invalid_argument("invalid stoi argument");
        }
        result += static_cast<char>(*value);
        i += ESCAPE_DIGITS;
    }
    return result;
}

std::string scrambleText(std::string_view text) {
    std::string result;
    for (const unsigned char byte : text) {
        result += static_cast<char>(SCRAMBLE_ZERO + (byte & HALF_MASK));
        result += static_cast<char>(SCRAMBLE_ZERO + (byte >> HALF_BITS));
    }
    return result;
}

std::string unscrambleText(std::string_view text) {
    std::string result;
    if (text.size() % 2 == 0) {
        for (std::size_t i = 0; i < text.size(); i += 2) {
            result += static_cast<char>(unscrambleHalf(text[i]) | unscrambleHalf(text[i + 1]) << HALF_BITS);
        }
    }
    return result;
}

}  // namespace quor::util
