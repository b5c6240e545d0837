#include "util/CharacterTable.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

#include "util/Conversions.h"

namespace quor::util {
namespace {

struct Range {
    char16_t first;
    char16_t last;
};

constexpr Range MEMBERS[] = {
    {0x0009, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A1, 0x00AC}, {0x00AE, 0x0107}, {0x010A, 0x011B},
    {0x011E, 0x0123}, {0x0126, 0x0131}, {0x0134, 0x015B}, {0x015E, 0x016B}, {0x016E, 0x017E}, {0x018F, 0x018F},
    {0x01A0, 0x01A1}, {0x01AF, 0x01B0}, {0x01B7, 0x01B7}, {0x01CD, 0x01D4}, {0x01DE, 0x01DF}, {0x01E4, 0x01F0},
    {0x01F4, 0x01F5}, {0x01FA, 0x01FF}, {0x0218, 0x021B}, {0x021E, 0x021F}, {0x022A, 0x022B}, {0x022E, 0x0233},
    {0x0259, 0x0259}, {0x0292, 0x0292}, {0x1E02, 0x1E03}, {0x1E0A, 0x1E0B}, {0x1E10, 0x1E11}, {0x1E1E, 0x1E21},
    {0x1E24, 0x1E27}, {0x1E30, 0x1E31}, {0x1E40, 0x1E41}, {0x1E44, 0x1E45}, {0x1E56, 0x1E57}, {0x1E60, 0x1E63},
    {0x1E6A, 0x1E6B}, {0x1E80, 0x1E85}, {0x1E8C, 0x1E93}, {0x1E9E, 0x1E9E}, {0x1EA0, 0x1EA7}, {0x1EAA, 0x1EAC},
    {0x1EAE, 0x1EC1}, {0x1EC4, 0x1ED3}, {0x1ED6, 0x1EDD}, {0x1EE4, 0x1EF9}, {0x20AC, 0x20AC},
};

/// Members that are not listed here are letters that come in pairs.
constexpr struct {
    std::u16string_view characters;
    CharClass charClass;
    CharSubClass subClass;
} LISTED_CLASSES[] = {
    {u"\t\n\r", CharClass::CONTROL, CharSubClass::CONTROL},
    {u" ", CharClass::SEPARATOR, CharSubClass::SPACE},
    {u"0123456789", CharClass::NUMBER, CharSubClass::DECIMAL_DIGIT},
    {u"²³¹¼½¾", CharClass::NUMBER, CharSubClass::OTHER},
    {u"!\"#%&'*,./:;?@\\¡·¿", CharClass::PUNCTUATION, CharSubClass::OTHER},
    {u"«", CharClass::PUNCTUATION, CharSubClass::OPENING_QUOTE},
    {u"»", CharClass::PUNCTUATION, CharSubClass::CLOSING_QUOTE},
    {u"([{", CharClass::PUNCTUATION, CharSubClass::OPENING_BRACKET},
    {u")]}", CharClass::PUNCTUATION, CharSubClass::CLOSING_BRACKET},
    {u"-", CharClass::PUNCTUATION, CharSubClass::DASH},
    {u"_", CharClass::PUNCTUATION, CharSubClass::CONNECTOR},
    {u"¦§©®°¶", CharClass::SYMBOL, CharSubClass::OTHER},
    {u"^`¨¯´¸", CharClass::SYMBOL, CharSubClass::MODIFIER},
    {u"+<=>|~¬±×÷", CharClass::SYMBOL, CharSubClass::MATHEMATICAL},
    {u"$¢£¤¥€", CharClass::SYMBOL, CharSubClass::CURRENCY},
    {u"İẞ", CharClass::LETTER, CharSubClass::UPPER_CASE},
    {u"ªµºßıĸŉǰ", CharClass::LETTER, CharSubClass::LOWER_CASE},
};

/// Every `step`-th code point of `upper` is an upper-case letter whose lower-case form lies `distance` further on.
constexpr struct {
    Range upper;
    int step;
    int distance;
} CASE_PAIRS[] = {
    {{u'A', u'Z'}, 1, u'a' - u'A'}, {{u'À', u'Ö'}, 1, u'à' - u'À'}, {{u'Ø', u'Þ'}, 1, u'ø' - u'Ø'},
    {{u'Ÿ', u'Ÿ'}, 1, u'ÿ' - u'Ÿ'}, {{u'Ə', u'Ə'}, 1, u'ə' - u'Ə'}, {{u'Ʒ', u'Ʒ'}, 1, u'ʒ' - u'Ʒ'},
    {{0x0100, 0x012E}, 2, 1},       {{0x0134, 0x0136}, 2, 1},       {{0x0139, 0x0147}, 2, 1},
    {{0x014A, 0x0176}, 2, 1},       {{0x0179, 0x017D}, 2, 1},       {{0x01A0, 0x01A0}, 2, 1},
    {{0x01AF, 0x01AF}, 2, 1},       {{0x01CD, 0x01D3}, 2, 1},       {{0x01DE, 0x01EE}, 2, 1},
    {{0x01F4, 0x01F4}, 2, 1},       {{0x01FA, 0x0232}, 2, 1},       {{0x1E02, 0x1E92}, 2, 1},
    {{0x1EA0, 0x1EF8}, 2, 1},
};

/// ISO-8859-15 is the first 256 code points, with these characters in the place of those.
constexpr std::u16string_view LATIN9_ADDED = u"€ŠšŽžŒœŸ";
constexpr std::u16string_view LATIN9_DROPPED = u"¤¦¨´¸¼½¾";
constexpr char16_t LATIN9_END = 0x100;
/// The basic set is the rest of ISO-8859-15.
constexpr std::u16string_view NOT_BASIC = u"\t\n\r©¶·";

constexpr std::size_t INDEXED_ROWS = 0x200;
using Table = std::array<CharInfo, CHARACTER_TABLE_ROWS>;

/// The last row, which is empty, for a character without one.
constexpr std::size_t rowOf(const Table& table, char16_t codePoint) {
    if (codePoint < INDEXED_ROWS) {
        return codePoint;
    }
    const auto row = std::partition_point(table.begin() + INDEXED_ROWS, table.end(),
                                          [codePoint](const CharInfo& info) { return info.codePoint < codePoint; });
    return row->codePoint == codePoint ? static_cast<std::size_t>(row - table.begin()) : table.size() - 1;
}

constexpr std::uint16_t latin9Of(char16_t codePoint) {
    if (const std::size_t added = LATIN9_ADDED.find(codePoint); added != NO_POSITION) {
        return LATIN9_DROPPED[added];
    }
    return codePoint < LATIN9_END && LATIN9_DROPPED.find(codePoint) == NO_POSITION ? codePoint : 0;
}

constexpr void addMembers(Table& table) {
    std::size_t nextRow = INDEXED_ROWS;
    for (const Range& range : MEMBERS) {
        for (char16_t codePoint = range.first; codePoint <= range.last; ++codePoint) {
            CharInfo& row = table[codePoint < INDEXED_ROWS ? codePoint : nextRow++];
            row.codePoint = codePoint;
            row.latin9 = latin9Of(codePoint);
            row.inBasicSet = row.latin9 != 0 && NOT_BASIC.find(codePoint) == NO_POSITION ? 1 : 0;
        }
    }
}

constexpr void setLetter(CharInfo& row, CharSubClass letterCase, const CharInfo& other) {
    if (row.codePoint != NO_CHARACTER) {
        row.charClass = CharClass::LETTER;
        row.subClass = letterCase;
        row.caseCounterpart = other.codePoint != NO_CHARACTER ? other.codePoint : u'\0';
    }
}

constexpr Table makeTable() {
    Table table{};
    addMembers(table);
    for (const auto& listed : LISTED_CLASSES) {
        for (const char16_t codePoint : listed.characters) {
            CharInfo& row = table[rowOf(table, codePoint)];
            row.charClass = listed.charClass;
            row.subClass = listed.subClass;
        }
    }
    for (const auto& pairs : CASE_PAIRS) {
        for (int codePoint = pairs.upper.first; codePoint <= pairs.upper.last; codePoint += pairs.step) {
            CharInfo& upper = table[rowOf(table, static_cast<char16_t>(codePoint))];
            CharInfo& lower = table[rowOf(table, static_cast<char16_t>(codePoint + pairs.distance))];
            setLetter(upper, CharSubClass::UPPER_CASE, lower);
            setLetter(lower, CharSubClass::LOWER_CASE, upper);
        }
    }
    // The one mapping that has no way back.
    table[rowOf(table, u'ẞ')].caseCounterpart = u'ß';
    return table;
}

}  // namespace

constinit const Table characterTable = makeTable();

const CharInfo& charInfo(char16_t codePoint) {
    return characterTable[rowOf(characterTable, codePoint)];
}

void dumpCharacterIndex() {
    constexpr int VALUES_PER_LINE = 16;
    const char16_t last = std::prev(std::end(MEMBERS))->last;
    std::string dump;
    for (char16_t codePoint = 0; codePoint <= last; ++codePoint) {
        const std::size_t row = rowOf(characterTable, codePoint);
        const auto value = static_cast<std::uint16_t>(characterTable[row].codePoint == codePoint ? row : NO_CHARACTER);
        dump += "0x" + toHex(value, false) + ((codePoint + 1) % VALUES_PER_LINE == 0 ? ", \n" : ", ");
    }
    std::cout << dump << std::flush;
}

}  // namespace quor::util
