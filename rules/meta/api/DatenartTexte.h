#pragma once

#include <string>

#include "rules/meta/api/IMetaDatenartVZApp.h"

namespace sorvikrules_51_0 {

// The texts that the XML reader and writer of a data type ask for, each under the key of the same name.
// No state is kept.

std::string getAnhaengeNamespace(const IMetaDatenartVZApp& app);
std::string getAnhaengeVersion(const IMetaDatenartVZApp& app);
std::string getDVLNamespace(const IMetaDatenartVZApp& app);
std::string getEXMLRootElementName(const IMetaDatenartVZApp& app);
std::string getEXMLSchemaSpecificationVersion(const IMetaDatenartVZApp& app);

}  // namespace sorvikrules_51_0
