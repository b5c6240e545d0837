/*
 * Checks and converts field values by looking up the verifier for the type's name, anew on each
 * use. `convert` and `check` share `wirdKonvertiert`, so a value is brought into internal form
 * before checking under the same condition as in a conversion. A failed conversion is reported at
 * once under the type's error key, whereas a verifier's finding is handed back as an error id,
 * which `getErrorKey` can turn into a key.
 */
#include "rules/fieldtypes/FeldtypVordefiniert.h"

#include <stdexcept>
#include <utility>

#include "rules/fieldtypes/VerifierFactory.h"
#include "rules/fieldtypes/api/FeldtypNamen.h"
#include "rules/meta/check/Fehlermeldung.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/errors/IFeldtypVordefiniertFehlerIds.h"
#include "rules/meta/errors/IFormaleFehlerConstants.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

using Key = IFormaleFehlerConstants;

struct Eintrag {
    std::string_view feldtypName;
    std::string_view errorKey;
};

// Holds the same names as the table in VerifierFactory.cpp. A type entered only there could be
// verified, but would throw as soon as its error key is needed.
constexpr Eintrag ERROR_KEYS[] = {
    {FeldtypNamen::ID_NR, Key::ungueltigeIDNummer},
    {FeldtypNamen::STEUERNUMMER, Key::ungueltigeSteuernummer},
    {FeldtypNamen::BUNDESFINANZAMTSNUMMER, Key::ungueltigeBundesfinanzamtsnummer},
    {FeldtypNamen::LAENDERKUERZEL, Key::ungueltigesLaenderkuerzel},
    {FeldtypNamen::UST_ID_NR, Key::ungueltigeUStIDNr},
    {FeldtypNamen::BUNDESSTEUERNUMMER, Key::ungueltigeBundessteuernummer},
    {FeldtypNamen::EMAIL, Key::ungueltigeEmail},
    {FeldtypNamen::EINHEITSWERT_AKTENZEICHEN, Key::ungueltigesEinheitswertAktenzeichen},
    {FeldtypNamen::BIC, Key::ungueltigeBIC},
    {FeldtypNamen::IBAN, Key::ungueltigeIBAN},
    {FeldtypNamen::DATUM_MMJJ, Key::ungueltigesDatumMMJJ},
    {FeldtypNamen::DATUM_TTMMJJ, Key::ungueltigesDatumTTMMJJ},
    {FeldtypNamen::DEUTSCHE_UST_ID_NR, Key::ungueltigeDeutscheUStIDNr},
    {FeldtypNamen::W_ID_NR, Key::ungueltigeWirtschaftsIdentifikationsnummer},
    {FeldtypNamen::STRAF_AKTENZEICHEN, Key::ungueltigesStrafAktenzeichen},
    {FeldtypNamen::W_ID_NR_U, Key::ungueltigeWirtschaftsIdentifikationsnummerU},
    {FeldtypNamen::IBAN_INTERNATIONAL, Key::ungueltigeIBANinternational},
};

std::string_view errorKeyOf(std::string_view feldtypName) {
    for (const Eintrag& eintrag : ERROR_KEYS) {
        if (eintrag.feldtypName == feldtypName) {
            return eintrag.errorKey;
        }
    }
    throw std::runtime_error("FeldtypName nicht unterstuetzt!");
}

const IFeldtypVordefiniert& verifierOf(const FeldtypVordefiniert& feldtyp) {
    return VerifierFactory::getInstance().getVerifier(feldtyp);
}

}  // namespace

FeldtypVordefiniert::FeldtypVordefiniert(std::string feldtypName) : feldtypName_(std::move(feldtypName)) {}

ConvertResult FeldtypVordefiniert::convert(std::string_view wert, const DarstellungsKontext& darstellung,
                                           bool zuOberflaeche, const IDefdatenSteuernummer* defdaten) const {
    // Comes before the display settings are asked, so an empty value yields a message for every
    // type, including those that are never converted.
    if (wert.empty()) {
        return {{}, "Wert mit der Laenge 0 wird nicht konvertiert."};
    }
    if (!wirdKonvertiert(darstellung)) {
        // The empty message marks this as success. No verifier is looked up on this path, so an
        // unknown type name goes unnoticed here.
        return {std::string(wert), {}};
    }
    const IFeldtypVordefiniert& verifier = verifierOf(*this);
    return zuOberflaeche ? verifier.convertToOberflaeche(wert, defdaten)
                         : verifier.convertFromOberflaeche(wert, defdaten);
}

VerifierResult FeldtypVordefiniert::check(const FormatPruefKontext& kontext) const {
    // The display settings are dereferenced without a test, so the context must supply them.
    if (!wirdKonvertiert(*kontext.getDarstellungsKontext())) {
        return callVerifier(kontext.getWert(), kontext.getDefdaten());
    }
    const ConvertResult intern = verifierOf(*this).convertFromOberflaeche(kontext.getWert(), kontext.getDefdaten());
    if (!StringUtil::isNull(intern.meldung)) {
        // Verification is skipped, because after a failure `intern.wert` is still the unconverted
        // value. The converter's message goes into the report, and the key comes from the type
        // name alone.
        return VerifierResult::ausErgebnis(meldeFormalenFehler(errorKeyOf(feldtypName_), intern.meldung, kontext));
    }
    return callVerifier(intern.wert, kontext.getDefdaten());
}

VerifierResult FeldtypVordefiniert::checkWert(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    return callVerifier(wert, defdaten);
}

std::string_view FeldtypVordefiniert::getErrorKey(int fehlerId) const {
    // The test number has a key of its own, chosen without regard to the type name. Every other id
    // shares the one key of its type, and only that path can throw for an unknown name.
    return fehlerId == IFeldtypVordefiniertFehlerIds::IDNR_TESTNUMMER ? Key::testIDNummer : errorKeyOf(feldtypName_);
}

bool FeldtypVordefiniert::wirdKonvertiert(const DarstellungsKontext& darstellung) const {
    // One setting governs all three types, the unit-value file number included. A type added here
    // needs a verifier that can convert in both directions, since `convert` and `check` will then
    // call it.
    return darstellung.isKonvertiereSteuernummer() &&
           (feldtypName_ == FeldtypNamen::STEUERNUMMER || feldtypName_ == FeldtypNamen::BUNDESSTEUERNUMMER ||
            feldtypName_ == FeldtypNamen::EINHEITSWERT_AKTENZEICHEN);
}

VerifierResult FeldtypVordefiniert::callVerifier(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    // Expects the internal form; `check` converts beforehand where needed.
    return VerifierResult::ausFehlerId(verifierOf(*this).verify(wert, defdaten));
}

}  // namespace sorvikrules_51_0
