#pragma once

#include <string>
#include <string_view>

namespace quor::util::xml {

/// The text of an element as a parser delivers it, from the raw content of a well-formed one: tags, comments and
/// processing instructions are dropped, CDATA sections unwrapped and references resolved. Line ends stay as they are.
/// It keeps no state, and may throw `XmlResultSet::ParseException` like `decodeXmlText`.
///
///     characterData("<!-- & -->&#35;<b>!</b><![CDATA[&amp;]]>") == "#!&amp;"
std::string characterData(std::string_view content);

}  // namespace quor::util::xml
