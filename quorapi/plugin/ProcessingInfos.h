#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quor::plugin2::iface {

/// The fixed properties of a data type as pairs of key and value, in order. Switches are "true" or "false".
using ProcessingInfos = std::vector<std::pair<std::string, std::string>>;

}  // namespace quor::plugin2::iface
