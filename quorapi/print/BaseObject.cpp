#include "quorapi/print/BaseObject.h"

#include <ostream>
#include <string>
#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace quor::print2 {

void BaseObject::dump(std::ostream& out) const {
    out << boost::core::demangle(typeid(*this).name()) << ", Referenzen: " << std::to_string(references_);
}

void intrusive_ptr_add_ref(const BaseObject* object) noexcept {
    ++object->references_;
}

void intrusive_ptr_release(const BaseObject* object) noexcept {
    if (--object->references_ == 0) {
        delete object;
    }
}

}  // namespace quor::print2
