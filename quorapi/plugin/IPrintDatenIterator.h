#pragma once

#include <string>

#include "quorapi/plugin/IPrintIdentifier.h"

namespace quor::plugin2::iface {

/// Walks the values of a block, which must outlive it. One thread at a time. A new iterator stands on its first entry:
///
///     for (std::unique_ptr<IPrintDatenIterator> it(daten.getIterator()); it->hasNext(); it->next()) { ... }
class QUORAPI_EXPORT IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;

    /// Whether there is a current entry. The other operations need one.
    virtual bool hasNext() const = 0;
    virtual void next() = 0;
    /// Owned by the block.
    virtual const IPrintIdentifier* getIdentifier() const = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace quor::plugin2::iface
