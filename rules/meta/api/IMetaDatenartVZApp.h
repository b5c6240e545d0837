#pragma once

#include <vector>

#include "rules/meta/api/IMetaEntity.h"

namespace sorvikrules_51_0 {

/// The meta data of a data type, from which its containers and fields are reached.
/// Ownership and threads: see `IMetaEntity`.
class IMetaDatenartVZApp : public IMetaEntity {
public:
    /// The values that need arguments.
    virtual boost::any getWertParams(std::string_view schluessel, const std::vector<boost::any>& params) const = 0;
};

}  // namespace sorvikrules_51_0
