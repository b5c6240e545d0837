#include "rules/fieldtypes/bank/BICVerifier.h"

#include <algorithm>

#include "rules/fieldtypes/api/Zeichen.h"

namespace sorvikrules_51_0 {

namespace {

constexpr std::size_t LAND_POSITION = 4;
constexpr std::size_t ORT_POSITION = 6;
constexpr std::size_t LAENGE_OHNE_FILIALE = 8;
constexpr std::size_t LAENGE_MIT_FILIALE = 11;

constexpr std::string_view BIC_LAENDERKUERZEL[] = {
    "AD", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB",
    "GF", "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MF",
    "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT",
};
static_assert(std::is_sorted(std::begin(BIC_LAENDERKUERZEL), std::end(BIC_LAENDERKUERZEL)));

bool hasBicForm(std::string_view wert) {
    return (wert.size() == LAENGE_OHNE_FILIALE || wert.size() == LAENGE_MIT_FILIALE) &&
           Zeichen::all<Zeichen::isLetter>(wert.substr(0, ORT_POSITION)) &&
           Zeichen::all<Zeichen::isAlphanumeric>(wert.substr(ORT_POSITION));
}

}  // namespace

int BICVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    if (!hasBicForm(wert)) {
        return Fehler::BIC_AUFBAU;
    }
    const bool akzeptiert = std::binary_search(std::begin(BIC_LAENDERKUERZEL), std::end(BIC_LAENDERKUERZEL),
                                               wert.substr(LAND_POSITION, ORT_POSITION - LAND_POSITION));
    return akzeptiert ? Fehler::KEIN_FEHLER : Fehler::BIC_LAENDERCODE;
}

}  // namespace sorvikrules_51_0
