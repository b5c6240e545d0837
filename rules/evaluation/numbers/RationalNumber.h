#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/evaluation/numbers/DivisionByZero.h"

namespace sorvikrules_51_0 {

/// An exact fraction of two 64-bit integers. A value type.
///
/// Arithmetic never throws: an overflow, a division by zero or an invalid operand gives an invalid number.
/// Every comparison with an invalid number is false, `!=` too. Results are in lowest terms, except that a zero
/// keeps its denominator: 1/2 - 1/2 is 0/2, which equals 0.
class RationalNumber {
public:
    /// The modes of `runde` and `toString`. Any other number rounds like `KAUFMAENNISCH`.
    enum RundungsModus : int {
        KAUFMAENNISCH = 0,  ///< Half away from zero.
        AUFRUNDEN = 1,      ///< Towards plus infinity.
        ABRUNDEN = 2,       ///< Towards minus infinity.
    };

    static const RationalNumber ZERO;

    constexpr RationalNumber() = default;
    /// Integers convert implicitly, so they can stand beside every operator.
    constexpr RationalNumber(std::int32_t wert) : zaehler_(wert) {}
    constexpr RationalNumber(std::uint32_t wert) : zaehler_(wert) {}
    constexpr RationalNumber(std::int64_t wert) : zaehler_(wert) {}
    /// Reduces, and moves the sign to the numerator.
    RationalNumber(std::int64_t zaehler, std::int64_t nenner);
    /// Takes the fields as they are.
    constexpr RationalNumber(std::int64_t zaehler, std::int64_t nenner, bool gekuerzt, bool wertUngueltig)
        : zaehler_(zaehler), nenner_(nenner), gekuerzt_(gekuerzt), wertUngueltig_(wertUngueltig || nenner == 0) {}

    /// A copy is reduced.
    constexpr RationalNumber(const RationalNumber& other) noexcept { *this = other; }
    constexpr RationalNumber& operator=(const RationalNumber& other) noexcept {
        if (this != &other) {
            zaehler_ = other.zaehler_;
            nenner_ = other.nenner_;
            gekuerzt_ = other.gekuerzt_;
            wertUngueltig_ = other.wertUngueltig_;
            if (!gekuerzt_) {
                kuerzen();
            }
        }
        return *this;
    }

    constexpr std::int64_t getZaehler() const { return zaehler_; }
    constexpr std::int64_t getNenner() const { return nenner_; }
    constexpr bool isWertUngueltig() const { return wertUngueltig_; }
    /// A number with the denominator 0 stays invalid.
    constexpr void setWertUngueltig(bool ungueltig = true) { wertUngueltig_ = ungueltig || nenner_ == 0; }

    /// Reduces to lowest terms; without `erzwingen` only a number that is not marked as reduced.
    void kuerzen(bool erzwingen = false) noexcept;

    RationalNumber& operator+=(const RationalNumber& other);
    RationalNumber& operator-=(const RationalNumber& other);
    RationalNumber& operator*=(const RationalNumber& other);
    RationalNumber& operator/=(const RationalNumber& other);
    RationalNumber operator-() const;
    RationalNumber betrag() const;
    RationalNumber kehrwert() const;

    friend RationalNumber operator+(RationalNumber a, const RationalNumber& b) { return a += b; }
    friend RationalNumber operator-(RationalNumber a, const RationalNumber& b) { return a -= b; }
    friend RationalNumber operator*(RationalNumber a, const RationalNumber& b) { return a *= b; }
    friend RationalNumber operator/(RationalNumber a, const RationalNumber& b) { return a /= b; }

    friend bool operator==(const RationalNumber& a, const RationalNumber& b) { return std::is_eq(a.vergleiche(b)); }
    friend bool operator!=(const RationalNumber& a, const RationalNumber& b) { return a < b || a > b; }
    friend bool operator<(const RationalNumber& a, const RationalNumber& b) { return std::is_lt(a.vergleiche(b)); }
    friend bool operator>(const RationalNumber& a, const RationalNumber& b) { return std::is_gt(a.vergleiche(b)); }
    friend bool operator<=(const RationalNumber& a, const RationalNumber& b) { return std::is_lteq(a.vergleiche(b)); }
    friend bool operator>=(const RationalNumber& a, const RationalNumber& b) { return std::is_gteq(a.vergleiche(b)); }

    /// Truncated towards zero. Throws `DivisionByZero` for an invalid number.
    std::int64_t ganzzahl() const;
    /// Invalid when 10 to the power of `kommastellen`, or the value times that, leaves 64 bits.
    /// Throws `std::runtime_error` for negative `kommastellen`.
    RationalNumber runde(int kommastellen, int modus) const;
    /// The result of `runde` with a decimal comma and all its places, such as "0,250"; or "Ungueltiger Wert".
    std::string toString(int kommastellen, int modus) const;
    /// "3/4", "-5" or "Ungueltiger Wert".
    std::string toBruchString() const;

private:
    /// Wide enough for the sum of two products.
    __extension__ using Breit = __int128;

    friend RationalNumber parseRationalNumber(std::string_view text);

    std::partial_ordering vergleiche(const RationalNumber& other) const;
    /// Becomes invalid along with `other`; answers whether there is still something to compute.
    bool bleibtGueltigMit(const RationalNumber& other);
    void addiere(Breit zaehler, std::int64_t nenner);
    void multipliziere(RationalNumber faktor);
    /// Stores a result reduced, or only becomes invalid when the result does not fit.
    void uebernimm(Breit zaehler, Breit nenner);

    std::int64_t zaehler_ = 0;
    std::int64_t nenner_ = 1;
    bool gekuerzt_ = true;
    bool wertUngueltig_ = false;
};

inline constexpr RationalNumber RationalNumber::ZERO{};

/// Reads the digits of a text: the first "." or "," starts the decimals, a "-" anywhere negates, and every other byte
/// is skipped. Invalid when the digits, or the power of ten below them, leave 64 bits.
RationalNumber parseRationalNumber(std::string_view text);

}  // namespace sorvikrules_51_0
