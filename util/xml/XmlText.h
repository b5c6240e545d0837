#pragma once

#include <cstddef>
#include <string>

namespace quor::util::xml {

// Turns raw slices of a document into texts. The functions keep no state.

/// Resolves character references and the five predefined entities, the latter in any case.
/// Any other "&" makes the whole result empty: "Fish & Chips" reads as "".
/// Throws `XmlResultSet::ParseException` for a character reference without digits, to a surrogate or above U+10FFFF.
std::string decodeXmlText(const char* data, std::size_t length);

/// Removes all comments; an unterminated one reaches to the end.
void stripXmlComments(std::string& text);

}  // namespace quor::util::xml
