#include "host/print/Styles.h"

namespace quor::host {

Styles::Styles(const Element& root) {
    for (const Element* block : root.childrenNamed("formatvorlagen")) {
        for (const Element& style : block->children) {
            const std::string& id = style.require("id");
            if (!styles_.try_emplace(id, alternativesOf(style)).second) {
                style.fail("Die Vorlage " + inQuotes(id) + " ist mehrfach definiert");
            }
        }
    }
}

std::vector<Styles::Alternative> Styles::alternativesOf(const Element& style) {
    if (style.name == "vorlage") {
        return {{nullptr, &style}};
    }
    if (style.name != "bedingtevorlage") {
        style.failAsUnknown();
    }
    std::vector<Alternative> alternatives;
    for (const Element* alternative : style.requireChild("alternativen").childrenNamed("alternative")) {
        alternatives.push_back({&alternative->requireChild("bedingung"), &alternative->requireChild("vorlage")});
    }
    return alternatives;
}

const Element* Styles::choose(const Element& output, Callbacks& callbacks) const {
    const std::string& id = output.require("vorlageRef");
    const auto found = styles_.find(id);
    if (found == styles_.end()) {
        output.fail("Unbekannte Vorlage " + inQuotes(id));
    }
    for (const Alternative& alternative : found->second) {
        if (alternative.condition == nullptr || callbacks.holds(*alternative.condition)) {
            return alternative.style;
        }
    }
    return nullptr;
}

}  // namespace quor::host
