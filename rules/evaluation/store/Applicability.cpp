/*
 * Answers whether nothing registered in the store stands against an identifier, trying its
 * semantic index, the index field and the resolved identifier in turn and stopping at the first
 * hit.
 */
#include "rules/evaluation/store/Applicability.h"

#include "rules/evaluation/identifiers/IdentifierFunctions.h"

namespace sorvikrules_51_0 {

bool isApplicableInStore(const RtInternalIdentifier& identifier, const RtDataStore& store, bool includeEnclosing) {
    const SemanticIndexSpec& spec = identifier.getSemanticIndexSpec();
    if (spec.isEmpty()) {
        // Without a semantic index, there is only the identifier itself to look up.
        return !store.isRegistered(identifier, includeEnclosing);
    }
    if (spec.isIdentifier() && store.isRegistered(*spec.getIdentifier(), includeEnclosing)) {
        return false;
    }
    // Resolved before the lookup, and used again below to ask whether the index field is given.
    const RtInternalIdentifier indexField = store.resolve(store.getIndexFieldIdentifier(identifier));
    if (store.isRegistered(indexField, includeEnclosing)) {
        return false;
    }
    // A key that no repetition carries could be the value of a registered index field.
    const RtInternalIdentifier resolved = store.resolve(identifier);
    if (containsUnresolved(resolved) && store.isIndexFieldGiven(indexField)) {
        return false;
    }
    return !store.isRegistered(resolved, includeEnclosing);
}

}  // namespace sorvikrules_51_0
