/*
 * Decides whether a block's receiver fits the rule letter of its data type, and separately writes
 * the receiver into the request's header. The check looks at the id first, which says what kind of
 * receiver is meant, and only then at the value, either against a fixed text or by asking the
 * host. The write does not consult the rule, so a caller that wants both must run the check
 * itself.
 */
#include "comp/quorkiv2/CheckEmpfaenger.h"

#include "comp/quorkiv2/HostLog.h"
#include "quorapi/plugin/ResultCodes.h"
#include "util/Conversions.h"
#include "util/Trim.h"

namespace quor::kiv2 {
namespace {

/// A tax-office number starts with the two digits of its Land.
constexpr std::size_t LAND_PREFIX_LENGTH = 2;

// Every mismatch of the id ends in this one result code, whatever the rule. A wrong value gets a
// more specific code under the rules 'F' and 'L'.
int refuseId(std::string_view expected, std::string_view meaning) {
    logError("Als Empfaenger id im NutzdatenHeader ist der Wert '", expected, "' (fuer ", meaning, ") anzugeben");
    return iface::RESULT_INVALID_EMPFAENGER;
}

int refuseNonLandId() {
    return refuseId(EMPFAENGER_ID_LAND, "Landeskuerzel");
}

int checkFixedValue(const std::string& empfaenger, std::string_view expected) {
    if (empfaenger != expected) {
        logError("Als Empfaenger im NutzdatenHeader ist der Wert '", expected, "' anzugeben");
        return iface::RESULT_INVALID_EMPFAENGER;
    }
    return iface::RESULT_OK;
}

// Text that is no number counts as an unknown office, so the caller reports it like a number that
// the host rejects.
bool isKnownFinanzamt(const std::string& empfaenger, const iface::IEmpfaengerKontext& kontext) {
    try {
        return kontext.isValidBundesfinanzamtnummer(util::toInt(empfaenger));
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

int checkFinanzamt(const std::string& empfaenger, const iface::IEmpfaengerKontext& kontext) {
    if (!isKnownFinanzamt(empfaenger, kontext)) {
        logError("Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
        return iface::RESULT_INVALID_BUNDESFINANZAMTNUMMER;
    }
    return iface::RESULT_OK;
}

int checkLand(const std::string& empfaenger, const iface::IEmpfaengerKontext& kontext) {
    if (!kontext.isValidLandeskuerzel(empfaenger)) {
        logError("Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel");
        return iface::RESULT_INVALID_LANDESKUERZEL;
    }
    return iface::RESULT_OK;
}

}  // namespace

int CheckEmpfaenger::process(iface::IProcessingRequest* /*request*/, KivDaten& block,
                             const ProcessingStepContext& context) {
    // `check` compares exactly, so the trimming has to happen here: " L " passes as "L" by this
    // way, but would be refused if handed to `check` directly.
    return check(util::trim(block.getEmpfaenger()), util::trim(block.getEmpfaengerId()), context.empfaengerKontext);
}

int CheckEmpfaenger::check(const std::string& empfaenger, const std::string& empfaengerId,
                           const iface::IEmpfaengerKontext& kontext) const {
    const bool isLand = empfaengerId == EMPFAENGER_ID_LAND;
    // Under rule 'C', for example, id "L" with "CS" passes, id "L" with "OP" fails on the value,
    // and id "F" fails on the id without the value being looked at.
    switch (mode_) {
        case EMPFAENGER_TYP_C:
            return isLand ? checkFixedValue(empfaenger, "CS") : refuseNonLandId();
        case EMPFAENGER_TYP_O:
            return isLand ? checkFixedValue(empfaenger, "OP") : refuseNonLandId();
        case EMPFAENGER_TYP_F:
            return empfaengerId == EMPFAENGER_ID_FINANZAMT ? checkFinanzamt(empfaenger, kontext)
                                                           : refuseId(EMPFAENGER_ID_FINANZAMT, "Finanzamtsnummer");
        case EMPFAENGER_TYP_L:
            return isLand ? checkLand(empfaenger, kontext) : refuseNonLandId();
        case EMPFAENGER_TYP_X:
            // This rule ignores the id as well as the value, so even empty ones pass.
            logDetail("Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
            return iface::RESULT_OK;
        default:
            logWarning("Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
            return iface::RESULT_OK;
    }
}

int setEmpfaengerInHeader(iface::IProcessingRequest* request, std::string empfaenger, std::string_view empfaengerId,
                          const iface::IEmpfaengerKontext& kontext) {
    // With any other id the receiver is taken over as it is, without a check, and still goes out
    // under the Land id.
    if (empfaengerId == EMPFAENGER_ID_FINANZAMT) {
        // Only the prefix goes to the host: from "2866" it gets 28. A text shorter than two
        // characters is used whole, and an empty one does not throw in `substr`.
        const int prefix = util::toInt(empfaenger.substr(0, LAND_PREFIX_LENGTH), 0);
        // The text now serves as the output, and emptying it first lets an empty result mean that
        // no Land was found. Otherwise the old office number would pass for a Land code.
        empfaenger.clear();
        kontext.getLandFromBundesfinanzamtnummer(empfaenger, prefix);
        if (empfaenger.empty()) {
            // Leaving here, before the first setter, keeps the header unchanged on failure.
            return iface::RESULT_INVALID_BUNDESFINANZAMTNUMMER;
        }
    }
    // A host may hand out a new header on every call, and the id belongs into the one it hands out then.
    request->getRequestContext()->getNutzdatenHeader()->setEmpfaenger(empfaenger);
    request->getRequestContext()->getNutzdatenHeader()->setEmpfaengerId(std::string(EMPFAENGER_ID_LAND));
    return iface::RESULT_OK;
}

}  // namespace quor::kiv2
