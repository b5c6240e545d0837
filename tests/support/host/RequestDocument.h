#pragma once

#include <string>
#include <string_view>

namespace quor::test {

inline constexpr std::string_view GOOD_EMPFAENGER = R"(<Empfaenger id="L">CS</Empfaenger>)";

/// A Nutzdatenblock with this content in its header.
inline std::string nutzdatenblock(std::string_view header = GOOD_EMPFAENGER) {
    return "<Nutzdatenblock><NutzdatenHeader>" + std::string(header) + "</NutzdatenHeader></Nutzdatenblock>";
}

/// A request document of these blocks.
inline std::string requestDocument(std::string_view bloecke = nutzdatenblock()) {
    return "<Sorvik><DatenTeil>" + std::string(bloecke) + "</DatenTeil></Sorvik>";
}

}  // namespace quor::test
