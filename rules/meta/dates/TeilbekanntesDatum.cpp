/*
 * Checks the open parts of a partially known date against what its kind allows. `angabe` notes for
 * day, month and year whether it is written open or as a single "0", and one function for each
 * kind with optional parts looks at these notes. The first broken rule decides the result, so the
 * order of the tests chooses the error that is reported.
 */
#include "rules/meta/dates/TeilbekanntesDatum.h"

#include <stdexcept>

#include "rules/meta/errors/RuntimeFormalErrorEnum.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

/// How one part is written. A single "0", which "d" and "M" let through, is never the way to leave a part open.
struct Angabe {
    bool offen;
    bool einzelneNull;

    bool istNull() const { return offen || einzelneNull; }
};

struct Angaben {
    Angabe tag;
    Angabe monat;
    Angabe jahr;
};

Angabe angabe(const DatumText& text, const DatumsTeil& teil) {
    const std::string wert = text.getTeil(teil);
    // Compared as text, since "0" and "00" are the same number but are told apart here. A part
    // missing from the pattern is neither.
    return {wert == teil.getText(), wert == "0"};
}

int pruefeTagOptional(const Angaben& datum) {
    if (datum.tag.einzelneNull) {
        return TEILDATUM_TAG_0;
    }
    if (datum.monat.istNull()) {
        return datum.monat.offen ? TEILDATUM_MONAT_00_UNZULAESSIG : TEILDATUM_MONAT_0_UNZULAESSIG;
    }
    return datum.jahr.offen ? TEILDATUM_JAHR_0000_UNZULAESSIG : KEIN_FORMALER_FEHLER;
}

int pruefeMonatOptional(const Angaben& datum) {
    if (datum.tag.einzelneNull) {
        return datum.monat.offen ? TEILDATUM_TAG_0_OHNE_MONAT : TEILDATUM_TAG_0;
    }
    if (datum.monat.einzelneNull) {
        return datum.tag.offen ? TEILDATUM_MONAT_0_OHNE_TAG : TEILDATUM_MONAT_0_MIT_TAG;
    }
    // An open month needs an open day: "00.00.2023" passes, "15.00.2023" does not.
    if (datum.monat.offen && !datum.tag.offen) {
        return TEILDATUM_TAG_OHNE_MONAT;
    }
    return datum.jahr.offen ? TEILDATUM_JAHR_0000_UNZULAESSIG : KEIN_FORMALER_FEHLER;
}

int pruefeJahrOptional(const Angaben& datum) {
    // An open year needs month and day to be zero too, so "00.12.0000" fails here.
    if (datum.jahr.offen && !(datum.monat.istNull() && datum.tag.istNull())) {
        return TEILDATUM_TAG_ODER_MONAT_OHNE_JAHR;
    }
    if (datum.tag.einzelneNull && datum.monat.istNull()) {
        return TEILDATUM_TAG_0_OHNE_MONAT;
    }
    if (datum.jahr.offen) {
        return datum.monat.einzelneNull ? TEILDATUM_MONAT_0_OHNE_JAHR : KEIN_FORMALER_FEHLER;
    }
    // The year is not open from here on, so only the rules for day and month can still fail.
    return pruefeMonatOptional(datum);
}

}  // namespace

int pruefeTeilbekanntesDatum(const DatumText& text, int teilbekanntheit) {
    const Angaben datum{angabe(text, DatumsTeil::TAG), angabe(text, DatumsTeil::MONAT), angabe(text, DatumsTeil::JAHR)};
    switch (teilbekanntheit) {
        case BEKANNT:
            return KEIN_FORMALER_FEHLER;
        case TAG_OPTIONAL:
            return pruefeTagOptional(datum);
        case MONAT_OPTIONAL:
            return pruefeMonatOptional(datum);
        case JAHR_OPTIONAL:
            return pruefeJahrOptional(datum);
        default:
            throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + intToString(teilbekanntheit));
    }
}

}  // namespace sorvikrules_51_0
