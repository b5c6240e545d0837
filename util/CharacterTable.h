#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "util/Utf8.h"

namespace quor::util {

// The Latin characters that the library knows, with their classes and case counterparts. The table is constant, so any
// thread may read it.

enum class CharClass : std::int32_t {
    CONTROL = 0,
    NUMBER = 2,
    PUNCTUATION = 4,
    LETTER = 5,
    SYMBOL = 8,
    SEPARATOR = 14,
    UNKNOWN = 20,
};

enum class CharSubClass : std::int32_t {
    OTHER = 0,
    CONTROL = 1,
    DECIMAL_DIGIT = 3,
    UPPER_CASE = 6,
    LOWER_CASE = 7,
    MODIFIER = 9,
    MATHEMATICAL = 10,
    OPENING_QUOTE = 11,
    CLOSING_QUOTE = 12,
    CURRENCY = 13,
    SPACE = 15,
    OPENING_BRACKET = 16,
    CLOSING_BRACKET = 17,
    DASH = 18,
    CONNECTOR = 19,
    UNKNOWN = 20,
};

/// One row of the table. The default values are those of an empty row.
struct CharInfo {
    char16_t codePoint = NO_CHARACTER;
    CharClass charClass = CharClass::UNKNOWN;
    CharSubClass subClass = CharSubClass::UNKNOWN;
    /// The code in ISO-8859-15, or 0.
    std::uint16_t latin9 = 0;
    /// 1 for a member of the basic character set, else 0.
    std::uint16_t inBasicSet = 0;
    /// The character in the other case, or 0.
    char16_t caseCounterpart = 0;
};

/// Not in the table, but needed for the one letter whose upper-case form has no code point of its own.
inline constexpr char16_t COMBINING_CARON = 0x030C;

inline constexpr std::size_t CHARACTER_TABLE_ROWS = 650;

/// Row n describes U+n below U+0200. The higher characters follow in ascending order, then one empty row.
extern const std::array<CharInfo, CHARACTER_TABLE_ROWS> characterTable;

/// The row of a character; an empty row when it is not in the table.
const CharInfo& charInfo(char16_t codePoint);

/// A diagnostic: writes the row number of every code point up to the last one of the table to standard output,
/// 0xffff for those without a row.
void dumpCharacterIndex();

constexpr bool isDigit(char16_t codePoint) {
    return codePoint >= u'0' && codePoint <= u'9';
}

constexpr bool isAsciiLetter(char16_t codePoint) {
    return (codePoint >= u'A' && codePoint <= u'Z') || (codePoint >= u'a' && codePoint <= u'z');
}

constexpr bool isAsciiLetterOrDigit(char16_t codePoint) {
    return isAsciiLetter(codePoint) || isDigit(codePoint);
}

}  // namespace quor::util
