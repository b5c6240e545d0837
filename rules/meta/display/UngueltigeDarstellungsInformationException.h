#pragma once

#include <stdexcept>

namespace sorvikrules_51_0 {

/// A display setting has a value that is not allowed, or settings contradict each other. A value type.
class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sorvikrules_51_0
