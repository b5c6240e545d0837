#pragma once

#include <string>
#include <vector>

#include "quorapi/Export.h"
#include "quorapi/plugin/IServiceContext.h"

namespace quor::plugin2::iface {

/// Offers the values that a user may choose for an input field. Any thread may ask.
class QUORAPI_EXPORT ISelectListService {
public:
    virtual ~ISelectListService() = default;

    /// Answers a result code; `werte` is written only on success.
    virtual int getSelectList(const std::string& feldName, std::vector<std::string>& werte) const = 0;

    /// The context that the host created the service with; it stays the service's. Any thread may ask.
    virtual IServiceContext* getContext() = 0;
    virtual IServiceContext* getContextConst() const = 0;
};

}  // namespace quor::plugin2::iface
