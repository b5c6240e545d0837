#pragma once

#include <vector>

#include "rules/meta/api/IMetaEntity.h"

namespace sorvikrules_51_0 {

/// The meta data of one container, a group of fields and further containers.
/// Ownership and threads: see `IMetaEntity`.
class IMetaContainer : public IMetaEntity {
public:
    /// The values that need arguments.
    virtual boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& params) const = 0;
};

}  // namespace sorvikrules_51_0
