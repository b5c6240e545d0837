#include "util/QuorException.h"

namespace quor::exception {

const char* QuorException::what() const noexcept {
    return message_.c_str();
}

}  // namespace quor::exception
