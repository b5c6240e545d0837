/*
 * Swaps the locale of the calling thread, so an object must end on the thread that created it.
 */
#include "platform/ClassicLocale.h"

#include <new>

namespace quor::platform {

ClassicLocale::ClassicLocale() : classic_(newlocale(LC_ALL_MASK, "C", nullptr)) {
    if (classic_ == nullptr) {
        throw std::bad_alloc();
    }
    previous_ = uselocale(classic_);
}

ClassicLocale::~ClassicLocale() {
    // Comes first, as a locale in use must not be freed.
    uselocale(previous_);
    freelocale(classic_);
}

}  // namespace quor::platform
