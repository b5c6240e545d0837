#include "rules/fieldtypes/tax/Pruefziffernverfahren.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "rules/fieldtypes/api/Pruefsummen.h"
#include "rules/fieldtypes/api/Zeichen.h"

namespace sorvikrules_51_0 {

namespace {

constexpr std::size_t ANZAHL_FAKTOREN = 12;

}  // namespace

bool pruefeVerfahren(std::string_view wert, const IPruefziffernverfahren& verfahren) {
    const std::string& bezeichnung = verfahren.getBezeichnung();
    const std::vector<int>& faktoren = verfahren.getFaktoren();
    if (faktoren.size() != ANZAHL_FAKTOREN) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die erwartete Laenge 12.");
    }
    const int pruefziffer = Zeichen::digitValue(wert.at(ANZAHL_FAKTOREN));
    if (bezeichnung == IPruefziffernverfahren::ELFER) {
        return pruefe11erVerfahren(wert, pruefziffer, faktoren);
    }
    if (bezeichnung == IPruefziffernverfahren::ZWEIER) {
        return pruefe2erVerfahren(wert, pruefziffer, faktoren, verfahren.getSummanden());
    }
    if (bezeichnung == IPruefziffernverfahren::ELFER_MODIFIZIERT) {
        return pruefeModifiziertes11erVerfahren(wert, pruefziffer, faktoren);
    }
    return bezeichnung == IPruefziffernverfahren::ELFER_NRW && pruefe11erVerfahrenNRW(wert, pruefziffer, faktoren);
}

bool pruefe11erVerfahren(std::string_view wert, int pruefziffer, std::span<const int> faktoren) {
    return complement(weightedSum(digitsOf(wert), faktoren), 11) == pruefziffer;
}

bool pruefeModifiziertes11erVerfahren(std::string_view wert, int pruefziffer, std::span<const int> faktoren) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < std::min(wert.size(), faktoren.size()); ++i) {
        const std::int64_t produkt = std::int64_t{Zeichen::digitValue(wert[i])} * faktoren[i];
        summe += produkt < 10 ? produkt : produkt % 10 + 1;
    }
    return complement(summe, 10) == pruefziffer;
}

bool pruefe11erVerfahrenNRW(std::string_view wert, int pruefziffer, std::span<const int> faktoren) {
    return weightedSum(digitsOf(wert), faktoren) % 11 == pruefziffer;
}

bool pruefe2erVerfahren(std::string_view wert, int pruefziffer, std::span<const int> faktoren,
                        std::span<const int> summanden) {
    std::int64_t summe = 0;
    for (std::size_t i = 0; i < std::min({wert.size(), faktoren.size(), summanden.size()}); ++i) {
        const std::int64_t ziffer = letzteZiffer(std::int64_t{Zeichen::digitValue(wert[i])} + summanden[i]);
        summe += einstelligeQuersumme(ziffer * faktoren[i]);
    }
    return complement(summe, 10) == pruefziffer;
}

}  // namespace sorvikrules_51_0
