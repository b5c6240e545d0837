/*
 * Holds the length check and the case-blind ordering that several text formats share. Callers
 * count the characters themselves, so each format decides what counts as one.
 */
#include "rules/meta/formats/TextRegeln.h"

#include <algorithm>
#include <utility>

#include "rules/meta/check/Fehlermeldung.h"
#include "rules/meta/display/DarstellungsInformation.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/formats/FormatDefinitionBasis.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

// The cast fixes the sign, which plain `char` leaves to the platform: byte 0xC3 becomes -61 and
// sorts before "A" with 65.
signed char sortierZeichen(char c) {
    return static_cast<signed char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

}  // namespace

int pruefeTextLaenge(std::size_t laenge, int minLaenge, int maxLaenge, const FormatPruefKontext& kontext) {
    // A plain `<` would turn a minimum of -1 into a huge unsigned number and refuse every text.
    if (std::cmp_less(laenge, minLaenge)) {
        return meldeFormalenFehler(
            IFormaleFehlerConstants::stringZuKurz,
            StringUtil::replaceAll(getFehlertext(STRING_ZU_KURZ), "<minLength>", intToString(minLaenge)), kontext);
    }
    // Without the first condition any length would exceed a limit of -1.
    if (maxLaenge > 0 && std::cmp_greater(laenge, maxLaenge)) {
        return meldeFormalenFehler(
            IFormaleFehlerConstants::stringZuLang,
            StringUtil::replaceAll(getFehlertext(STRING_ZU_LANG), "<maxLength>", intToString(maxLaenge)), kontext);
    }
    return PRUEFUNG_GUELTIG;
}

int vergleicheOhneGrossKlein(std::string_view a, std::string_view b) {
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                          [](char x, char y) { return sortierZeichen(x) == sortierZeichen(y); });
    // One text is the beginning of the other, so the shorter comes first: "ab" before "ABC".
    if (inA == a.end() || inB == b.end()) {
        return vergleicheNachOrdnung(a.size(), b.size());
    }
    return vergleicheNachOrdnung(sortierZeichen(*inA), sortierZeichen(*inB));
}

std::string_view geltenderText(std::string_view dargestellt, std::string_view eigener) {
    return dargestellt == DarstellungsInformation::NICHT_GESETZT ? eigener : dargestellt;
}

}  // namespace sorvikrules_51_0
