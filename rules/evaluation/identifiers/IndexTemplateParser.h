#pragma once

#include <string_view>

#include "rules/evaluation/identifiers/IndexTemplate.h"
#include "rules/evaluation/identifiers/SemanticIndexTemplate.h"

namespace sorvikrules_51_0 {

// The text form of templates. `F@1@e@2-5->S#"K"` is the field F under USB number 1, the current index on the first
// layer and 2 to 5 on the second, the target column S and the fixed semantic key K; behind "#" may also stand a
// template.
//
// The functions keep no state. They throw `boost::bad_lexical_cast` for a range that is not made of numbers, and
// `std::invalid_argument` for a template without "@" or with sub-templates nested too deep.

IndexTemplate parseIndexTemplate(std::string_view text);
/// "e", "-2", "-4", "-6", a number, or two numbers joined by "-".
LayerSpec parseLayerRange(std::string_view token);
/// The text behind "#".
SemanticIndexTemplate parseSemanticIndexTemplate(std::string_view text);

}  // namespace sorvikrules_51_0
