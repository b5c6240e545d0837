/*
 * Translates placeholders in error texts from German to internal names by plain substring
 * replacement. A text equal to one known sentence is swapped whole; any other text runs through
 * the table row by row, each row working on the result of the one before. Text that matches no row
 * comes back unchanged.
 */
#include "rules/meta/errors/Platzhalter.h"

#include <array>

#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

struct Ersetzung {
    std::string_view deutsch;
    std::string_view intern;
};

/// The default text of an enumeration is handed out like a field's own error text, which says "$Feld$".
constexpr Ersetzung UNGUELTIGER_WERT{"Das Feld '$<FeldName>$' enthält einen ungültigen Wert.",
                                     "Das Feld '$Feld$' enthält einen ungültigen Wert."};

// A row matches only with its brackets and neighbours: "<AnzahlNachkommastellen>" does not touch
// "<AnzahlNachkommastellenBis>", and "<DezimalTrenner>" without the 0 before it stays as it is. No
// right side contains a left side, so no row rewrites what an earlier one has put in.
constexpr std::array<Ersetzung, 24> PLATZHALTER{{
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
}};

}  // namespace

std::string konvertierePlatzhalter(std::string_view text) {
    // Must come before the loop, whose second row would turn "$<FeldName>$" into "$<fieldName>$"
    // instead of "$Feld$".
    if (text == UNGUELTIGER_WERT.deutsch) {
        return std::string(UNGUELTIGER_WERT.intern);
    }
    std::string ergebnis(text);
    for (const auto& [deutsch, intern] : PLATZHALTER) {
        ergebnis = StringUtil::replaceAll(ergebnis, deutsch, intern);
    }
    return ergebnis;
}

}  // namespace sorvikrules_51_0
