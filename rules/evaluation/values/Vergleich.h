#pragma once

#include <cstdint>
#include <string_view>

#include "rules/evaluation/values/KivDate.h"
#include "rules/evaluation/values/KivRationalNumber.h"
#include "rules/evaluation/values/KivString.h"
#include "rules/evaluation/values/ValidType.h"

namespace sorvikrules_51_0 {

/// The codes that the code generator writes for comparisons. Texts allow only `GLEICH` and `UNGLEICH`.
enum class Vergleichsoperator : std::int32_t {
    GROESSER = 0,
    UNGLEICH = 1,
    KLEINER = 2,
    GLEICH = 3,
    GROESSER_GLEICH = 4,
    KLEINER_GLEICH = 5,
    // A ToleranzVergleich holds when two numbers differ by more than its tolerance.
    TOLERANZ_10 = 8,
    TOLERANZ_5 = 9,
    TOLERANZ_2 = 10,
    TOLERANZ_1 = 11,
};

// The comparisons keep no state. An operand that cannot be evaluated makes them fail whatever the code; otherwise a
// code that does not apply to the operands is a fault of the generated code and throws `std::runtime_error`.

/// A comparison that fails is `INVALID` whatever the flags; one that holds is `UNDECIDED` when they could overturn it.
ValidType compareNumbers(Vergleichsoperator code, const KivRationalNumber& a, const KivRationalNumber& b);
/// The result of finding two numbers different: `UNDECIDED` when they may move toward each other.
ValidType uncertainResult(const KivRationalNumber& a, const KivRationalNumber& b);
/// False when either is not-a-date-time.
bool compareDates(Vergleichsoperator code, const boost::posix_time::ptime& a, const boost::posix_time::ptime& b);
/// False when either is empty.
bool compareStrings(Vergleichsoperator code, std::string_view a, std::string_view b);

// The comparison of rule code, on each kind of operand.

ValidType pruefeVergleich(Vergleichsoperator code, const KivRationalNumber& a, const KivRationalNumber& b);
/// An incomplete date makes a comparison that holds `UNDECIDED`.
ValidType pruefeVergleich(Vergleichsoperator code, const KivDate& a, const KivDate& b);
/// Never `UNDECIDED`: an incomplete text makes the comparison fail.
ValidType pruefeVergleich(Vergleichsoperator code, std::string_view a, std::string_view b);
ValidType pruefeVergleich(Vergleichsoperator code, std::string_view a, const KivString& b);
ValidType pruefeVergleich(Vergleichsoperator code, const KivString& a, const KivString& b);
ValidType pruefeVergleich(Vergleichsoperator code, const KivString& a, std::string_view b);

}  // namespace sorvikrules_51_0
