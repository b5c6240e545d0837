/*
 * Re-encodes a text one character at a time, going from the special cases to the plain ranges and
 * then to the table of special codes. What none of them accepts is replaced and reported to the
 * caller, whose set is added to and not cleared.
 */
#include "host/print/WinAnsi.h"

#include <boost/locale/utf.hpp>

namespace quor::host {
namespace {

constexpr char32_t MALFORMED = U'\uFFFD';
constexpr char32_t NO_BREAK_SPACE = U'\u00A0';
constexpr char32_t SOFT_HYPHEN = U'\u00AD';

/// The encoding differs from Latin-1 only in these 32 codes; a blank marks one that is not in use.
constexpr std::size_t FIRST_SPECIAL = 0x80;
// The index plus 0x80 gives the code: the ellipsis at index 5 becomes 0x85.
constexpr std::u32string_view SPECIALS = U"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";
static_assert(SPECIALS.size() == 32);

/// A malformed sequence takes only its first byte with it.
char32_t takeCharacter(std::string_view& text) {
    namespace utf = boost::locale::utf;
    const char* next = text.data();
    const utf::code_point character = utf::utf_traits<char>::decode(next, text.data() + text.size());
    const bool valid = character != utf::illegal && character != utf::incomplete;
    // After a fault the position of the decoder is ignored, so the bytes behind the bad one get
    // another chance to start a character.
    text.remove_prefix(valid ? static_cast<std::size_t>(next - text.data()) : 1);
    return valid ? character : MALFORMED;
}

}  // namespace

std::string toWinAnsi(std::string_view text, std::set<char32_t>& lacking) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t c = takeCharacter(text);
        // Of a CR LF pair only the LF counts; a lone CR becomes a line feed below.
        if (c == SOFT_HYPHEN || (c == U'\r' && text.starts_with('\n'))) {
            continue;
        }
        if (c == U'\r' || c == U'\n') {
            result += '\n';
        } else if (c == U'\t' || c == NO_BREAK_SPACE) {
            result += ' ';
        } else if ((c >= U' ' && c <= U'~') || (c >= U'¡' && c <= U'ÿ')) {
            result += static_cast<char>(c);
        } else if (const std::size_t special = SPECIALS.find(c); special != std::u32string_view::npos) {
            // The blanks in the table are never matched, since a real blank was taken by the
            // branch above.
            result += static_cast<char>(FIRST_SPECIAL + special);
        } else {
            result += '?';
            lacking.insert(c);
        }
    }
    return result;
}

}  // namespace quor::host
