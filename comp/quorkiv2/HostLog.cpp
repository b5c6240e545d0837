#include "comp/quorkiv2/HostLog.h"

#include <utility>

#include "quorapi/plugin/Factories.h"

namespace quor::kiv2 {
namespace {

constexpr unsigned char FIRST_MULTI_BYTE = 0x80;
/// 0xC0 and 0xC1 would start overlong forms of ASCII characters.
constexpr unsigned char FIRST_TWO_BYTE_START = 0xC2;
constexpr unsigned char FIRST_THREE_BYTE_START = 0xE0;
constexpr unsigned char FIRST_FOUR_BYTE_START = 0xF0;
/// 0xF5 and above would start forms beyond U+10FFFF.
constexpr unsigned char END_OF_STARTS = 0xF5;
constexpr unsigned char CONTINUATION_MASK = 0xC0;
constexpr unsigned char CONTINUATION = 0x80;
constexpr unsigned char CONTINUATION_PAYLOAD = 0x3F;
constexpr unsigned BITS_PER_CONTINUATION = 6;
/// The smallest code point that needs a form of this length; anything smaller is overlong.
constexpr char32_t SMALLEST_BY_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t LAST_SURROGATE = 0xDFFF;

/// The length and the code point of the well-formed UTF-8 form at the front of a text that is not empty; a length of
/// 0 when none starts there.
std::pair<std::size_t, char32_t> frontCharacter(std::string_view text) {
    const auto start = static_cast<unsigned char>(text.front());
    if (start < FIRST_MULTI_BYTE) {
        return {1, start};
    }
    const std::size_t length = start < FIRST_TWO_BYTE_START     ? 0
                               : start < FIRST_THREE_BYTE_START ? 2
                               : start < FIRST_FOUR_BYTE_START  ? 3
                               : start < END_OF_STARTS          ? 4
                                                                : 0;
    if (length == 0 || length > text.size()) {
        return {0, 0};
    }
    // The start byte keeps 7 - length bits of the code point.
    char32_t codePoint = start & (0x7FU >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & CONTINUATION_MASK) != CONTINUATION) {
            return {0, 0};
        }
        codePoint = codePoint << BITS_PER_CONTINUATION | (byte & CONTINUATION_PAYLOAD);
    }
    const bool sound = codePoint >= SMALLEST_BY_LENGTH[length] && codePoint <= LAST_CODE_POINT &&
                       (codePoint < FIRST_SURROGATE || codePoint > LAST_SURROGATE);
    return {sound ? length : 0, codePoint};
}

bool mayEndALine(char32_t codePoint) {
    constexpr char32_t FIRST_PRINTABLE = 0x20;
    constexpr char32_t DELETE = 0x7F;
    constexpr char32_t LAST_C1_CONTROL = 0x9F;
    constexpr char32_t LINE_SEPARATOR = 0x2028;
    constexpr char32_t PARAGRAPH_SEPARATOR = 0x2029;
    return codePoint < FIRST_PRINTABLE || (codePoint >= DELETE && codePoint <= LAST_C1_CONTROL) ||
           codePoint == LINE_SEPARATOR || codePoint == PARAGRAPH_SEPARATOR;
}

}  // namespace

iface::IHostLogger* getLogger() {
    static const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_ID_LOGGER);
    return iface::callFactory<iface::IHostLogger>(factory);
}

iface::ILogLevelQuery* getLogLevelQuery() {
    static const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_ID_LOGLEVEL);
    return iface::callFactory<iface::ILogLevelQuery>(factory);
}

bool isLogLevelEnabled(int level) {
    const iface::ILogLevelQuery* query = getLogLevelQuery();
    return query == nullptr || query->isLevelEnabled(level);
}

void writeLogLine(iface::IHostLogger* logger, int level, const std::string& line) noexcept {
    if (logger == nullptr) {
        return;
    }
    try {
        logger->log(level, line);
    } catch (...) {
        // A log that cannot be written must not fail the request, and there is nowhere else to report it.
    }
}

std::string asOneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    while (!text.empty()) {
        const auto [length, codePoint] = frontCharacter(text);
        if (length == 0) {
            // One blank for each byte that cannot be read, so that what follows is read afresh.
            line += ' ';
            text.remove_prefix(1);
            continue;
        }
        if (mayEndALine(codePoint)) {
            line += ' ';
        } else {
            line += text.substr(0, length);
        }
        text.remove_prefix(length);
    }
    return line;
}

}  // namespace quor::kiv2
