/*
 * Decodes raw slices into text and removes comments from text. decodeXmlText copies the stretches
 * between references and sends each reference to appendCharacter or appendEntity; false from
 * either discards the whole text, while a number that names no permitted character throws.
 * stripXmlComments works separately, on a string that it shortens in place.
 */
#include "util/xml/XmlText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "util/Utf8.h"
#include "util/xml/XmlResultSet.h"

namespace quor::util::xml {

namespace {

constexpr std::uint32_t LAST_CODE_POINT = 0x10FFFF;
/// Halves of a UTF-16 pair, which stand for no character by themselves and have no UTF-8 form.
constexpr std::uint32_t FIRST_SURROGATE = 0xD800;
constexpr std::uint32_t LAST_SURROGATE = 0xDFFF;
constexpr std::pair<std::string_view, char> PREDEFINED_ENTITIES[] = {
    {"amp", '&'}, {"apos", '\''}, {"gt", '>'}, {"lt", '<'}, {"quot", '"'}};

/// `number` is what stands between "&#" and ";".
bool appendCharacter(std::string& text, std::string_view number) {
    // Only a small x marks hexadecimal. "X41" is read as decimal, stops at the X and returns
    // false.
    const bool hexadecimal = number.starts_with('x');
    number.remove_prefix(hexadecimal ? 1 : 0);
    const char* end = number.data() + number.size();
    std::uint32_t codePoint = 0;
    const auto read = std::from_chars(number.data(), end, codePoint, hexadecimal ? 16 : 10);
    // Foreign characters, as in "12a", stop the reading early. An empty number passes this test
    // and is caught by the throw below.
    if (read.ptr != end) {
        return false;
    }
    // from_chars leaves codePoint at 0 on overflow, which would pass the range test. 4294967296 is
    // therefore reported as 4294967295.
    if (read.ec == std::errc::result_out_of_range) {
        codePoint = std::numeric_limits<std::uint32_t>::max();
    }
    if (number.empty() || codePoint > LAST_CODE_POINT ||
        (codePoint >= FIRST_SURROGATE && codePoint <= LAST_SURROGATE)) {
        throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #" +
                                           std::to_string(codePoint) + " nicht zulaessig bei ");
    }
    appendUtf8(text, codePoint);
    return true;
}

bool appendEntity(std::string& text, std::string_view name) {
    // The capital is computed from the small letter: for 'm', 109 - 97 + 65 = 77, which is 'M'.
    // The table must therefore hold small letters.
    const auto sameLetter = [](char given, char lower) { return given == lower || given == lower - 'a' + 'A'; };
    for (const auto& [known, character] : PREDEFINED_ENTITIES) {
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(), sameLetter)) {
            text += character;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string decodeXmlText(const char* data, std::size_t length) {
    std::string_view rest(data, length);
    std::string text;
    // Resolved characters go to text and are not searched again: "&amp;lt;" appends "&", leaves
    // "lt;" as the rest and so gives "&lt;".
    for (auto start = rest.find('&'); start != std::string_view::npos; start = rest.find('&')) {
        text += rest.substr(0, start);
        const std::size_t end = rest.find(';', start);
        // Text decoded so far is dropped as well, so callers never see half a value.
        if (end == std::string_view::npos) {
            return {};
        }
        const std::string_view name = rest.substr(start + 1, end - start - 1);
        if (!(name.starts_with('#') ? appendCharacter(text, name.substr(1)) : appendEntity(text, name))) {
            return {};
        }
        rest.remove_prefix(end + 1);
    }
    text += rest;
    return text;
}

void stripXmlComments(std::string& text) {
    constexpr std::string_view OPENER = "<!--";
    constexpr std::string_view CLOSER = "-->";
    std::size_t kept = 0;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t comment = std::min(text.find(OPENER, from), text.size());
        // Kept text moves to the front; kept never passes from, but the ranges may overlap, hence
        // move. In "a<!--b-->c" the first round keeps "a" and goes on at 9, the second moves "c"
        // to 1, and the length becomes 2.
        std::char_traits<char>::move(text.data() + kept, text.data() + from, comment - from);
        kept += comment - from;
        // The dashes of the opener may close it too: "<!-->" is a whole comment.
        const std::size_t closer = text.find(CLOSER, comment + OPENER.size() - 2);
        // Without a closer, be it for lack of a comment or of its end, nothing is left to keep.
        from = closer == std::string::npos ? text.size() : closer + CLOSER.size();
    }
    text.resize(kept);
}

}  // namespace quor::util::xml
