#pragma once

#include <string>
#include <vector>

#include "quorapi/plugin/IPluginService.h"

namespace quor::plugin2::iface {

/// Offers the values that a user may choose for an input field. Any thread may ask.
class QUORAPI_EXPORT ISelectListService : public IPluginService {
public:
    /// Answers a result code; `werte` is written only on success.
    virtual int getSelectList(const std::string& feldName, std::vector<std::string>& werte) const = 0;
};

}  // namespace quor::plugin2::iface
