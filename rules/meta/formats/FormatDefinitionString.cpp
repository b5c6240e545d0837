/*
 * Checks, converts and orders the values of text fields. A check tests pattern, value list, line
 * breaks and length in that order and reports only the first that fails. For free texts and open
 * enumerations the value list is empty: its test is skipped, conversion hands the text back, and
 * sorting goes by the alphabet. The pattern is compiled on first use within const methods, so a
 * once flag guards the mutable members that keep the outcome.
 */
#include "rules/meta/formats/FormatDefinitionString.h"

#include <algorithm>
#include <stdexcept>

#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/check/Fehlermeldung.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/formats/TextRegeln.h"
#include "rules/meta/text/Utf8.h"

namespace sorvikrules_51_0 {

namespace {

bool hatZeilenumbruch(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
}

/// A line break counts once, whichever way it is written.
std::size_t zaehleZeichen(std::string_view text) {
    // "a\r\nb" has four characters; the one pair found takes one off, which leaves three.
    constexpr std::string_view CR_LF = "\r\n";
    std::size_t anzahl = utf8Laenge(text);
    for (std::size_t i = text.find(CR_LF); i != std::string_view::npos; i = text.find(CR_LF, i + CR_LF.size())) {
        --anzahl;
    }
    return anzahl;
}

}  // namespace

FormatDefinitionString::FormatDefinitionString(const StringFormatRecord& record)
    : FormatDefinitionBasis(FELDTYP_STRING, record.minLaenge, record.maxLaenge),
      minLaenge_(record.minLaenge),
      maxLaenge_(record.maxLaenge),
      metaMinLaenge_(record.metaMinLaenge),
      metaMaxLaenge_(record.metaMaxLaenge),
      muster_(record.muster),
      fehlertext_(record.fehlertext),
      zeilenumbruchErlaubt_(record.zeilenumbruchErlaubt),
      ohneKonvertierung_(record.ohneKonvertierung) {
    // With no minimum in the record the metadata answers 1, but `minLaenge_` stays at -1, so the
    // check does not refuse an empty text for its length.
    if (minLaenge_ == KEINE_GRENZE) {
        setWert(KEY_MinLaenge, 1L);
    }
    if (!fehlertext_.empty()) {
        setWert(KEY_Fehlertext, fehlertext_);
    }
}

int FormatDefinitionString::pruefe(const FormatPruefKontext& kontext, const IMetaDataValidierung* /*metaDaten*/) const {
    const std::string& wert = kontext.getWert();
    if (!muster_.empty() && !getMuster().passtGanz(wert)) {
        return meldeFalschesMuster(fehlertext_, kontext);
    }
    if (!werte_.istLeer() && !werte_.enthaelt(wert, kontext.getDarstellungsKontext()->isKonvertiereEnumerationen())) {
        return meldeFalschesMuster(getEnumerationFehlertext(), kontext);
    }
    if (!zeilenumbruchErlaubt_ && hatZeilenumbruch(wert)) {
        return meldeFormalenFehler(IFormaleFehlerConstants::stringMitNewline, getFehlertext(STRING_MIT_NEWLINE),
                                   kontext);
    }
    return pruefeTextLaenge(zaehleZeichen(wert), minLaenge_, maxLaenge_, kontext);
}

std::string FormatDefinitionString::convert(std::string_view wert, const DarstellungsKontext& kontext,
                                            bool zurDarstellung, const IDefdatenSteuernummer* /*defdaten*/) const {
    return std::string(kontext.isKonvertiereEnumerationen() ? werte_.convert(wert, zurDarstellung) : wert);
}

// Values outside a closed list all get its length as their position, so they sort after the listed
// ones and count as equal to each other.
int FormatDefinitionString::vergleiche(std::string_view a, std::string_view b) const {
    return werte_.istLeer() ? vergleicheOhneGrossKlein(a, b)
                            : vergleicheNachOrdnung(werte_.getPosition(a), werte_.getPosition(b));
}

std::string FormatDefinitionString::getEnumerationFehlertext() const {
    return fehlertext_.empty() ? getFehlertext(ENUMERATION_UNGUELTIGER_WERT) : fehlertext_;
}

const Regex& FormatDefinitionString::getMuster() const {
    // The failure is kept too, so that a broken pattern is not compiled again for every value.
    std::call_once(musterUebersetzt_, [this] {
        // An exception that left the lambda would leave the flag unset, and the next call would
        // compile again. That still holds for exceptions other than `std::runtime_error`.
        try {
            regex_.emplace(muster_);
        } catch (const std::runtime_error&) {
            musterFehler_ = std::current_exception();
        }
    });
    // After `call_once` has returned, either the expression or the stored failure is set.
    if (!regex_) {
        std::rethrow_exception(musterFehler_);
    }
    return *regex_;
}

// Serves pattern and enumeration alike, so both failures carry the same error id and differ only
// in their text.
int FormatDefinitionString::meldeFalschesMuster(std::string_view text, const FormatPruefKontext& kontext) const {
    return meldeFormalenFehler(IFormaleFehlerConstants::stringFalschesMuster, ersetzeFeldPlatzhalter(text, kontext),
                               kontext);
}

}  // namespace sorvikrules_51_0
