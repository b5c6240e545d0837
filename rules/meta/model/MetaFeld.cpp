/*
 * Holds the properties of one field and works out which source answers a key. The constructor
 * creates the format, copies the record into the property bag and then adds values that are meant
 * to hide those of the format. `getWert` looks in the bag first and turns to the format only for
 * format keys, while the decimal separator comes from the data type. `getWertParams` adds the
 * cases that need an argument: checking a value, the length as displayed, and a single annotation.
 */
#include "rules/meta/model/MetaFeld.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/formats/FormatDefinitionDatumBereich.h"
#include "rules/meta/formats/FormatDefinitionString.h"
#include "rules/meta/formats/TextRegeln.h"
#include "rules/meta/model/FormatFactory.h"
#include "rules/meta/model/MetaDatenartVZApp.h"
#include "rules/meta/text/PfadText.h"
#include "rules/meta/text/StringUtil.h"
#include "rules/meta/text/Utf8.h"

namespace sorvikrules_51_0 {

namespace {

const MetaEntity& leeresFeld() {
    static const MetaEntity entity(MetaFeldSchluessel);
    return entity;
}

// Lengths count characters, not bytes: "für" has 3, though it takes 4 bytes in UTF-8.
int zeichenzahl(std::string_view text) {
    return static_cast<int>(utf8Laenge(text));
}

/// Both 0 for an empty list.
std::pair<int, int> kuerzesterUndLaengster(const std::vector<std::string>& texte) {
    // `minmax_element` would return the end iterator for an empty list, which must not be
    // dereferenced.
    if (texte.empty()) {
        return {0, 0};
    }
    // Compares by character count, not alphabetically: {"A", "BCD", "EF"} gives 1 and 3.
    const auto [kurz, lang] = std::minmax_element(
        texte.begin(), texte.end(), [](const auto& a, const auto& b) { return zeichenzahl(a) < zeichenzahl(b); });
    return {zeichenzahl(*kurz), zeichenzahl(*lang)};
}

}  // namespace

// `name_` is cut from `pfad_`, so `pfad_` must stay declared before it. The bag starts as a copy
// of one empty entity.
MetaFeld::MetaFeld(const MetaDatenartVZApp* app, const MetaFeldDefinition& definition, Annotationen annotationen)
    : app_(app),
      definition_(definition),
      format_(erzeugeFormatDefinition(definition.feldtyp, definition.format, app)),
      entity_(leeresFeld()),
      pfad_(definition.pfad),
      name_(getLetztesPfadSegment(pfad_)),
      uniqueName_(definition.uniqueName) {
    // Has to come first in the body, since the steps below dereference `format_`.
    if (!format_) {
        verweigereRecord(pfad_, "hat kein bekanntes Format");
    }
    setzeRecordWerte();
    setzeAbweichendeFormatWerte();
    setSbKzIndexFeld(nullptr);
    if (!annotationen.empty()) {
        entity_.setWert(KEY_Annotation, std::move(annotationen));
    }
}

void MetaFeld::setzeRecordWerte() {
    entity_.setWert(KEY_Name, name_);
    entity_.setWert(KEY_UniqueName, uniqueName_);
    entity_.setWert(KEY_PfadName, pfad_);
    // Widened so that the `boost::any` holds a `long`; a reader must cast to exactly that type.
    entity_.setWert(KEY_MaxZeile, long{definition_.maxZeile});
    entity_.setWert(KEY_Validierung, definition_.validierung);
    entity_.setWert(KEY_FormatKennzeichen, std::string(definition_.formatKennzeichen));
    entity_.setWert(KEY_EingefuegtKennzeichen, std::string(definition_.eingefuegtKennzeichen));
    entity_.setWert(KEY_Sonderdruck, std::string(definition_.sonderdruck));
    entity_.setWert(KEY_VordruckZeilennummer, std::string(definition_.vordruckZeilennummer));
    entity_.setWert(KEY_TransientField, definition_.transientField);
    entity_.setWert(KEY_ExplicitlyMandatory, definition_.explicitlyMandatory);
    entity_.setWert(KEY_IndexField, definition_.indexField);
    entity_.setWert(KEY_HierarchyLevel4UsbMapping, definition_.hierarchyLevel4UsbMapping);
    // A null pointer leaves the key empty, which differs from an empty vector. Otherwise the given
    // count of 32-bit entries is widened to `long`.
    if (const std::int32_t* ebenen = definition_.sbKzRepetition1) {
        entity_.setWert(KEY_SbKzRepetition1, std::vector<long>(ebenen, ebenen + definition_.anzahlSbKzRepetition1));
    }
    // The message exists only for mandatory fields; others keep the key empty. An empty text in
    // the record is replaced by the general text for a missing mandatory field.
    if (definition_.explicitlyMandatory) {
        const std::string text = definition_.customErrorMessageForRequired;
        entity_.setWert(KEY_CustomErrorMessageForRequired, text.empty() ? getFehlertext(PFLICHTFELD_FEHLT) : text);
    }
}

// A value set here wins over the format's, because `getWert` prefers a filled entry of the bag.
// Formats other than `FormatDefinitionString`, and its remaining field types, keep what the format
// answers.
void MetaFeld::setzeAbweichendeFormatWerte() {
    const auto* format = dynamic_cast<const FormatDefinitionString*>(format_.get());
    if (format == nullptr) {
        return;
    }
    // An enumeration takes its lengths from its values: {"1", "10", "100"} gives 1 and 3. An empty
    // list stores 0 and 0, which still hide the format's lengths.
    if (getFeldtyp() == FormatDefinitionString::FELDTYP_ENUMERATION) {
        const auto [min, max] =
            kuerzesterUndLaengster(wertAls<std::vector<std::string>>(*format, KEY_EnumerationWerte));
        entity_.setWert(KEY_MinLaenge, min);
        entity_.setWert(KEY_MaxLaenge, max);
        entity_.setWert(KEY_Fehlertext, format->getEnumerationFehlertext());
    } else if (getFeldtyp() == FormatDefinitionString::FELDTYP_STRING) {
        entity_.setWert(KEY_MinLaenge, format->getMetaMinLaenge());
        entity_.setWert(KEY_MaxLaenge, format->getMetaMaxLaenge());
    }
}

// `getWert` asks the format only for keys in this list. A format property that is left out here
// would come back empty whenever the field has no value of its own.
bool MetaFeld::istFormatSchluessel(std::string_view schluessel) {
    constexpr std::array FORMAT_SCHLUESSEL{KEY_MinLaenge,
                                           KEY_MaxLaenge,
                                           KEY_Feldtyp,
                                           KEY_Fehlertext,
                                           KEY_Nachkommastellen,
                                           KEY_Format,
                                           KEY_WertWahr,
                                           KEY_WertFalsch,
                                           KEY_EnumerationWerte,
                                           KEY_EnumerationOberflaechenwerte,
                                           KEY_EnumerationCategoryValues,
                                           KEY_SValue};
    return std::find(FORMAT_SCHLUESSEL.begin(), FORMAT_SCHLUESSEL.end(), schluessel) != FORMAT_SCHLUESSEL.end();
}

const boost::any& MetaFeld::getWert(std::string_view schluessel) const {
    // The two constants differ only in one capital letter: this one belongs to the field, the
    // other to the data type.
    if (schluessel == KEY_DezimalTrenner) {
        return app_->getWert(KEY_Dezimaltrenner);
    }
    // Comes before the format is asked, so a key that fields do not allow throws here.
    const boost::any& eigener = entity_.getWert(schluessel);
    if (!eigener.empty() || !istFormatSchluessel(schluessel)) {
        return eigener;
    }
    // A field that is no enumeration has no categories; an enumeration has those of its format, if any.
    static const boost::any keineKategorien = FormatDefinitionString::Kategorien();
    // `keineKategorien` is static because a reference to it is returned, and that would dangle
    // with a local object.
    const bool ohneKategorien =
        schluessel == KEY_EnumerationCategoryValues && getFeldtyp() != FormatDefinitionString::FELDTYP_ENUMERATION;
    return ohneKategorien ? keineKategorien : format_->getWert(schluessel);
}

boost::any MetaFeld::getWertParams(std::string_view schluessel, const std::vector<boost::any>& params) const {
    // The same key has two meanings: without parameters it yields the number from the record, with
    // them it checks a value.
    if (schluessel == KEY_Validierung) {
        return validiere(params);
    }
    if (schluessel == KEY_MinLaenge || schluessel == KEY_MaxLaenge) {
        return getLaenge(schluessel, params);
    }
    return schluessel == KEY_Annotation ? entity_.getAnnotationWert(schluessel, params) : getWert(schluessel);
}

boost::any MetaFeld::getLaenge(std::string_view schluessel, const std::vector<boost::any>& params) const {
    if (params.size() > 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    }
    const int typ = format_->getTyp();
    const bool haengtVonDarstellungAb =
        typ == FORMAT_DATUM || typ == FORMAT_DATUM_BEREICH || typ == FORMAT_JA || typ == FORMAT_JA_NEIN;
    // For formats whose length does not depend on the display, a parameter is ignored without
    // looking at its type; the type check below applies only to dates, date ranges and yes/no
    // fields.
    if (params.empty() || !haengtVonDarstellungAb) {
        return getWert(schluessel);
    }
    const auto* info = boost::any_cast<DarstellungsInformation>(&params.front());
    if (info == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
    }
    return getDarstellungsLaenge(*info, schluessel);
}

int MetaFeld::getDarstellungsLaenge(const DarstellungsInformation& info, std::string_view schluessel) const {
    const DarstellungsKontext kontext = erzeugeDarstellungsKontext(&info);
    // `getLaenge` passes only the two length keys, so anything but the maximum means the minimum.
    const bool max = schluessel == KEY_MaxLaenge;
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format_.get())) {
        return max ? kontext.getMaxLaengeDatumBereich(bereich->getFormat(), bereich->getBereichsTrenner())
                   : kontext.getMinLaengeDatumBereich(bereich->getFormat(), bereich->getBereichsTrenner());
    }
    if (const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format_.get())) {
        return max ? kontext.getMaxLaengeDatum(datum->getFormat()) : kontext.getMinLaengeDatum(datum->getFormat());
    }
    // Only one text can appear here, so minimum and maximum are equal once the display information
    // sets it. Otherwise the field's own length applies.
    if (format_->getTyp() == FORMAT_JA) {
        const bool angegeben = kontext.getWertWahr() != DarstellungsInformation::NICHT_GESETZT;
        return angegeben ? zeichenzahl(kontext.getWertWahr()) : wertAls<int>(*this, schluessel);
    }
    // Either text may be shown, so the range spans both: "ja" and "nein" give a minimum of 2 and a
    // maximum of 4.
    const int wahr = zeichenzahl(geltenderText(kontext.getWertWahr(), wertAls<std::string>(*this, KEY_WertWahr)));
    const int falsch = zeichenzahl(geltenderText(kontext.getWertFalsch(), wertAls<std::string>(*this, KEY_WertFalsch)));
    return max ? std::max(wahr, falsch) : std::min(wahr, falsch);
}

const std::string& MetaFeld::getFeldtyp() const {
    return wertAls<std::string>(*format_, KEY_Feldtyp);
}

const IMetaContainer* MetaFeld::getObersterContainer() const {
    return app_->getContainer(pathPrefix(pfad_, 0));
}

int MetaFeld::getVZJahr() const {
    // The cast yields null when the data type left "VZ" empty, which it does for a `vz` of 0; a
    // text such as "2021" becomes 2021.
    const auto* vz = boost::any_cast<std::string>(&app_->getWert(KEY_VZ));
    return vz == nullptr ? STANDARD_VZ_JAHR : StringUtil::toInt(*vz);
}

// Reads the separator and the year from the data type, which sets them only after its fields have
// been added. No context can therefore be built while the records are still being read in.
DarstellungsKontext MetaFeld::erzeugeDarstellungsKontext(const DarstellungsInformation* info) const {
    const DarstellungsInformation intern;
    return {wertAls<char>(*app_, KEY_Dezimaltrenner), info == nullptr ? intern : *info, getVZJahr()};
}

}  // namespace sorvikrules_51_0
