#pragma once

#include <string>
#include <string_view>

namespace sorvikrules_51_0 {

/// Rewrites the German placeholders of the error table, such as "<MaxLaenge>", to those that the checks fill,
/// such as "<maxLength>". No state is kept.
std::string konvertierePlatzhalter(std::string_view text);

}  // namespace sorvikrules_51_0
