/*
 * Keeps values and display texts as two columns, each with a hash index from a text to its first
 * position. Conversion finds the position in one column and reads the other at the same place.
 */
#include "rules/meta/formats/Werteliste.h"

#include <utility>

namespace sorvikrules_51_0 {

Werteliste::Spalte::Spalte(std::vector<std::string> liste) : texte(std::move(liste)), index(texte.size()) {
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // `try_emplace` leaves an existing entry alone, so the first position stays.
        index.try_emplace(texte[i], i);
    }
}

std::size_t Werteliste::Spalte::position(std::string_view text) const {
    const auto eintrag = index.find(text);
    return eintrag == index.end() ? texte.size() : eintrag->second;
}

std::vector<std::string> Werteliste::Spalte::verschiedene() const {
    std::vector<std::string> liste;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // For A, B, A the positions are 0, 1, 0; the last A fails the test.
        if (position(texte[i]) == i) {
            liste.push_back(texte[i]);
        }
    }
    return liste;
}

Werteliste::Werteliste(std::vector<std::string> werte, std::vector<std::string> oberflaechenwerte)
    : werte_(std::move(werte)), oberflaechenwerte_(std::move(oberflaechenwerte)) {}

bool Werteliste::enthaelt(std::string_view text, bool alsOberflaechenwert) const {
    const Spalte& spalte = alsOberflaechenwert && !oberflaechenwerte_.texte.empty() ? oberflaechenwerte_ : werte_;
    return spalte.index.contains(text);
}

std::string_view Werteliste::convert(std::string_view text, bool zurDarstellung) const {
    const Spalte& von = zurDarstellung ? werte_ : oberflaechenwerte_;
    const Spalte& nach = zurDarstellung ? oberflaechenwerte_ : werte_;
    const std::size_t i = von.position(text);
    // With three values and two display texts, the third value has position 2 and comes back
    // unchanged.
    return i < von.texte.size() && i < nach.texte.size() ? nach.texte[i] : text;
}

}  // namespace sorvikrules_51_0
