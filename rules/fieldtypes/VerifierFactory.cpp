/*
 * Maps the name of a field type to the one verifier object that serves it. The constant table
 * pairs each name with a function, and `getVerifier` searches it and calls only the function that
 * matches. Neither the factory nor the table changes after compilation, so lookups need no lock of
 * their own.
 */
#include "rules/fieldtypes/VerifierFactory.h"

#include <stdexcept>

#include "rules/fieldtypes/FeldtypVordefiniert.h"
#include "rules/fieldtypes/api/FeldtypNamen.h"
#include "rules/fieldtypes/bank/BICVerifier.h"
#include "rules/fieldtypes/bank/IBANVerifier.h"
#include "rules/fieldtypes/bank/IBANinternationalVerifier.h"
#include "rules/fieldtypes/misc/DatumMMJJVerifier.h"
#include "rules/fieldtypes/misc/DatumTTMMJJVerifier.h"
#include "rules/fieldtypes/misc/EMailVerifier.h"
#include "rules/fieldtypes/misc/IdNrVerifier.h"
#include "rules/fieldtypes/misc/StrafAzVerifier.h"
#include "rules/fieldtypes/misc/WIdNrUVerifier.h"
#include "rules/fieldtypes/misc/WIdNrVerifier.h"
#include "rules/fieldtypes/tax/BundesfinanzamtsnummerVerifier.h"
#include "rules/fieldtypes/tax/BundessteuernummerVerifier.h"
#include "rules/fieldtypes/tax/EWAzVerifier.h"
#include "rules/fieldtypes/tax/LaenderkuerzelVerifier.h"
#include "rules/fieldtypes/tax/SteuernummerVerifier.h"
#include "rules/fieldtypes/vat/DeutscheUStIdNrVerifier.h"
#include "rules/fieldtypes/vat/UStIdNrVerifier.h"

namespace sorvikrules_51_0 {

namespace {

// Gives all verifiers one function signature: the reference to the concrete class becomes one to
// the interface, which lets the functions share a table column. A new verifier class must offer a
// static `getInstance` whose object outlives the call.
template <typename Verifier>
const IFeldtypVordefiniert& instanceOf() {
    return Verifier::getInstance();
}

struct Eintrag {
    std::string_view feldtypName;
    // A function instead of a reference, so that the table can be a compile-time constant and a
    // verifier is asked for only when its type is looked up.
    const IFeldtypVordefiniert& (*getVerifier)();
};

// A type added here also needs an entry in the error key table of FeldtypVordefiniert.cpp, or its
// errors cannot be given a key.
constexpr Eintrag VERIFIER[] = {
    {FeldtypNamen::ID_NR, instanceOf<IdNrVerifier>},
    {FeldtypNamen::STEUERNUMMER, instanceOf<SteuernummerVerifier>},
    {FeldtypNamen::BUNDESFINANZAMTSNUMMER, instanceOf<BundesfinanzamtsnummerVerifier>},
    {FeldtypNamen::LAENDERKUERZEL, instanceOf<LaenderkuerzelVerifier>},
    {FeldtypNamen::UST_ID_NR, instanceOf<UStIdNrVerifier>},
    {FeldtypNamen::BUNDESSTEUERNUMMER, instanceOf<BundessteuernummerVerifier>},
    {FeldtypNamen::EMAIL, instanceOf<EMailVerifier>},
    {FeldtypNamen::EINHEITSWERT_AKTENZEICHEN, instanceOf<EWAzVerifier>},
    {FeldtypNamen::BIC, instanceOf<BICVerifier>},
    {FeldtypNamen::IBAN, instanceOf<IBANVerifier>},
    {FeldtypNamen::DATUM_MMJJ, instanceOf<DatumMMJJVerifier>},
    {FeldtypNamen::DATUM_TTMMJJ, instanceOf<DatumTTMMJJVerifier>},
    {FeldtypNamen::DEUTSCHE_UST_ID_NR, instanceOf<DeutscheUStIdNrVerifier>},
    {FeldtypNamen::W_ID_NR, instanceOf<WIdNrVerifier>},
    {FeldtypNamen::STRAF_AKTENZEICHEN, instanceOf<StrafAzVerifier>},
    {FeldtypNamen::W_ID_NR_U, instanceOf<WIdNrUVerifier>},
    {FeldtypNamen::IBAN_INTERNATIONAL, instanceOf<IBANinternationalVerifier>},
};

}  // namespace

const VerifierFactory& VerifierFactory::getInstance() {
    // The factory has no members, so this is a compile-time constant and needs no initialisation
    // at the first call.
    static constexpr VerifierFactory INSTANCE;
    return INSTANCE;
}

const IFeldtypVordefiniert& VerifierFactory::getVerifier(const FeldtypVordefiniert& feldtyp) const {
    for (const Eintrag& eintrag : VERIFIER) {
        // The whole name must match, including case; the first match wins, so a second entry for a
        // name would have no effect.
        if (eintrag.feldtypName == feldtyp.getFeldtypName()) {
            return eintrag.getVerifier();
        }
    }
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

}  // namespace sorvikrules_51_0
