#pragma once

#include <stdexcept>

namespace sorvikrules_51_0 {

/// The integer part of an invalid `RationalNumber` was asked for. A value type.
class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace sorvikrules_51_0
