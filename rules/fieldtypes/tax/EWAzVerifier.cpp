#include "rules/fieldtypes/tax/EWAzVerifier.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "rules/fieldtypes/api/Pruefsummen.h"
#include "rules/fieldtypes/api/UtilFehlerLookup.h"
#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/fieldtypes/tax/Finanzamtsnummern.h"
#include "rules/fieldtypes/tax/Steuernummer.h"
#include "rules/fieldtypes/tax/SteuernummerVerifier.h"

namespace sorvikrules_51_0 {

namespace {

constexpr const char* EWAZ_MUSTER = "[0-9]{4}[045][0-9]{8,14}";
constexpr const char* EWAZ_FEHLERTEXT = "Sie haben ein ungültiges Aktenzeichen angegeben.";
constexpr std::size_t KENNZIFFER_POSITION = 4;

void requireDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
}

bool pruefeBezirkSH(std::string_view wert) {
    const int bezirk = leseBezirksnummer(wert, 3);
    return bezirk >= 1 && bezirk <= 898;
}

bool pruefeKennungNW(std::string_view wert) {
    return wert[8] == '1' || wert[8] == '3';
}

bool hatFormDesLandes(std::string_view wert, const EWAzLand& land) {
    static const Regex muster(EWAZ_MUSTER);
    return wert.size() == land.laenge + 1 && muster.passtGanz(wert) &&
           (land.nummer != EWAzLand::SCHLESWIG_HOLSTEIN || pruefeBezirkSH(wert)) &&
           (land.nummer != EWAzLand::NORDRHEIN_WESTFALEN || pruefeKennungNW(wert));
}

/// The cross sums of the digits, weighted 2, 1, 2, ... from the third to the last before the check digit.
int summeDerQuersummen(const Digits& ziffern) {
    int summe = 0;
    for (std::size_t i = 2; i + 1 < ziffern.size(); ++i) {
        summe += i % 2 == 0 ? quersumme(std::int64_t{2} * ziffern[i]) : ziffern[i];
    }
    return summe;
}

/// Nothing when the value is no display form of the Land that it names.
std::optional<std::string> leseOberflaeche(std::string_view wert, const IDefdatenSteuernummer& defdaten) {
    const auto trenner = wert.find(LAND_TRENNER);
    const auto kuerzel = trenner == std::string_view::npos ? wert : wert.substr(trenner + 1);
    if (kuerzel.empty() || !defdaten.isLaenderkuerzelGueltig(std::string(kuerzel))) {
        return std::nullopt;
    }
    const EWAzLand* land = EWAzLand::mitKuerzel(kuerzel);
    if (land == nullptr || !land->darstellungsmuster().passtGanz(wert)) {
        return std::nullopt;
    }
    static const std::vector EWAZ_TRENNZEICHEN = {' ', '/', '.', '-'};
    const std::string ziffern = StringUtil::replaceChars(wert.substr(0, trenner), EWAZ_TRENNZEICHEN, "");
    const int stellen = land->finanzamtStellen;
    const std::string finanzamt = bildeBundesfinanzamtsnummer(land->nummer, ziffern.substr(0, stellen), stellen);
    if (!finanzamt.starts_with(intToString(land->nummer))) {
        return std::nullopt;
    }
    return finanzamt + land->kennziffer + ziffern.substr(stellen);
}

}  // namespace

int EWAzVerifier::getLandnummer(std::string_view wert) {
    return StringUtil::toInt(wert.substr(0, wert.starts_with('5') || wert.starts_with('9') ? 1 : 2));
}

std::string_view EWAzVerifier::getLaenderkuerzel(int landnummer) {
    const EWAzLand* land = EWAzLand::mitNummer(landnummer);
    return land == nullptr ? std::string_view() : land->kuerzel;
}

int EWAzVerifier::verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    const EWAzLand* land = EWAzLand::mitNummer(getLandnummer(wert));
    return land == nullptr ? Fehler::EWAZ_AUFBAU : pruefeAktenzeichen(wert, *land, *defdaten);
}

int EWAzVerifier::pruefeAktenzeichen(std::string_view wert, const EWAzLand& land,
                                     const IDefdatenSteuernummer& defdaten) {
    if (!hatFormDesLandes(wert, land)) {
        return Fehler::EWAZ_AUFBAU;
    }
    const int finanzamt = leseFinanzamtsnummer(wert);
    if (!getFinanzamtsnummern(finanzamt / 100).contains(finanzamt) &&
        !defdaten.isFinanzamtFuerAktenzeichenGueltig(finanzamt)) {
        return Fehler::EWAZ_FINANZAMT;
    }
    if (wert[KENNZIFFER_POSITION] != land.kennziffer) {
        return Fehler::EWAZ_KENNZIFFER;
    }
    return pruefePruefziffer(wert, land.verfahren, defdaten) ? Fehler::KEIN_FEHLER : Fehler::EWAZ_PRUEFZIFFER;
}

bool EWAzVerifier::pruefePruefziffer(std::string_view wert, EWAzVerfahren verfahren,
                                     const IDefdatenSteuernummer& defdaten) {
    Digits d = digitsOf(wert);
    d.erase(d.begin() + KENNZIFFER_POSITION);
    switch (verfahren) {
        case EWAzVerfahren::GEWICHTE_5432:
            return letzteZiffer(weightedSum(d, {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2})) == d.back();
        case EWAzVerfahren::QUERSUMMEN:
            return complement(summeDerQuersummen(d), 10) == d.back();
        case EWAzVerfahren::GEWICHTE_137:
            return letzteZiffer(weightedSum(d, {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7})) == d.back();
        case EWAzVerfahren::GEWICHTE_NRW:
            return letzteZiffer(weightedSum(d, {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8})) == d.back();
        case EWAzVerfahren::STEUERNUMMER:
            return SteuernummerVerifier::getInstance().pruefeSteuernummer(wert, &defdaten, steuernummerMuster(),
                                                                          /*bufaBekannt=*/true) == Fehler::KEIN_FEHLER;
    }
    return false;
}

ConvertResult EWAzVerifier::convertFromOberflaeche(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    if (const auto intern = leseOberflaeche(wert, *defdaten)) {
        return {*intern, {}};
    }
    return {std::string(wert), EWAZ_FEHLERTEXT};
}

ConvertResult EWAzVerifier::convertToOberflaeche(std::string_view wert, const IDefdatenSteuernummer* defdaten) const {
    if (const int fehler = verify(wert, defdaten); fehler != Fehler::KEIN_FEHLER) {
        const auto grund =
            UtilFehlerLookup().getFehlertext(UtilFehlerLookup::ungueltigesEinheitswertAktenzeichen, fehler);
        return {std::string(wert), "Konvertiere nur gültige Aktenzeichen. " + grund};
    }
    const EWAzLand& land = *EWAzLand::mitNummer(getLandnummer(wert));
    std::string text(angezeigteFinanzamtsziffern(wert, land.finanzamtStellen));
    text.append(wert.substr(KENNZIFFER_POSITION + 1)).append(1, LAND_TRENNER).append(getLaenderkuerzel(land.nummer));
    return {text, {}};
}

}  // namespace sorvikrules_51_0
