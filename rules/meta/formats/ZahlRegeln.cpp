/*
 * Checks a text against the rules of a number format and names the first rule it breaks. The text
 * is split once into sign, digits before and digits after the separator; the later checks work on
 * these parts, which are views into the caller's text and are dropped when the check ends. The
 * constructor translates a format record into rules and parses the limits once, so that checking a
 * value only reads. The order of the checks is part of the behaviour, because it decides which of
 * several failures is reported.
 */
#include "rules/meta/formats/ZahlRegeln.h"

#include <algorithm>
#include <utility>

#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

/// A text of the form [+-]digits[<separator>digits].
struct ZahlText {
    // The whole value including sign and separator, needed for the length and size checks. Like
    // the other views it does not own its characters.
    std::string_view text;
    bool plus = false;
    bool minus = false;
    std::string_view vorkomma;
    std::string_view nachkomma;  ///< Empty exactly when there is no separator.

    // The sign plays no part, so "-0,00" is zero as well. A missing decimal part counts as zero,
    // since an empty view holds no other digit.
    bool istNull() const {
        return vorkomma.find_first_not_of('0') == std::string_view::npos &&
               nachkomma.find_first_not_of('0') == std::string_view::npos;
    }
};

bool sindZiffern(std::string_view text) {
    // The test for emptiness is needed because `all_of` is true for an empty range; without it "",
    // "-" and ",5" would pass as numbers.
    return !text.empty() && std::all_of(text.begin(), text.end(), StringUtil::isDigit);
}

/// Accepts what "[+-]?[0-9]+(<separator>[0-9]+)?" matches as a whole value: one sign at most and only in front, only
/// the ASCII digits of "[0-9]", at least one digit on each side of the separator, no second separator, and nothing
/// after the last digit, not even a line end.
std::optional<ZahlText> zerlege(std::string_view wert, char dezimalTrenner) {
    const bool plus = wert.starts_with('+');
    const bool minus = wert.starts_with('-');
    // At most one sign is cut off. In "+-5" the minus stays in front of the digits and makes the
    // digit test fail.
    const std::string_view betrag = wert.substr(plus || minus ? 1 : 0);
    const std::size_t trenner = betrag.find(dezimalTrenner);
    const bool hatTrenner = trenner != std::string_view::npos;
    // "-12,5" with a comma yields "12" and "5". Without a separator `trenner` is `npos`, so the
    // first part takes the whole rest; `hatTrenner` keeps `npos + 1`, which wraps to 0, from
    // copying the number into the decimal part.
    const ZahlText zahl{wert, plus, minus, betrag.substr(0, trenner), hatTrenner ? betrag.substr(trenner + 1) : ""};
    // A separator demands digits behind it, so "5," is refused although its decimal part is empty
    // just like that of "5".
    if (!sindZiffern(zahl.vorkomma) || (hatTrenner && !sindZiffern(zahl.nachkomma))) {
        return std::nullopt;
    }
    return zahl;
}

std::optional<ZahlFehler> pruefeVorzeichen(const ZahlRegeln& regeln, const ZahlText& zahl) {
    if (!zahl.minus) {
        return std::nullopt;
    }
    if (!regeln.negativErlaubt) {
        // "-0" breaks two rules where neither negative values nor zero are allowed. For money the
        // forbidden zero is reported, for a plain number the sign.
        const bool verboteneNull = zahl.istNull() && !regeln.nullErlaubt;
        return verboteneNull && regeln.geldbetrag ? ZahlFehler::IST_NULL : ZahlFehler::MIT_VORZEICHEN;
    }
    // Where zero is forbidden, "-0" passes here and is reported as a zero by `pruefeZiffern`.
    if (zahl.istNull() && regeln.nullErlaubt) {
        return ZahlFehler::NULL_MIT_VORZEICHEN;
    }
    return std::nullopt;
}

std::optional<ZahlFehler> pruefeNachkomma(const ZahlRegeln& regeln, const ZahlText& zahl) {
    const std::size_t stellen = zahl.nachkomma.size();
    if (regeln.nurGanzeZahlen() && stellen > 0) {
        return ZahlFehler::HAT_DEZIMALTRENNER;
    }
    if (regeln.nachkommastellen > 0 && stellen == 0) {
        return ZahlFehler::OHNE_DEZIMALTRENNER;
    }
    // Without an upper limit the required count is also the most. With 2 and no limit, "1,5" and
    // "1,234" both fail; with 0 to 3 places "7" passes and "1,2345" fails. If the result is not
    // positive, the count is not checked.
    const int hoechstens =
        regeln.nachkommastellenBis == KEINE_GRENZE ? regeln.nachkommastellen : regeln.nachkommastellenBis;
    // The length is unsigned and the limits are signed. A plain comparison would turn a negative
    // limit into a huge number, which `std::cmp_less` and `std::cmp_greater` avoid.
    if (hoechstens > 0 && (std::cmp_less(stellen, regeln.nachkommastellen) || std::cmp_greater(stellen, hoechstens))) {
        return ZahlFehler::FALSCHE_NACHKOMMASTELLEN;
    }
    return std::nullopt;
}

