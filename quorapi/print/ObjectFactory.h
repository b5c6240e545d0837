#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "quorapi/Export.h"
#include "quorapi/print/ObjectAllocator.h"

namespace quor::print2 {

/// The classes that a plug-in offers to a page description, by name. It belongs to one thread, and must be destroyed
/// before the plug-in whose allocators it holds is unloaded.
class QUORAPI_EXPORT ObjectFactory {
public:
    /// Takes ownership in every case. False for a null allocator and for a name already taken, which keeps its class.
    bool registerAllocator(std::string className, ObjectAllocatorBase* allocator);
    /// A new object of the class, or null when no class has that name.
    BaseIntrusivePtr<BaseObject> createObject(std::string_view className) const;

private:
    std::map<std::string, std::unique_ptr<ObjectAllocatorBase>, std::less<>> allocators_;
};

template <typename T>
bool registerObjectAllocator(ObjectFactory& factory, std::string_view className) {
    return factory.registerAllocator(std::string(className), new ObjectAllocator<T>);
}

}  // namespace quor::print2
