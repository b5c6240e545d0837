// The predefined field types. Input: one value, which every verifier checks and converts in both directions, with
// and without definition data.

#include <optional>
#include <stdexcept>
#include <string>

#include "fuzz/FuzzInput.h"
#include "rules/fieldtypes/FeldtypVordefiniert.h"
#include "rules/fieldtypes/VerifierFactory.h"
#include "rules/fieldtypes/api/FeldtypNamen.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorRegistry.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "tests/support/rules/Feldtypen.h"
#include "tests/support/rules/TestDefdaten.h"

namespace sorvikrules_51_0 {
namespace {

using quor::fuzz::require;

/// The answer of a call that must throw for wrong use, and only then.
template <typename Call>
auto answerOf(bool isWrongUse, Call call) -> std::optional<decltype(call())> {
    // A failed requirement aborts the process instead of throwing, so the handlers below cannot
    // swallow it. Exceptions of other types pass through and end the run.
    try {
        auto answer = call();
        require(!isWrongUse, "wrong use throws");
        return answer;
    } catch (const std::runtime_error&) {
        require(isWrongUse, "no value causes a runtime error");
    } catch (const std::invalid_argument&) {
        require(isWrongUse, "no value is an invalid argument");
    }
    // Reached after a rightful exception. Callers read the empty result as "no answer", not as an
    // error id.
    return std::nullopt;
}

void runType(const char* name, std::string_view wert, const IDefdatenSteuernummer* defdaten) {
    const FeldtypVordefiniert feldtyp(name);
    const IFeldtypVordefiniert& verifier = VerifierFactory::getInstance().getVerifier(feldtyp);
    const bool isSteuernummer = name == FeldtypNamen::STEUERNUMMER;
    const bool isAktenzeichen = name == FeldtypNamen::EINHEITSWERT_AKTENZEICHEN;
    const bool converts = isSteuernummer || isAktenzeichen;
    // Just the two types with a display form depend on definition data.
    const bool lacksData = converts && defdaten == nullptr;
    // The Land follows an '@' in a displayed tax number. Without it, the way back to the internal
    // form cannot start.
    const bool lacksLand = isSteuernummer && wert.find('@') == std::string_view::npos;

    // Without data, verifying throws for the file reference but not for the tax number, whereas
    // the conversions below throw for both.
    const auto fehlerId = answerOf(isAktenzeichen && lacksData, [&] { return verifier.verify(wert, defdaten); });
    const auto anzeige = answerOf(lacksData, [&] { return verifier.convertToOberflaeche(wert, defdaten); });
    const auto intern =
        answerOf(lacksData || lacksLand, [&] { return verifier.convertFromOberflaeche(wert, defdaten); });

    // An id of 0 means a valid value. A call that threw is treated likewise, as it has no id to
    // look up.
    if (fehlerId.value_or(0) != 0) {
        require(!getFehlertext(feldtyp.getErrorKey(*fehlerId), *fehlerId).empty(), "every error id has a text");
    }
    const ConvertResult unchanged{std::string(wert), {}};
    if (!converts) {
        // For these types no call counts as wrong use, so both answers are present here.
        require(anzeige == unchanged && intern == unchanged, "a type without a display form keeps its values");
        return;
    }
    if (anzeige) {
        // A display form exists only if data were given, and then verifying has answered too. The
        // comparison with 0 therefore tests a real id.
        require(anzeige->meldung.empty() == (fehlerId == 0), "just the valid values have a display form");
        // A valid value has to return unchanged from its display form. An invalid one must come
        // back as it was.
        require(fehlerId == 0 ? verifier.convertFromOberflaeche(anzeige->wert, defdaten) == unchanged
                              : anzeige->wert == wert,
                "a display form leads back to its value");
    }
    if (intern && intern->meldung.empty()) {
        require(intern->wert.find_first_not_of("0123456789") == std::string::npos, "the internal form is digits");
        // The result is put through the same checks as an internal value. For a tax number this
        // goes one level deep: digits hold no '@', so the next conversion back must throw.
        runType(name, intern->wert, defdaten);
    } else if (intern) {
        require(intern->wert == wert, "a failed conversion keeps the value");
    }
}

void run(std::string_view wert) {
    static const test::TestDefdaten defdaten;
    for (const test::Feldtyp& typ : test::FELDTYPEN) {
        // Each type sees the value twice, since missing data changes which calls must throw.
        runType(typ.name, wert, &defdaten);
        runType(typ.name, wert, nullptr);
    }
    // A country's rule takes any text, also one that the verifier would never hand on.
    for (const char* prefix : {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES", "FI", "FR", "GB", "HR", "HU",
                               "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "XI"}) {
        // The verdict is ignored. The call must merely return, because an exception here is not
        // caught and ends the run.
        UstIdNrValidatorRegistry::getInstance().getValidator(prefix)->validate(wert);
    }
}

}  // namespace
}  // namespace sorvikrules_51_0

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The whole input is one value, line feeds included.
    sorvikrules_51_0::run(quor::fuzz::FuzzInput(data, size).getRest());
    return 0;
}
