#include "rules/evaluation/identifiers/IndexTemplateParser.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/evaluation/identifiers/IndexTemplateBuilder.h"
#include "rules/evaluation/identifiers/IndexVectors.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

constexpr std::string_view TARGET_SEPARATOR = "->";
/// Parsing, resolving and destroying a template all recurse into its sub-template.
constexpr int MAX_NESTING = 64;

constexpr std::pair<std::string_view, int> SPECIAL_TOKENS[] = {
    {"e", INDEX_CURRENT}, {"-2", INDEX_NONE}, {"-4", INDEX_ALL}, {"-6", INDEX_ALL_IN_CONTAINER}};

SemanticIndexTemplate parseSubTemplate(std::string_view text, int nesting);

void parseBody(std::string_view body, IndexTemplateBuilder& builder) {
    std::vector<std::string> pieces;
    StringUtil::split(StringUtil::trim(body, " "), '@', pieces);
    if (pieces.size() < 2) {
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: Dem Index-Template <" + std::string(body) +
                                    "> fehlt die USB-Angabe.");
    }
    const LayerSpec usb = parseLayerRange(pieces[1]);
    builder.setName(pieces[0]).setUsb(usb.getStart(), usb.getEnd());
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        const LayerSpec layer = parseLayerRange(pieces[i]);
        builder.addLayer(layer.getStart(), layer.getEnd());
    }
}

IndexTemplate parseTemplate(std::string_view text, int nesting) {
    if (nesting > MAX_NESTING) {
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: Das Index-Template ist zu tief geschachtelt.");
    }
    IndexTemplateBuilder builder;
    if (const auto hash = text.find('#'); hash != std::string_view::npos) {
        builder.setSubTemplate(parseSubTemplate(text.substr(hash + 1), nesting + 1));
        text = text.substr(0, hash);
    }
    if (const auto arrow = text.find(TARGET_SEPARATOR); arrow != std::string_view::npos) {
        builder.setTarget(std::string(text.substr(arrow + TARGET_SEPARATOR.size())));
        text = text.substr(0, arrow);
    }
    parseBody(text, builder);
    return builder.build();
}

SemanticIndexTemplate parseSubTemplate(std::string_view text, int nesting) {
    if (text.empty() || text.front() == '"') {
        return SemanticIndexTemplate(StringUtil::unquote(text));
    }
    return SemanticIndexTemplate(parseTemplate(text, nesting));
}

}  // namespace

IndexTemplate parseIndexTemplate(std::string_view text) {
    return parseTemplate(text, 0);
}

LayerSpec parseLayerRange(std::string_view token) {
    for (const auto& [text, index] : SPECIAL_TOKENS) {
        if (token == text) {
            return {index, index};
        }
    }
    return {parseIndex(token.substr(0, token.find('-'))), parseIndex(token.substr(token.rfind('-') + 1))};
}

SemanticIndexTemplate parseSemanticIndexTemplate(std::string_view text) {
    return parseSubTemplate(text, 0);
}

}  // namespace sorvikrules_51_0
