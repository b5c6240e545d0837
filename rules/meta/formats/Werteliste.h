#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sorvikrules_51_0 {

/// The values of a closed enumeration with their display texts. It never changes, and any thread may read it.
class Werteliste {
public:
    Werteliste() = default;
    /// The lists pair up by position for as long as both last. Of a repeated text the first counts.
    Werteliste(std::vector<std::string> werte, std::vector<std::string> oberflaechenwerte);

    bool istLeer() const { return werte_.texte.empty(); }
    /// Looks among the display texts when they are asked for and there are any, else among the values.
    bool enthaelt(std::string_view text, bool alsOberflaechenwert) const;
    /// The length of the list for a text that is not a value.
    std::size_t getPosition(std::string_view wert) const { return werte_.position(wert); }
    /// The display text of a value, or the value of a display text; the text itself when it has no partner.
    std::string_view convert(std::string_view text, bool zurDarstellung) const;

    /// Without repetitions, in the order of their first appearance.
    std::vector<std::string> getVerschiedeneWerte() const { return werte_.verschiedene(); }
    std::vector<std::string> getVerschiedeneOberflaechenwerte() const { return oberflaechenwerte_.verschiedene(); }

private:
    /// Moves but does not copy, since the index points into the texts.
    struct Spalte {
        Spalte() = default;
        explicit Spalte(std::vector<std::string> liste);
        Spalte(Spalte&&) = default;
        Spalte& operator=(Spalte&&) = default;

        std::size_t position(std::string_view text) const;
        std::vector<std::string> verschiedene() const;

        std::vector<std::string> texte;
        std::unordered_map<std::string_view, std::size_t> index;
    };

    Spalte werte_;
    Spalte oberflaechenwerte_;
};

}  // namespace sorvikrules_51_0
