#pragma once

#include <cstdint>
#include <iosfwd>
#include <utility>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include "quorapi/Export.h"

namespace quor::print2 {

/// The root of the print engine's objects. One that is held through `BaseIntrusivePtr` is deleted with its last
/// holder; one that is never held may live on the stack. All objects of a print belong to the thread that prints.
class QUORAPI_EXPORT BaseObject {
public:
    BaseObject() = default;
    BaseObject(const BaseObject&) = delete;
    BaseObject& operator=(const BaseObject&) = delete;
    virtual ~BaseObject() = default;

    /// Describes the object in one line, for debugging.
    virtual void dump(std::ostream& out) const;

private:
    friend QUORAPI_EXPORT void intrusive_ptr_add_ref(const BaseObject* object) noexcept;
    friend QUORAPI_EXPORT void intrusive_ptr_release(const BaseObject* object) noexcept;

    mutable std::int64_t references_ = 0;
};

template <typename T>
using BaseIntrusivePtr = boost::intrusive_ptr<T>;

template <typename T, typename... Arguments>
BaseIntrusivePtr<T> makeObject(Arguments&&... arguments) {
    return BaseIntrusivePtr<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace quor::print2
