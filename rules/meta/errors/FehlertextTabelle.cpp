/*
 * Reads a JSON document into two maps, one by error key and id, the other by the number of a
 * runtime formal error, and then answers from them. The constructor does all the reading and
 * checking, so a table that exists has passed every check. The look-ups return references into the
 * maps, which stay valid as long as the table.
 */
#include "rules/meta/errors/FehlertextTabelle.h"

#include <optional>
#include <sstream>
#include <stdexcept>

// The JSON reader of older Boost versions relies on them and would print a note.
#define BOOST_BIND_GLOBAL_PLACEHOLDERS
#include <boost/property_tree/json_parser.hpp>

#include "rules/meta/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/meta/errors/Platzhalter.h"
#include "rules/meta/errors/RuntimeFormalErrorEnum.h"
#include "rules/meta/text/StringUtil.h"
#include "rules/meta/text/WholeNumber.h"

namespace sorvikrules_51_0 {
namespace {

// An entry under this id answers for every id of its error key.
constexpr int JEDE_ID = IFeldtypVordefiniertFehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS;

/// The tree's own conversion would go through the global locale.
std::optional<int> leseId(const boost::property_tree::ptree& eintrag, const char* name) {
    return StringUtil::toNumber(eintrag.get_optional<std::string>(name).value_or(""));
}

}  // namespace

FehlertextTabelle::FehlertextTabelle(std::string_view json) {
    try {
        lies(json);
    } catch (const std::runtime_error& fehler) {
        // Errors of the JSON reader and of missing members also derive from `std::runtime_error`,
        // so they get the same prefix.
        throw std::runtime_error(std::string("Fehler beim Initialisieren der Fehlertexte: ") + fehler.what());
    }
}

void FehlertextTabelle::lies(std::string_view json) {
    std::istringstream quelle{std::string(json)};
    boost::property_tree::ptree dokument;
    boost::property_tree::read_json(quelle, dokument);

    for (const auto& [name, eintrag] : dokument.get_child("formalErrors")) {
        // Required in each entry, although the texts of runtime errors are stored without it.
        const auto errorKey = eintrag.get<std::string>("errorKey");
        std::string text = konvertierePlatzhalter(eintrag.get<std::string>("errorText"));
        // The field type's id has precedence: an entry with both ids is stored only under that
        // one, and an entry with neither is not stored.
        if (const auto fehlerId = leseId(eintrag, "feldTypVordefiniertFehlerId")) {
            addFeldtypFehler(errorKey, *fehlerId, std::move(text));
        } else if (const auto runtimeFormalError = leseId(eintrag, "runtimeFormalError")) {
            addRuntimeFehler(*runtimeFormalError, std::move(text));
        }
    }
    // A repeated id has already thrown, so the size counts distinct ids. Too many fail here just
    // as too few do.
    if (runtimeTexte_.size() != ANZAHL_RUNTIME_FORMAL_ERRORS) {
        throw std::runtime_error("Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
    }
}

void FehlertextTabelle::addFeldtypFehler(const std::string& errorKey, int fehlerId, std::string text) {
    FehlerIdZuFehlertextMap& texte = feldtypTexte_[errorKey];
    if (!texte.emplace(fehlerId, std::move(text)).second) {
        throw std::runtime_error("Mehrmals verwendete feldTypVordefiniertFehlerId " + intToString(fehlerId));
    }
    // Checked after each insertion, so the order in the document does not matter: -1 followed by
    // 101 is refused, and so is 101 followed by -1.
    if (texte.size() > 1 && texte.contains(JEDE_ID)) {
        throw std::runtime_error(
            "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
            "FehlerIdZuFehlertextMap sein");
    }
}

void FehlertextTabelle::addRuntimeFehler(int runtimeFormalError, std::string text) {
    if (!runtimeTexte_.emplace(runtimeFormalError, std::move(text)).second) {
        throw std::runtime_error("Mehrmals verwendeter runtimeFormalError " + intToString(runtimeFormalError));
    }
}

const std::string& FehlertextTabelle::getText(int runtimeFormalError) const {
    const auto text = runtimeTexte_.find(runtimeFormalError);
    if (text == runtimeTexte_.end()) {
        throw std::runtime_error("Unbekannte fehlerId '" + intToString(runtimeFormalError) + "'\n");
    }
    return text->second;
}

const std::string& FehlertextTabelle::getText(std::string_view errorKey, int fehlerId) const {
    if (const auto texte = feldtypTexte_.find(errorKey); texte != feldtypTexte_.end()) {
        // Trying the common id first cannot hide a more specific text, because it is the only
        // entry wherever it occurs. For a key with the ids 101 and 102, the first pass finds
        // nothing and the second finds the id asked for.
        for (const int id : {JEDE_ID, fehlerId}) {
            if (const auto text = texte->second.find(id); text != texte->second.end()) {
                return text->second;
            }
        }
    }
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + std::string(errorKey) + "' und fehlerId '" +
                             intToString(fehlerId) + "'\n");
}

}  // namespace sorvikrules_51_0
