#include "rules/fieldtypes/tax/NegativmusterTabelle.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace sorvikrules_51_0 {

bool NegativmusterTabelle::passt(std::string_view wert, int landnummer, const Liste& liste) {
    if (const auto* muster = kompilierte(landnummer, liste)) {
        return std::ranges::any_of(*muster, [&](const Regex& regex) { return regex.passtGanz(wert); });
    }
    // Pattern by pattern, so that those before a broken one still count.
    return std::ranges::any_of(liste, [&](const auto& muster) { return ausDemCache(muster.first).passtGanz(wert); });
}

const std::vector<Regex>* NegativmusterTabelle::kompilierte(int landnummer, const Liste& liste) {
    for (Fach& fach : laender_.at(static_cast<std::size_t>(landnummer))) {
        std::call_once(fach.belegt, [&] { belege(fach, liste); });
        if (std::ranges::equal(fach.texte, liste, {}, {}, &IDefdatenSteuernummer::Negativmuster::first)) {
            return fach.muster ? &*fach.muster : nullptr;
        }
    }
    return nullptr;
}

void NegativmusterTabelle::belege(Fach& fach, const Liste& liste) {
    fach.texte.reserve(liste.size());
    std::ranges::transform(liste, std::back_inserter(fach.texte), &IDefdatenSteuernummer::Negativmuster::first);
    std::vector<Regex> muster;
    muster.reserve(fach.texte.size());
    try {
        for (const std::string& text : fach.texte) {
            muster.emplace_back(text);
        }
    } catch (const std::runtime_error&) {
        // Such a list goes through the cache, which reports the broken pattern once a check reaches it.
        return;
    }
    fach.muster = std::move(muster);
}

const Regex& NegativmusterTabelle::ausDemCache(const std::string& text) {
    try {
        return andere_.get(text);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("Das Negativmuster \"" + text + "\" hat eine ungueltige Syntax.");
    }
}

}  // namespace sorvikrules_51_0
