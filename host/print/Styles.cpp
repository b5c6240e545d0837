/*
 * Indexes the styles once, when the object is built, and picks among them for each output later.
 * Each id leads to a list of alternatives, so a plain `vorlage` and a conditional one are searched
 * by the same loop.
 */
#include "host/print/Styles.h"

namespace quor::host {

Styles::Styles(const Element& root, Callbacks& callbacks) : callbacks_(&callbacks) {
    for (const Element* block : root.childrenNamed("formatvorlagen")) {
        for (const Element& style : block->children) {
            const std::string& id = style.require("id");
            // The key is only a view of the id. The alternatives are built before the insertion is
            // tried, so a fault inside a duplicate is reported ahead of the duplication itself.
            if (!styles_.try_emplace(id, alternativesOf(style)).second) {
                style.fail("Die Vorlage " + inQuotes(id) + " ist mehrfach definiert");
            }
        }
    }
}

std::vector<Styles::Alternative> Styles::alternativesOf(const Element& style) const {
    if (style.name == "vorlage") {
        return {{nullptr, &style}};
    }
    std::vector<Alternative> alternatives;
    for (const Element& alternative : style.requireChild("alternativen").children) {
        const Element& condition = alternative.requireChild("bedingung");
        // Runs for each alternative while the styles are built, even if no output ever names this
        // one.
        callbacks_->checkKnown(condition);
        alternatives.push_back({&condition, &alternative.requireChild("vorlage")});
    }
    return alternatives;
}

const Element* Styles::choose(const Element& output) const {
    const std::string& id = output.require("vorlageRef");
    const auto found = styles_.find(id);
    if (found == styles_.end()) {
        output.fail("Unbekannte Vorlage " + inQuotes(id));
    }
    // Document order decides: the first match ends the search, and later conditions are not
    // evaluated.
    for (const Alternative& alternative : found->second) {
        if (alternative.condition == nullptr || callbacks_->holds(*alternative.condition)) {
            return alternative.style;
        }
    }
    return nullptr;
}

}  // namespace quor::host
