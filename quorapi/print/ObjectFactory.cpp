/*
 * Maps class names to allocators and builds objects through them: the allocator found by name
 * creates the object, and once that is held, initializes it.
 */
#include "quorapi/print/ObjectFactory.h"

#include <utility>

namespace quor::print2 {

bool ObjectFactory::registerAllocator(std::string className, ObjectAllocatorBase* allocator) {
    // Owned from the first line on, so an allocator refused below is deleted on return.
    std::unique_ptr<ObjectAllocatorBase> owned(allocator);
    return owned != nullptr && allocators_.try_emplace(std::move(className), std::move(owned)).second;
}

BaseIntrusivePtr<BaseObject> ObjectFactory::createObject(std::string_view className) const {
    const auto found = allocators_.find(className);
    if (found == allocators_.end()) {
        return nullptr;
    }
    BaseIntrusivePtr<BaseObject> object(found->second->createInstance());
    found->second->initInstance(object.get());
    return object;
}

}  // namespace quor::print2
