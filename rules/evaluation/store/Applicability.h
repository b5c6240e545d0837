#pragma once

#include "rules/evaluation/identifiers/RtInternalIdentifier.h"
#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {

/// Whether rules may evaluate an occurrence: neither it nor anything that its semantic key depends on is registered.
/// With `includeEnclosing`, a container that holds a registered field counts as registered. Throws as the store does.
/// It keeps no state and runs on the store's thread.
bool isApplicableInStore(const RtInternalIdentifier& identifier, const RtDataStore& store, bool includeEnclosing);

}  // namespace sorvikrules_51_0
