#include "util/FormatText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "platform/ClassicLocale.h"

namespace quor::util {

std::string formatText(std::size_t length, const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    const platform::ClassicLocale classic;
    std::va_list arguments;

    va_start(arguments, format);
    const int needed = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (needed <= 0) {
        return {};
    }

    std::string text(std::min(static_cast<std::size_t>(needed), length), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace quor::util
