#pragma once

#include <string>

#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_51_0::test {

/// An identifier written like a template: `F@1@2@-4->S#"K"`.
std::string textOf(const RtInternalIdentifier& identifier);
/// The identifier that such a text names.
RtInternalIdentifier identifierOf(std::string_view text);

}  // namespace sorvikrules_51_0::test
