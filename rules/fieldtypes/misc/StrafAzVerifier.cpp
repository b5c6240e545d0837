#include "rules/fieldtypes/misc/StrafAzVerifier.h"

#include <cstdint>

#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/meta/text/Regex.h"

namespace sorvikrules_51_0 {

namespace {

constexpr std::uint64_t FAKTOR = 298'765'432;

}  // namespace

int StrafAzVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    static const Regex muster("([0-9]{4})D([0-9]{11})[0-9]");
    RegexMatcher matcher(muster, wert);
    if (!matcher.passtGanz()) {
        return Fehler::STRAFAZ_AUFBAU;
    }
    const auto nummer = Zeichen::valueOfDigits<std::uint64_t>(matcher.gruppeText(1) + matcher.gruppeText(2));
    // The product wraps around for nearly every number, and the issued check digits rest on its signed remainder.
    const auto produkt = static_cast<std::int64_t>(nummer * FAKTOR);
    return (11 - produkt % 11) % 10 == Zeichen::digitValue(wert.back()) ? Fehler::KEIN_FEHLER
                                                                        : Fehler::STRAFAZ_PRUEFZIFFER;
}

}  // namespace sorvikrules_51_0
