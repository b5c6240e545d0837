#pragma once

#include <memory>

#include "rules/meta/api/IFormatDefinition.h"
#include "rules/meta/model/MetaRecords.h"

namespace sorvikrules_51_0 {

class MetaDatenartVZApp;

/// Builds a format from the record of its field type; null for an unknown type or a null record.
/// Only an enumeration with a table reads `app`, whose tables must outlive the format; without one it throws
/// `std::invalid_argument`. Exceptions of the format's constructor pass. No state is kept.
std::unique_ptr<IFormatDefinition> erzeugeFormatDefinition(FeldtypNummer feldtyp, const void* formatRecord,
                                                           const MetaDatenartVZApp* app);

}  // namespace sorvikrules_51_0
