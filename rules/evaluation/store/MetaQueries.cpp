/*
 * Turns the generic property access of the meta data into typed answers for the store and the
 * rules. The functions keep no state: they ask for a path, a format or a keyed property and unwrap
 * what comes back. The first group starts from the validation interface, while the last four
 * functions read a field or entity that the caller already holds.
 */
#include "rules/evaluation/store/MetaQueries.h"

#include <stdexcept>
#include <typeinfo>

#include "rules/meta/api/MetaSchluessel.h"
#include "rules/meta/formats/FormatDefinitionString.h"
#include "rules/meta/formats/FormatDefinitionZahl.h"
#include "rules/meta/text/PfadText.h"

namespace sorvikrules_51_0 {

std::string getUniqueNameCopy(std::string_view name, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(name);
}

std::string getFormName(std::string_view uniqueName, const IMetaDataValidierung& meta) {
    return getErstesPfadSegment(meta.getPfadName(uniqueName));
}

bool hasUsbIndexFields(const IMetaDataValidierung& meta) {
    return !meta.getUSBIndexFeldNamen().empty();
}

bool isZahlFeld(std::string_view uniqueName, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
    // typeid compares the exact class, so a format derived from FormatDefinitionZahl gives false,
    // whereas the dynamic_cast in getSpaltenwert also accepts derived formats.
    return format != nullptr && typeid(*format) == typeid(FormatDefinitionZahl);
}

const std::string& getSpaltenwert(std::string_view uniqueName, std::string_view wert, std::string_view column,
                                  const IMetaDataValidierung& meta) {
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta.getFormatDefinition(uniqueName));
    if (format == nullptr) {
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: Das Feld <" + std::string(uniqueName) +
                                    "> hat keine Wertetabelle.");
    }
    return format->getSpaltenwert(wert, column);
}

std::string getDefaultWert(std::string_view uniqueName, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
    // The pointer form of any_cast yields null when the property is empty or holds another type,
    // so such a format leads to an empty text and not to an exception.
    const auto* wert = format == nullptr ? nullptr : boost::any_cast<std::string>(&format->getWert(KEY_SValue));
    return wert == nullptr ? std::string() : *wert;
}

const std::string& uniqueNameOf(const IMetaFeld& feld) {
    // The reference form makes no copy, and throws boost::bad_any_cast if the property does not
    // hold a std::string.
    return boost::any_cast<const std::string&>(feld.getWert(KEY_UniqueName));
}

const std::string& pfadNameOf(const IMetaFeld& feld) {
    return boost::any_cast<const std::string&>(feld.getWert(KEY_PfadName));
}

bool isTransientField(const IMetaFeld& feld) {
    return boost::any_cast<bool>(feld.getWert(KEY_TransientField));
}

bool isEXMLRootGroupLevelAsRoot(const IMetaEntity& datenart) {
    return boost::any_cast<bool>(datenart.getWert(KEY_eXMLRootGroupLevelAsRoot));
}

}  // namespace sorvikrules_51_0
