#pragma once

#include <string>
#include <vector>

#include "rules/meta/api/IMetaEntity.h"

namespace sorvikrules_51_0 {

class DarstellungsInformation;
class IDefdatenSteuernummer;

/// The meta data of one field. Ownership and threads: see `IMetaEntity`.
class IMetaFeld : public IMetaEntity {
public:
    /// The second SbKz text of the occurrence with these indices.
    virtual const std::string& getSbKzZweiterText(const std::vector<long>& indices,
                                                  const std::string& indexFeldWert) const = 0;
    /// The values that need arguments.
    virtual boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& params) const = 0;
    /// The first SbKz text of the occurrence with these indices.
    virtual const std::string& getSbKzErsterText(const std::vector<long>& indices,
                                                 const std::string& indexFeldWert) const = 0;
    /// Converts a value to its display form or back. `defdaten` may be null.
    /// Throws `FormalUngueltigException` when the value fails the field's formal check.
    virtual std::string convert(const std::string& wert, const DarstellungsInformation& info, bool zurDarstellung,
                                const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace sorvikrules_51_0
