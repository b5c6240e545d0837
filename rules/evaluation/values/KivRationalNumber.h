#pragma once

#include <cstdint>
#include <string_view>

#include "rules/evaluation/numbers/RationalNumber.h"
#include "rules/evaluation/values/KivString.h"
#include "rules/evaluation/values/KivValue.h"

namespace sorvikrules_51_0 {

class IFormatDefinition;

/// An exact number as a rule value. Its flags say in which direction the true value may lie, and arithmetic carries
/// them along: 5 that may be greater, minus 3 that may be greater, is 2 that may be greater and may be smaller.
///
/// Invalid means that an input could not be evaluated. Undefined means that the computation broke down, by a division
/// by zero or an overflow; every operation on an undefined number gives `UNDEFINED`.
class KivRationalNumber final : public KivValue {
public:
    static const KivRationalNumber UNDEFINED;
    /// Zero, invalid.
    static const KivRationalNumber INVALID;
    /// Zero, empty, may be greater and may be smaller.
    static const KivRationalNumber UNCERTAIN_EMPTY;

    constexpr KivRationalNumber(const RationalNumber& value, bool invalid, bool mayBeGreater, bool mayBeSmaller,
                                bool empty)
        : value_(value), invalid_(invalid), mayBeGreater_(mayBeGreater), mayBeSmaller_(mayBeSmaller), empty_(empty) {}
    constexpr KivRationalNumber(std::int32_t value, bool invalid, bool mayBeGreater, bool mayBeSmaller, bool empty)
        : KivRationalNumber(RationalNumber(value), invalid, mayBeGreater, mayBeSmaller, empty) {}
    /// A literal, without flags.
    explicit KivRationalNumber(std::string_view text);
    /// A field's value. An incomplete text is 0 that may be greater, and may be smaller if it `mayBeNegative`.
    /// The format may be null.
    KivRationalNumber(const KivString& text, const IFormatDefinition* format);

    const RationalNumber& getValue() const { return value_; }
    bool isInvalid() const override { return invalid_; }
    bool mayBeGreater() const { return mayBeGreater_; }
    bool mayBeSmaller() const { return mayBeSmaller_; }
    bool isEmpty() const { return empty_; }
    bool isIncomplete() const override { return mayBeGreater_ || mayBeSmaller_; }
    bool hasValue() const override { return !empty_; }
    bool isUndefined() const { return value_.isWertUngueltig(); }
    /// Truncates toward zero. Throws `DivisionByZero` when the number is undefined.
    std::int64_t ganzzahl() const { return value_.ganzzahl(); }

    /// By the values alone. All six are false when either is undefined.
    bool operator==(const KivRationalNumber& other) const { return value_ == other.value_; }
    bool operator!=(const KivRationalNumber& other) const { return value_ != other.value_; }
    bool operator<(const KivRationalNumber& other) const { return value_ < other.value_; }
    bool operator<=(const KivRationalNumber& other) const { return value_ <= other.value_; }
    bool operator>(const KivRationalNumber& other) const { return value_ > other.value_; }
    bool operator>=(const KivRationalNumber& other) const { return value_ >= other.value_; }

    KivRationalNumber operator+(const KivRationalNumber& other) const;
    KivRationalNumber operator-(const KivRationalNumber& other) const;
    KivRationalNumber operator*(const KivRationalNumber& other) const;
    KivRationalNumber operator/(const KivRationalNumber& other) const;
    KivRationalNumber betrag() const;
    KivRationalNumber kehrwert() const;
    /// Of equal numbers both choose `b`.
    static KivRationalNumber max(const KivRationalNumber& a, const KivRationalNumber& b);
    static KivRationalNumber min(const KivRationalNumber& a, const KivRationalNumber& b);

    /// `modus` is a `RationalNumber::RundungsModus`. The result is never empty.
    /// Throws `std::runtime_error` for negative `kommastellen`.
    KivRationalNumber runde(int kommastellen, int modus) const;
    KivRationalNumber runden(int kommastellen) const { return runde(kommastellen, RationalNumber::KAUFMAENNISCH); }
    KivRationalNumber aufrunden(int kommastellen) const { return runde(kommastellen, RationalNumber::AUFRUNDEN); }
    KivRationalNumber abrunden(int kommastellen) const { return runde(kommastellen, RationalNumber::ABRUNDEN); }

private:
    RationalNumber value_;
    bool invalid_ = false;
    bool mayBeGreater_ = false;
    bool mayBeSmaller_ = false;
    bool empty_ = false;
};

/// Whether a missing value of this format could be negative: always, unless it is a number format without a sign.
bool mayBeNegative(const IFormatDefinition* format);

}  // namespace sorvikrules_51_0
