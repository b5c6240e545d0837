#pragma once

namespace sorvikrules_51_0 {}
namespace quor::plugin2::iface {}

namespace quor {

// Short names for the two sides that a plug-in stands between.

namespace iface = plugin2::iface;
namespace rules = sorvikrules_51_0;

}  // namespace quor
