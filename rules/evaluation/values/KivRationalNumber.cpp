/*
 * Calculates with rational numbers that also carry whether the true value may be greater or
 * smaller than the known one. Each operation computes the plain value and the possible directions
 * separately and, apart from rounding, joins them in resultOf. There an undefined operand makes
 * the result undefined, one invalid operand makes it invalid, and it is empty only when both
 * operands are.
 */
#include "rules/evaluation/values/KivRationalNumber.h"

#include "rules/meta/formats/FormatDefinitionZahl.h"

namespace sorvikrules_51_0 {
namespace {

/// The directions in which a true value may lie.
struct Uncertainty {
    bool greater;
    bool smaller;
};

bool isPositive(const KivRationalNumber& number) {
    return number.getValue() > 0;
}

bool isNegative(const KivRationalNumber& number) {
    return number.getValue() < 0;
}

Uncertainty ofProduct(const KivRationalNumber& a, const KivRationalNumber& b) {
    const Uncertainty x{a.mayBeGreater(), a.mayBeSmaller()};
    const Uncertainty y{b.mayBeGreater(), b.mayBeSmaller()};
    // A factor passes on the other's uncertainty where it may be positive, and turns it round where it may be negative.
    const bool aUp = x.greater || isPositive(a);
    const bool aDown = x.smaller || isNegative(a);
    const bool bUp = y.greater || isPositive(b);
    const bool bDown = y.smaller || isNegative(b);
    // If 3 may be greater and is multiplied by an exact -2, the product -6 may only be smaller. An
    // exact zero is neither positive nor negative, so it cancels the other's uncertainty.
    return {(x.greater && bUp) || (x.smaller && bDown) || (y.greater && aUp) || (y.smaller && aDown),
            (x.smaller && bUp) || (x.greater && bDown) || (y.smaller && aUp) || (y.greater && aDown)};
}

KivRationalNumber resultOf(const KivRationalNumber& a, const KivRationalNumber& b, const RationalNumber& value,
                           Uncertainty uncertainty) {
    if (a.isUndefined() || b.isUndefined()) {
        return KivRationalNumber::UNDEFINED;
    }
    return {value, a.isInvalid() || b.isInvalid(), uncertainty.greater, uncertainty.smaller,
            a.isEmpty() && b.isEmpty()};
}

KivRationalNumber resultOf(const KivRationalNumber& a, const RationalNumber& value, Uncertainty uncertainty) {
    // Passing the operand twice leaves its own invalid and empty flags unchanged.
    return resultOf(a, a, value, uncertainty);
}

}  // namespace

constinit const KivRationalNumber KivRationalNumber::UNDEFINED(RationalNumber(0, 0, true, true), false, false, false,
                                                               false);
constinit const KivRationalNumber KivRationalNumber::INVALID(0, true, false, false, false);
constinit const KivRationalNumber KivRationalNumber::UNCERTAIN_EMPTY(0, false, true, true, true);

bool mayBeNegative(const IFormatDefinition* format) {
    // The cast also yields null for a missing format, so only a number format that forbids
    // negative values rules them out.
    const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format);
    return zahl == nullptr || zahl->isNegativErlaubt();
}

KivRationalNumber::KivRationalNumber(std::string_view text) : value_(parseRationalNumber(text)) {}

KivRationalNumber::KivRationalNumber(const KivString& text, const IFormatDefinition* format)
    : value_(text.isInvalid() || text.isIncomplete() ? RationalNumber() : parseRationalNumber(text.getValue())),
      invalid_(text.isInvalid()),
      mayBeGreater_(text.isIncomplete()),
      mayBeSmaller_(text.isIncomplete() && mayBeNegative(format)),
      empty_(!text.hasValue()) {}

KivRationalNumber KivRationalNumber::operator+(const KivRationalNumber& other) const {
    return resultOf(*this, other, value_ + other.value_,
                    {mayBeGreater_ || other.mayBeGreater_, mayBeSmaller_ || other.mayBeSmaller_});
}

KivRationalNumber KivRationalNumber::operator-(const KivRationalNumber& other) const {
    // The directions of the subtrahend swap: if the 2 in 5 - 2 may be greater, the 3 may be
    // smaller.
    return resultOf(*this, other, value_ - other.value_,
                    {mayBeGreater_ || other.mayBeSmaller_, mayBeSmaller_ || other.mayBeGreater_});
}

KivRationalNumber KivRationalNumber::operator*(const KivRationalNumber& other) const {
    return resultOf(*this, other, value_ * other.value_, ofProduct(*this, other));
}

KivRationalNumber KivRationalNumber::operator/(const KivRationalNumber& other) const {
    // This comes before the flags are joined, so even an invalid number divided by zero is
    // undefined, as is a division by an uncertain zero.
    if (other.value_ == 0) {
        return UNDEFINED;
    }
    // The reciprocal serves for the directions alone; the value is divided directly.
    return resultOf(*this, other, value_ / other.value_, ofProduct(*this, other.kehrwert()));
}

KivRationalNumber KivRationalNumber::betrag() const {
    // Either direction can raise the amount: a 5 that may be smaller could be -8. It can fall only
    // when the true value may lie toward zero.
    return resultOf(*this, value_.betrag(),
                    {isIncomplete(), (isPositive(*this) && mayBeSmaller_) || (isNegative(*this) && mayBeGreater_)});
}

KivRationalNumber KivRationalNumber::kehrwert() const {
    // If -2 may be greater, it could be -1, whose reciprocal -1 lies below -1/2, or 4, whose
    // reciprocal 1/4 lies above. Crossing zero thus opens both directions, while a 2 that may be
    // greater opens only the lower one.
    return resultOf(
        *this, value_.kehrwert(),
        {mayBeSmaller_ || (isNegative(*this) && mayBeGreater_), mayBeGreater_ || (isPositive(*this) && mayBeSmaller_)});
}

KivRationalNumber KivRationalNumber::max(const KivRationalNumber& a, const KivRationalNumber& b) {
    const KivRationalNumber& chosen = a > b ? a : b;
    // The operand not chosen can still raise the maximum: of 5 and a 3 that may be greater, the 3
    // could be 9. It cannot lower it, so only the chosen one decides that.
    return resultOf(a, b, chosen.value_, {a.mayBeGreater_ || b.mayBeGreater_, chosen.mayBeSmaller_});
}

KivRationalNumber KivRationalNumber::min(const KivRationalNumber& a, const KivRationalNumber& b) {
    const KivRationalNumber& chosen = a < b ? a : b;
    // The mirror image of max: either operand can lower the minimum, the chosen one alone can
    // raise it.
    return resultOf(a, b, chosen.value_, {chosen.mayBeGreater_, a.mayBeSmaller_ || b.mayBeSmaller_});
}

KivRationalNumber KivRationalNumber::runde(int kommastellen, int modus) const {
    if (isUndefined()) {
        return UNDEFINED;
    }
    // Unlike the other operations, rounding turns an empty number into one that is not empty.
    return {value_.runde(kommastellen, modus), invalid_, mayBeGreater_, mayBeSmaller_, false};
}

}  // namespace sorvikrules_51_0
