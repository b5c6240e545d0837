#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/fieldtypes/api/IDefdatenSteuernummer.h"
#include "rules/meta/text/Regex.h"
#include "rules/meta/text/RegexCache.h"

namespace sorvikrules_51_0 {

/// The Negativmuster of the Laender, compiled once, so that checks on many threads do not wait for each other.
/// Each Land keeps the first few lists that it is asked with, compiled, and matches them without a lock; a list
/// beyond those, as yet other definition data may give, takes its patterns from a cache behind a lock.
/// Any thread may call.
class NegativmusterTabelle {
public:
    using Liste = std::vector<IDefdatenSteuernummer::Negativmuster>;

    /// Whether the value matches one of the patterns, tried in the order of the list. `landnummer` is from 0 to 99.
    /// Throws `std::runtime_error` for a pattern that does not compile, once the value has got past those before it.
    bool passt(std::string_view wert, int landnummer, const Liste& liste);

private:
    static constexpr std::size_t LANDNUMMERN = 100;
    /// The definition data of a process seldom differ; this leaves room for a new version beside the old one.
    static constexpr std::size_t LISTEN_JE_LAND = 4;

    /// One list of one Land, filled once by the first check that finds it free.
    struct Fach {
        std::once_flag belegt;
        std::vector<std::string> texte;
        /// Empty when one of the texts does not compile.
        std::optional<std::vector<Regex>> muster;
    };

    /// Null when the list has no compiled patterns here.
    const std::vector<Regex>* kompilierte(int landnummer, const Liste& liste);
    static void belege(Fach& fach, const Liste& liste);
    const Regex& ausDemCache(const std::string& text);

    std::array<std::array<Fach, LISTEN_JE_LAND>, LANDNUMMERN> laender_;
    RegexCache andere_;
};

}  // namespace sorvikrules_51_0
