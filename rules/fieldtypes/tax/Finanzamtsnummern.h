#pragma once

#include <set>

namespace sorvikrules_51_0 {

/// The four-digit tax offices with these first two digits that a unit-value file number may name without the
/// definition data being asked. Empty for an unknown prefix. The set lives until unload; any thread may ask.
const std::set<int>& getFinanzamtsnummern(int praefix);

}  // namespace sorvikrules_51_0
