#pragma once

#include "quorapi/Export.h"
#include "quorapi/print/BaseObject.h"

namespace quor::print2 {

/// Makes the objects of one class for an `ObjectFactory`, which owns the allocator and calls it on its own thread.
class QUORAPI_EXPORT ObjectAllocatorBase {
public:
    virtual ~ObjectAllocatorBase() = default;

    /// A new object that nobody holds yet; the caller wraps it in a `BaseIntrusivePtr`.
    virtual BaseObject* createInstance() = 0;
    /// Called once for each new object, when it is already held. Most classes need nothing here.
    virtual void initInstance(BaseObject* /*instance*/) {}
};

template <typename T>
class ObjectAllocator : public ObjectAllocatorBase {
public:
    BaseObject* createInstance() override { return new T; }
};

}  // namespace quor::print2
