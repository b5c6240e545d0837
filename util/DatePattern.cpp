#include "util/DatePattern.h"

#include "util/Conversions.h"
#include "util/NumberText.h"
#include "util/StringReplace.h"

namespace quor::util {

std::string fillPattern(std::string_view pattern, std::initializer_list<Placeholder> placeholders) {
    std::string result(pattern);
    for (const Placeholder& placeholder : placeholders) {
        result = replaceAll(result, placeholder.name, placeholder.text);
    }
    return result;
}

std::string fieldText(int value, std::size_t digits) {
    return zeroPaddedNumberText(toString(value), digits);
}

}  // namespace quor::util
