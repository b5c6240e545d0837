#pragma once

#include <stdexcept>

namespace sorvikrules_51_0 {

/// A value was to be converted, but fails the formal check of its field. A value type.
class FormalUngueltigException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sorvikrules_51_0
