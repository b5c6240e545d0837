#pragma once

#include <string>

#include "quorapi/plugin/IPluginService.h"

namespace quor::plugin2::iface {

/// Tells the host the properties of a data type. Any thread may read them while none is being set.
class QUORAPI_EXPORT IProcessingInfoService : public IPluginService {
public:
    /// False for an unknown key, with `value` untouched.
    virtual bool getInfo(const std::string& key, std::string& value) const = 0;
    /// A key keeps its first value.
    virtual void setInfo(const std::string& key, const std::string& value) = 0;
};

}  // namespace quor::plugin2::iface
