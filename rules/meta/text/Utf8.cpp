#include "rules/meta/text/Utf8.h"

namespace sorvikrules_51_0 {

namespace {

constexpr unsigned CONTINUATION = 0x80;
constexpr unsigned CONTINUATION_PAYLOAD = 0x3F;
constexpr unsigned BITS_PER_CONTINUATION = 6;
/// The marks of a lead byte, by the number of continuation bytes that follow it.
constexpr unsigned LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};

}  // namespace

char32_t utf8NaechstesZeichen(std::string_view text, std::size_t& position) {
    if (position >= text.size()) {
        return UTF8_MARKER;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < CONTINUATION) {
        ++position;
        return lead;
    }
    const std::size_t following = lead >= LEAD_MARKS[3] ? 3 : lead >= LEAD_MARKS[2] ? 2 : 1;
    if (lead < LEAD_MARKS[1] || position + following >= text.size()) {
        return UTF8_MARKER;
    }
    char32_t codePoint = lead & (CONTINUATION_PAYLOAD >> following);
    for (std::size_t i = 1; i <= following; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if ((byte & ~CONTINUATION_PAYLOAD) != CONTINUATION) {
            return UTF8_MARKER;
        }
        codePoint = codePoint << BITS_PER_CONTINUATION | (byte & CONTINUATION_PAYLOAD);
    }
    position += following + 1;
    return codePoint;
}

std::size_t utf8Laenge(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) {
        if (utf8NaechstesZeichen(text, position) == UTF8_MARKER) {
            return text.size();
        }
    }
    return count;
}

std::string utf8Teilstring(std::string_view text, std::size_t start, std::size_t count) {
    std::string result;
    std::size_t position = 0;
    for (std::size_t i = 0; position < text.size() && (i < start || i - start < count); ++i) {
        const std::size_t before = position;
        const char32_t codePoint = utf8NaechstesZeichen(text, position);
        if (position == before) {
            ++position;
        }
        if (i >= start) {
            utf8Schreibe(result, codePoint);
        }
    }
    return result;
}

void utf8Schreibe(std::string& out, char32_t codePoint) {
    unsigned following = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint <= 0xFFFF ? 2 : 3;
    out += static_cast<char>(LEAD_MARKS[following] | codePoint >> (following * BITS_PER_CONTINUATION));
    while (following-- > 0) {
        out +=
            static_cast<char>(CONTINUATION | (codePoint >> (following * BITS_PER_CONTINUATION) & CONTINUATION_PAYLOAD));
    }
}

}  // namespace sorvikrules_51_0
