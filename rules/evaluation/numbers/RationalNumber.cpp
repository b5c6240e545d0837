/*
 * Computes with fractions in 128 bits and stores them in 64. Sums, products, rounded values and
 * parsed texts all pass through `uebernimm`, which checks the range, moves the sign to the
 * numerator and reduces, or else only marks the number invalid. The compound operators ask
 * `bleibtGueltigMit` first, so an invalid operand spreads without an exception. Rounding works on
 * unsigned magnitudes and applies the sign at the end, and `toString` writes out what `runde`
 * returns.
 */
#include "rules/evaluation/numbers/RationalNumber.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
// This is 18: ten to the power of 18 fits into 64 signed bits, ten to the power of 19 does not.
constexpr int MAX_KOMMASTELLEN = std::numeric_limits<std::int64_t>::digits10;
constexpr std::string_view UNGUELTIGER_WERT = "Ungueltiger Wert";
constexpr RationalNumber UNGUELTIG(0, 1, true, true);

/// Unsigned, because the most negative number has no positive counterpart.
std::uint64_t ohneVorzeichen(std::int64_t zahl) {
    const auto bits = static_cast<std::uint64_t>(zahl);
    // Unsigned negation wraps, so the most negative number gives 2^63 without overflow.
    return zahl < 0 ? -bits : bits;
}

/// 0 when either number is 0, which is why a zero is never reduced.
std::uint64_t ggT(std::int64_t a, std::int64_t b) {
    // The braces matter: `minmax` of a list returns copies, while the form with two arguments
    // would return references to temporaries that are gone after this line.
    const auto [klein, gross] = std::minmax({ohneVorzeichen(a), ohneVorzeichen(b)});
    // One division spares the many shifts between a large sum and its small denominator.
    return klein == 0 ? 0 : std::gcd(klein, gross % klein);
}

void teileDurchGgT(std::int64_t& a, std::int64_t& b) {
    // The test also keeps a divisor of 0 away from the divisions. A divisor of 2^63 arises only
    // when both numbers are the most negative one; the cast makes it negative, and both become 1.
    if (const std::uint64_t teiler = ggT(a, b); teiler > 1) {
        a /= static_cast<std::int64_t>(teiler);
        b /= static_cast<std::int64_t>(teiler);
    }
}

std::int64_t zehnHoch(int exponent) {
    std::int64_t potenz = 1;
    for (int i = 0; i < exponent; ++i) {
        potenz *= 10;
    }
    return potenz;
}

