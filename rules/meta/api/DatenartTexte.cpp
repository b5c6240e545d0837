/*
 * Reads text properties of a data type by fixed keys through wertAls. The value must be stored as
 * a std::string: an unset one or one of another type throws boost::bad_any_cast rather than giving
 * an empty text.
 */
#include "rules/meta/api/DatenartTexte.h"

#include "rules/meta/api/MetaSchluessel.h"

namespace sorvikrules_51_0 {

// Returns a copy, so the result does not depend on the life of app; the same holds for the
// functions below.
std::string getAnhaengeNamespace(const IMetaDatenartVZApp& app) {
    return wertAls<std::string>(app, KEY_AnhaengeNamespace);
}

std::string getAnhaengeVersion(const IMetaDatenartVZApp& app) {
    return wertAls<std::string>(app, KEY_AnhaengeVersion);
}

std::string getDVLNamespace(const IMetaDatenartVZApp& app) {
    return wertAls<std::string>(app, KEY_DVLNamespace);
}

std::string getEXMLRootElementName(const IMetaDatenartVZApp& app) {
    return wertAls<std::string>(app, KEY_eXMLRootElementName);
}

std::string getEXMLSchemaSpecificationVersion(const IMetaDatenartVZApp& app) {
    return wertAls<std::string>(app, KEY_eXMLSchemaSpecificationVersion);
}

}  // namespace sorvikrules_51_0
