#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/evaluation/numbers/RationalNumber.h"
#include "rules/meta/formats/FormatRecords.h"

namespace sorvikrules_51_0 {

/// The ways in which a text can fail to be a number of a format.
enum class ZahlFehler {
    MIT_PLUS,
    UNGUELTIGE_ZEICHEN,
    STELLIGKEIT_ZU_LANG,
    NULL_MIT_VORZEICHEN,
    MIT_VORZEICHEN,
    HAT_DEZIMALTRENNER,
    OHNE_DEZIMALTRENNER,
    FALSCHE_NACHKOMMASTELLEN,
    ZUVIELE_VORKOMMASTELLEN,
    IST_NULL,
    FUEHRENDE_NULLEN,
    ZU_KURZ,
    ZU_LANG,
    ZU_KLEIN,
    ZU_GROSS,
};

/// What a number format demands of a value. A value type; the limits are those of `ZahlFormatRecord`.
struct ZahlRegeln {
    /// The most digits that any number may have.
    static constexpr int MAX_STELLEN = 15;

    struct Grenze {
        std::string text;
        RationalNumber wert;
    };

    explicit ZahlRegeln(const ZahlFormatRecord& record);

    /// The first rule that the value breaks.
    std::optional<ZahlFehler> findeFehler(std::string_view wert, char dezimalTrenner) const;
    /// A zero for each decimal place when their number is fixed, else nothing.
    std::string getNullen() const;
    bool hatFesteNachkommastellen() const;
    bool nurGanzeZahlen() const { return nachkommastellen == 0 && nachkommastellenBis <= 0; }

    bool negativErlaubt;
    bool nullErlaubt;
    bool fuehrendeNullenErlaubt;
    bool geldbetrag;
    int vorkommastellen;
    int nachkommastellen;  ///< 0 also where the record gives only a most.
    int nachkommastellenBis;
    int minLaenge;
    int maxLaenge;
    std::optional<Grenze> minimum;
    std::optional<Grenze> maximum;
};

}  // namespace sorvikrules_51_0