void pruefeKommastellen(int kommastellen, const char* methode) {
    if (kommastellen < 0) {
        throw std::runtime_error(std::string("Fehlerhafter Aufruf: die Methode RationalNumber::") + methode +
                                 " darf nicht mit einem negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
}

/// Whether a quotient that left `rest` of `nenner` over is rounded away from zero.
bool rundetVonNullWeg(int modus, bool negativ, std::uint64_t rest, std::uint64_t nenner) {
    // The quotient is a magnitude, so rounding up enlarges only positive numbers: -5/2 becomes -2
    // with `AUFRUNDEN` and -3 with `ABRUNDEN`.
    switch (modus) {
        case RationalNumber::AUFRUNDEN:
            return !negativ && rest != 0;
        case RationalNumber::ABRUNDEN:
            return negativ && rest != 0;
        default:
            // Asks whether twice the rest reaches the denominator, without doubling, which could
            // overflow. A rest of 2 rounds away for the denominator 4 but not for 5.
            return rest >= nenner - rest;
    }
}

}  // namespace

RationalNumber::RationalNumber(std::int64_t zaehler, std::int64_t nenner)
    : RationalNumber(zaehler, nenner, true, false) {
    // The raw fields are stored first, so a rejected pair such as 5/0 keeps them and is only
    // marked invalid. 6/-4 becomes -3/2.
    uebernimm(zaehler, nenner);
}

void RationalNumber::kuerzen(bool erzwingen) noexcept {
    // The sign stays where it is: raw fields of 6/-4 become 3/-2.
    if ((erzwingen || !gekuerzt_) && nenner_ != 1) {
        teileDurchGgT(zaehler_, nenner_);
    }
    gekuerzt_ = true;
}

void RationalNumber::uebernimm(Breit zaehler, Breit nenner) {
    const auto passt = [](Breit zahl) { return zahl >= MIN && zahl <= MAX; };
    const int vorzeichen = nenner < 0 ? -1 : 1;
    // Flipping the sign of the most negative number would overflow, hence the last condition. The
    // check comes before reducing, so a result that fits only in lowest terms is invalid too.
    if (nenner == 0 || !passt(zaehler) || !passt(nenner) || (vorzeichen < 0 && (zaehler == MIN || nenner == MIN))) {
        wertUngueltig_ = true;
        return;
    }
    zaehler_ = static_cast<std::int64_t>(zaehler) * vorzeichen;
    nenner_ = static_cast<std::int64_t>(nenner) * vorzeichen;
    // Forced, because `gekuerzt_` still describes the previous value.
    kuerzen(true);
}

bool RationalNumber::bleibtGueltigMit(const RationalNumber& other) {
    wertUngueltig_ = wertUngueltig_ || other.wertUngueltig_;
    return !wertUngueltig_;
}

void RationalNumber::addiere(Breit zaehler, std::int64_t nenner) {
    if (nenner == nenner_) {
        uebernimm(zaehler_ + zaehler, nenner);
        return;
    }
    std::int64_t eigenerRest = nenner_;
    std::int64_t fremderRest = nenner;
    teileDurchGgT(eigenerRest, fremderRest);
    // Uses the least common denominator. For 1/6 + 1/4 the rests are 3 and 2, which gives (1*2 +
    // 1*3) / (3*4) = 5/12.
    uebernimm(Breit{zaehler_} * fremderRest + zaehler * eigenerRest, Breit{eigenerRest} * nenner);
}

void RationalNumber::multipliziere(RationalNumber faktor) {
    // Copies are reduced. Cancelling them crosswise keeps the products in range for as long as possible.
    RationalNumber eigen = *this;
    // For 4/9 * 3/8, 4 and 8 become 1 and 2, then 3 and 9 become 1 and 3, and the result is 1/6.
    teileDurchGgT(eigen.zaehler_, faktor.nenner_);
    teileDurchGgT(faktor.zaehler_, eigen.nenner_);
    uebernimm(Breit{eigen.zaehler_} * faktor.zaehler_, Breit{eigen.nenner_} * faktor.nenner_);
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& other) {
    if (bleibtGueltigMit(other)) {
        addiere(other.zaehler_, other.nenner_);
    }
    return *this;
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& other) {
    if (bleibtGueltigMit(other)) {
        // Widened before negating, since the most negative numerator has no 64-bit counterpart.
        addiere(-Breit{other.zaehler_}, other.nenner_);
    }
    return *this;
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& other) {
    if (bleibtGueltigMit(other)) {
        multipliziere(other);
    }
    return *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& other) {
    if (bleibtGueltigMit(other)) {
        // Not `kehrwert`: the sign moves only after cancelling, when the most negative divisor may have shrunk.
        RationalNumber gestuerzt = other;
        // A zero divisor now has the denominator 0, which `uebernimm` turns into an invalid
        // result.
        std::swap(gestuerzt.zaehler_, gestuerzt.nenner_);
        multipliziere(gestuerzt);
    }
    return *this;
}

RationalNumber RationalNumber::operator-() const {
    RationalNumber negiert = *this;
    if (negiert.zaehler_ == MIN) {
        negiert.wertUngueltig_ = true;
    } else {
        negiert.zaehler_ = -negiert.zaehler_;
    }
    return negiert;
}

RationalNumber RationalNumber::betrag() const {
    return zaehler_ < 0 ? -*this : *this;
}

RationalNumber RationalNumber::kehrwert() const {
    RationalNumber ergebnis(nenner_, zaehler_);
    // The constructor judges only the two numbers, so the flag of this number has to be carried
    // over.
    ergebnis.wertUngueltig_ = ergebnis.wertUngueltig_ || wertUngueltig_;
    return ergebnis;
}

std::partial_ordering RationalNumber::vergleiche(const RationalNumber& other) const {
    if (wertUngueltig_ || other.wertUngueltig_) {
        return std::partial_ordering::unordered;
    }
    // The cross products are exact in 128 bits: 1/3 is less than 1/2 because 2 < 3, and 0/2 equals
    // 0/1.
    return Breit{zaehler_} * other.nenner_ <=> Breit{other.zaehler_} * nenner_;
}

std::int64_t RationalNumber::ganzzahl() const {
    // The most negative number divided by -1 would overflow, so it throws as well.
    if (wertUngueltig_ || (zaehler_ == MIN && nenner_ == -1)) {
        throw DivisionByZero("In Class RationalNumber. [Zaehler=" + std::to_string(zaehler_) +
                             ", Nenner=" + std::to_string(nenner_) + ", Gekuerzt=" + (gekuerzt_ ? "1" : "0") +
                             ", WertUngueltig=" + (wertUngueltig_ ? "1" : "0") + "]");
    }
    return zaehler_ / nenner_;
}

RationalNumber RationalNumber::runde(int kommastellen, int modus) const {
    pruefeKommastellen(kommastellen, "runde");
    RationalNumber gerundet = *this;
    if (wertUngueltig_ || kommastellen > MAX_KOMMASTELLEN) {
        gerundet.wertUngueltig_ = true;
        return gerundet;
    }
    // Raw fields may have a negative denominator, so both signs count.
    const bool negativ = (zaehler_ < 0) != (nenner_ < 0);
    const std::int64_t potenz = zehnHoch(kommastellen);
    const std::uint64_t nenner = ohneVorzeichen(nenner_);
    // At most 2^63 times 10^18, which fits into 128 bits. For 2/3 and two places, 200 / 3 is 66
    // with rest 2, which rounds half away from zero to 67/100.
    const Breit produkt = Breit{ohneVorzeichen(zaehler_)} * potenz;
    Breit quotient = produkt / nenner;
    if (rundetVonNullWeg(modus, negativ, static_cast<std::uint64_t>(produkt % nenner), nenner)) {
        ++quotient;
    }
    gerundet.uebernimm(negativ ? -quotient : quotient, potenz);
    return gerundet;
}

std::string RationalNumber::toString(int kommastellen, int modus) const {
    // Checked here as well, so that the message names this method and not `runde`.
    pruefeKommastellen(kommastellen, "toString");
    const RationalNumber gerundet = runde(kommastellen, modus);
    if (gerundet.wertUngueltig_) {
        return std::string(UNGUELTIGER_WERT);
    }
    const std::uint64_t nenner = ohneVorzeichen(gerundet.nenner_);
    std::uint64_t rest = ohneVorzeichen(gerundet.zaehler_);
    // Written separately, because the integer part of -1/4 is 0 and would lose the sign.
    std::string text = gerundet.zaehler_ < 0 ? "-" : "";
    text += std::to_string(rest / nenner);
    if (kommastellen > 0) {
        text += ',';
    }
    for (int stelle = 0; stelle < kommastellen; ++stelle) {
        // Long division, because `runde` has reduced the fraction: 250/1000 arrives as 1/4 and
        // yields 2, 5, 0. The denominator is at most 10^18, so ten times the rest fits into 64
        // unsigned bits.
        rest = rest % nenner * 10;
        text += static_cast<char>('0' + rest / nenner);
    }
    return text;
}

std::string RationalNumber::toBruchString() const {
    if (wertUngueltig_) {
        return std::string(UNGUELTIGER_WERT);
    }
    return nenner_ == 1 ? std::to_string(zaehler_) : std::to_string(zaehler_) + '/' + std::to_string(nenner_);
}

RationalNumber parseRationalNumber(std::string_view text) {
    using Breit = RationalNumber::Breit;
    Breit zaehler = 0;
    Breit nenner = 1;
    bool nachKomma = false;
    bool negativ = false;
    for (const char c : text) {
        if (StringUtil::isDigit(c)) {
            zaehler = zaehler * 10 + (c - '0');
            nenner *= nachKomma ? 10 : 1;
            // Checked at each digit, so the 128 bits cannot overflow. A magnitude of 2^63 passes
            // because a minus may still follow; without one, `uebernimm` rejects it.
            if (-zaehler < MIN || nenner > MAX) {
                return UNGUELTIG;
            }
        }
        nachKomma = nachKomma || c == '.' || c == ',';
        negativ = negativ || c == '-';
    }
    RationalNumber zahl;
    // "-1,50" arrives as -150/100 and becomes -3/2; a text without digits gives 0.
    zahl.uebernimm(negativ ? -zaehler : zaehler, nenner);
    return zahl;
}

}  // namespace sorvikrules_51_0