std::optional<ZahlFehler> pruefeZiffern(const ZahlRegeln& regeln, const ZahlText& zahl) {
    // The lone zero of "0,5" has to be written, so it passes even where no digit is allowed.
    if (regeln.vorkommastellen >= 0 && zahl.vorkomma != "0" &&
        std::cmp_greater(zahl.vorkomma.size(), regeln.vorkommastellen)) {
        // Leading zeros count as digits, so with a limit of 2 the value "007" is reported here and
        // not as one with leading zeros.
        return ZahlFehler::ZUVIELE_VORKOMMASTELLEN;
    }
    if (!regeln.nullErlaubt && zahl.istNull()) {
        return ZahlFehler::IST_NULL;
    }
    // A single "0" is no leading zero, which keeps "0" and "0,5" valid; "00" and "05" are caught.
    if (!regeln.fuehrendeNullenErlaubt && zahl.vorkomma.size() > 1 && zahl.vorkomma.front() == '0') {
        return ZahlFehler::FUEHRENDE_NULLEN;
    }
    return std::nullopt;
}

std::optional<ZahlFehler> pruefeLaenge(const ZahlRegeln& regeln, const ZahlText& zahl) {
    // Sign and separator count towards the length: "-12,5" has 5 characters.
    if (std::cmp_less(zahl.text.size(), regeln.minLaenge)) {
        return ZahlFehler::ZU_KURZ;
    }
    if (regeln.maxLaenge != KEINE_GRENZE && std::cmp_greater(zahl.text.size(), regeln.maxLaenge)) {
        return ZahlFehler::ZU_LANG;
    }
    return std::nullopt;
}

std::optional<ZahlFehler> pruefeGroesse(const ZahlRegeln& regeln, const ZahlText& zahl) {
    // Skips the parsing for formats without limits.
    if (!regeln.minimum && !regeln.maximum) {
        return std::nullopt;
    }
    const RationalNumber wert = parseRationalNumber(zahl.text);
    // Both limits are inclusive, as a value equal to one of them is neither smaller nor greater.
    if (regeln.minimum && wert < regeln.minimum->wert) {
        return ZahlFehler::ZU_KLEIN;
    }
    if (regeln.maximum && wert > regeln.maximum->wert) {
        return ZahlFehler::ZU_GROSS;
    }
    return std::nullopt;
}

// An empty text means no limit. Otherwise the text is kept for messages next to the parsed number
// used for comparing.
std::optional<ZahlRegeln::Grenze> leseGrenze(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    return ZahlRegeln::Grenze{std::string(text), parseRationalNumber(text)};
}

}  // namespace

// Every kind other than `ZAHL` counts as money. If the record gives a most for the decimal places
// but a negative least, the least becomes 0: -1 with a most of 3 is read as 0 to 3.
ZahlRegeln::ZahlRegeln(const ZahlFormatRecord& record)
    : negativErlaubt(record.negativErlaubt),
      nullErlaubt(record.nullErlaubt),
      fuehrendeNullenErlaubt(record.fuehrendeNullenErlaubt),
      geldbetrag(record.art != ZahlArt::ZAHL),
      vorkommastellen(record.vorkommastellen),
      nachkommastellen(record.nachkommastellenBis > 0 ? std::max(record.nachkommastellen, 0) : record.nachkommastellen),
      nachkommastellenBis(record.nachkommastellenBis),
      minLaenge(record.minLaenge),
      maxLaenge(record.maxLaenge),
      minimum(leseGrenze(record.minWert)),
      maximum(leseGrenze(record.maxWert)) {}

std::optional<ZahlFehler> ZahlRegeln::findeFehler(std::string_view wert, char dezimalTrenner) const {
    const std::optional<ZahlText> zahl = zerlege(wert, dezimalTrenner);
    if (!zahl) {
        return ZahlFehler::UNGUELTIGE_ZEICHEN;
    }
    if (zahl->plus) {
        return ZahlFehler::MIT_PLUS;
    }
    // Sign and separator are not counted, leading zeros are. This runs before the list below, so
    // no overlong number reaches the parsing in `pruefeGroesse`.
    if (zahl->vorkomma.size() + zahl->nachkomma.size() > MAX_STELLEN) {
        return ZahlFehler::STELLIGKEIT_ZU_LANG;
    }
    // The functions run in this order and the first failure ends the search. `pruefeZiffern`
    // relies on `pruefeVorzeichen` having handled the signed zeros that need an error of their
    // own.
    for (const auto pruefung : {pruefeVorzeichen, pruefeNachkomma, pruefeZiffern, pruefeLaenge, pruefeGroesse}) {
        if (const std::optional<ZahlFehler> fehler = pruefung(*this, *zahl)) {
            return fehler;
        }
    }
    return std::nullopt;
}

bool ZahlRegeln::hatFesteNachkommastellen() const {
    // A least of 2 with a most of 2, or with no most at all, is fixed; 2 to 4 is not.
    return nachkommastellen > 0 && (nachkommastellenBis == nachkommastellen || nachkommastellenBis == KEINE_GRENZE);
}

std::string ZahlRegeln::getNullen() const {
    return std::string(hatFesteNachkommastellen() ? static_cast<std::size_t>(nachkommastellen) : 0, '0');
}

}  // namespace sorvikrules_51_0
