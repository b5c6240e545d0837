#pragma once

#include "comp/quorkiv2/Namespaces.h"
#include "rules/meta/api/IMetaDatenartVZApp.h"

namespace quor::kiv2 {

/// How a data type hands its meta data to a print. It stays the caller's and is asked on the printing thread.
class IMetaDatenProvider {
public:
    virtual ~IMetaDatenProvider() = default;

    /// The meta data outlive the print.
    virtual const rules::IMetaDatenartVZApp* getMetaDatenartVZApp() const = 0;
};

}  // namespace quor::kiv2
