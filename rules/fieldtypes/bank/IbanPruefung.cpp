#include "rules/fieldtypes/bank/IbanPruefung.h"

#include <algorithm>
#include <cstdint>

#include "rules/fieldtypes/api/Zeichen.h"

namespace sorvikrules_51_0 {

namespace {

constexpr std::size_t MAX_LAENGE = 34;
constexpr std::string_view KONTONUMMER_NULL = "0000000000";
constexpr std::uint64_t MODULUS = 97;
/// Two more digits still fit below this, so most steps need no division.
constexpr std::uint64_t REDUCE_FROM = 100'000'000'000'000'000;

}  // namespace

bool hasIbanForm(std::string_view wert) {
    using namespace Zeichen;
    return wert.size() > IBAN_KOPF_LAENGE && wert.size() <= MAX_LAENGE && isLetter(wert[0]) && isLetter(wert[1]) &&
           isDigit(wert[2]) && isDigit(wert[3]) && all<isAlphanumeric>(wert.substr(IBAN_KOPF_LAENGE));
}

bool passtZumLaenderformat(std::string_view iban, const Regex& laenderformat) {
    return laenderformat.passtGanz(iban) && !(iban.starts_with("DE") && iban.ends_with(KONTONUMMER_NULL));
}

bool isIbanPruefsummeGueltig(std::string_view text, std::size_t rotation) {
    rotation = std::min(rotation, text.size());
    std::uint64_t rest = 0;
    for (const std::string_view teil : {text.substr(rotation), text.substr(0, rotation)}) {
        for (const char c : teil) {
            if (!Zeichen::isAlphanumeric(c)) {
                return false;
            }
            rest = rest * (Zeichen::isDigit(c) ? 10 : 100) + Zeichen::alphanumericValue(c);
            if (rest >= REDUCE_FROM) {
                rest %= MODULUS;
            }
        }
    }
    return rest % MODULUS == 1;
}

}  // namespace sorvikrules_51_0
