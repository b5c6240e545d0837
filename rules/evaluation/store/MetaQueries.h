#pragma once

#include <string>
#include <string_view>

#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/api/IMetaFeld.h"

namespace sorvikrules_51_0 {

// What the store and the rules ask of the meta data, which own every text that is returned by reference.
// Any thread may call. The errors of `IMetaDataValidierung` and `IMetaEntity` pass through.

std::string getUniqueNameCopy(std::string_view name, const IMetaDataValidierung& meta);
/// The name of the form that holds a field or container.
std::string getFormName(std::string_view uniqueName, const IMetaDataValidierung& meta);
bool hasUsbIndexFields(const IMetaDataValidierung& meta);
/// Whether the field's format is `FormatDefinitionZahl` itself; false for an unknown field.
bool isZahlFeld(std::string_view uniqueName, const IMetaDataValidierung& meta);
/// A column of the field's value table, in the row of `wert`.
/// Throws `std::invalid_argument` unless the field has a string format.
const std::string& getSpaltenwert(std::string_view uniqueName, std::string_view wert, std::string_view column,
                                  const IMetaDataValidierung& meta);
/// The default value of an index field; empty when it has none.
std::string getDefaultWert(std::string_view uniqueName, const IMetaDataValidierung& meta);

const std::string& uniqueNameOf(const IMetaFeld& feld);
const std::string& pfadNameOf(const IMetaFeld& feld);
bool isTransientField(const IMetaFeld& feld);
bool isEXMLRootGroupLevelAsRoot(const IMetaEntity& datenart);

}  // namespace sorvikrules_51_0
