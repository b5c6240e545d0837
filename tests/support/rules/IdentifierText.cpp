/*
 * Converts identifiers to a compact text and back, so that tests can write and compare them as
 * strings.
 */
#include "tests/support/rules/IdentifierText.h"

#include "rules/evaluation/identifiers/IndexTemplateParser.h"

namespace sorvikrules_51_0::test {

std::string textOf(const RtInternalIdentifier& identifier) {
    std::string text = identifier.getName();
    for (const int index : identifier.getUsbAndIndices()) {
        text.append("@").append(std::to_string(index));
    }
    // The target precedes the semantic index, as in `F@1->S#"K"`; an empty one leaves no arrow.
    if (!identifier.getTarget().empty()) {
        text.append("->").append(identifier.getTarget());
    }
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    // An identifier as index is written by recursion, with its own indices. The quotes keep the
    // text "K" apart from an identifier K.
    if (spec.isIdentifier()) {
        text.append("#").append(textOf(*spec.getIdentifier()));
    } else if (spec.isText()) {
        text.append("#\"").append(spec.getText()).append("\"");
    }
    return text;
}

RtInternalIdentifier identifierOf(std::string_view text) {
    // Under the empty state a sub-template would name nothing.
    return identifierFromTemplate(parseIndexTemplate(text), IterationState({INDEX_NONE}, ""));
}

}  // namespace sorvikrules_51_0::test
