#pragma once

#include <string>

#include "quorapi/Export.h"
#include "quorapi/plugin/IServiceContext.h"

namespace quor::plugin2::iface {

/// Tells the host the properties of a data type. Any thread may read them while none is being set.
class QUORAPI_EXPORT IProcessingInfoService {
public:
    virtual ~IProcessingInfoService() = default;

    /// False for an unknown key, with `value` untouched.
    virtual bool getInfo(const std::string& key, std::string& value) const = 0;
    /// A key keeps its first value.
    virtual void setInfo(const std::string& key, const std::string& value) = 0;

    /// The context that the host created the service with; it stays the service's. Any thread may ask.
    virtual IServiceContext* getContext() = 0;
    virtual IServiceContext* getContextConst() const = 0;
};

}  // namespace quor::plugin2::iface
