// The part of MetaFeld that checks and converts single values, outside of any rule run.

#include <stdexcept>

#include "rules/evaluation/check/DatenImpl.h"
#include "rules/evaluation/check/ErgebnisFacade.h"
#include "rules/evaluation/check/LoggerImpl.h"
#include "rules/evaluation/check/ValidationLogger.h"
#include "rules/evaluation/identifiers/SpecialIndex.h"
#include "rules/evaluation/values/ValidType.h"
#include "rules/fieldtypes/api/FeldtypNamen.h"
#include "rules/meta/api/FormalUngueltigException.h"
#include "rules/meta/check/FormatPruefKontext.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/formats/FormatDefinitionString.h"
#include "rules/meta/model/MetaDatenartVZApp.h"
#include "rules/meta/model/MetaFeld.h"

namespace sorvikrules_51_0 {

namespace {

// `validiere` skips the check for these field types when the caller passes no definition data.
bool brauchtDefdaten(std::string_view feldtyp) {
    return feldtyp == FeldtypNamen::STEUERNUMMER || feldtyp == FeldtypNamen::LAENDERKUERZEL ||
           feldtyp == FeldtypNamen::BUNDESFINANZAMTSNUMMER || feldtyp == FeldtypNamen::BUNDESSTEUERNUMMER;
}

}  // namespace

std::string MetaFeld::convert(const std::string& wert, const DarstellungsInformation& info, bool zurDarstellung,
                              const IDefdatenSteuernummer* defdaten) const {
    const auto* text = dynamic_cast<const FormatDefinitionString*>(format_.get());
    // Such a format returns the value as it came, without any formal check.
    if (text != nullptr && text->isOhneKonvertierung()) {
        return wert;
    }
    const DarstellungsKontext kontext = erzeugeDarstellungsKontext(&info);
    // The check must use the form in which the value arrives. On the way to the display that is
    // the internal form, on the way back the displayed one. The conversion below gets the display
    // context in both directions.
    const std::optional<std::string> fehler = zurDarstellung
                                                  ? pruefeFormal(wert, erzeugeDarstellungsKontext(nullptr), defdaten)
                                                  : pruefeFormal(wert, kontext, defdaten);
    if (fehler) {
        throw FormalUngueltigException("Der Wert '" + wert +
                                       "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + *fehler);
    }
    return format_->convert(wert, kontext, zurDarstellung, defdaten);
}

std::optional<std::string> MetaFeld::pruefeFormal(const std::string& wert, const DarstellungsKontext& kontext,
                                                  const IDefdatenSteuernummer* defdaten) const {
    // Names the field by its last path segment and without an index, whereas `validiere` uses the
    // full path and index 1.
    return pruefeAls(RtExternalIdentifier(name_, 1, 1, INDEX_NONE), wert, kontext, defdaten);
}

boost::any MetaFeld::validiere(const std::vector<boost::any>& params) const {
    if (params.empty()) {
        throw std::runtime_error("Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    }
    // The reference form of the cast throws `boost::bad_any_cast` if the first parameter is not a
    // `std::string`.
    const auto& wert = boost::any_cast<const std::string&>(params[0]);
    // The second parameter must hold exactly this pointer type; a pointer to a derived class makes
    // the cast throw. A stored null counts as no definition data.
    const auto* defdaten = params.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(params[1]) : nullptr;
    if (defdaten == nullptr && brauchtDefdaten(getFeldtyp())) {
        // The result holds a `ValidType` here but a `bool` at the end, so a caller must not cast
        // blindly to one of them.
        return ValidType::VALID;
    }
    // Tests whether there is an error, not its text, so an error with an empty text also makes the
    // value invalid.
    if (pruefeAls(RtExternalIdentifier(pfad_, 1, 1, 1), wert, erzeugeDarstellungsKontext(nullptr), defdaten)) {
        throw std::runtime_error("Der Wert '" + wert + "' ist fuer das Feld '" + pfad_ + "' nicht gueltig.");
    }
    return true;
}

// Runs the format's check in a throwaway environment: logger, data and result are local, so
// nothing of it outlives the call except the returned text. The data stay empty because a single
// value is checked without its surroundings.
std::optional<std::string> MetaFeld::pruefeAls(const IIdentifier& identifier, const std::string& wert,
                                               const DarstellungsKontext& kontext,
                                               const IDefdatenSteuernummer* defdaten) const {
    LoggerImpl stumm;
    ValidationLogger logger(&stumm);
    const DatenImpl daten;
    ErgebnisFacade ergebnis;
    const FormatPruefKontext pruefKontext(wert, &identifier, &ergebnis, false, &kontext, defdaten, &logger, &daten);
    // Only `PRUEFUNG_FEHLER` counts as an error; any other result means valid.
    if (format_->pruefe(pruefKontext, app_->getMetaDataValidierung()) != PRUEFUNG_FEHLER) {
        return std::nullopt;
    }
    // Relies on the format having recorded a result whenever it reports an error. If there are
    // several, only the first text is returned.
    return ergebnis.getErgebnisse().at(0).text;
}

}  // namespace sorvikrules_51_0
