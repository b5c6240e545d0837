#pragma once

#include <string_view>

namespace sorvikrules_51_0 {

/// One part of a date: its letter in patterns, and how a partially known date writes it when it is open. A value type.
class DatumsTeil {
public:
    static const DatumsTeil JAHR;
    static const DatumsTeil MONAT;
    static const DatumsTeil TAG;
    /// Only serves to ask whether a pattern has a time of day.
    static const DatumsTeil STUNDE;

    /// `text` must outlive the part.
    constexpr DatumsTeil(char buchstabe, std::string_view text) : buchstabe_(buchstabe), text_(text) {}

    /// The part of the German letter J, M or T. Throws `std::runtime_error` for any other.
    static DatumsTeil ausBuchstabe(char buchstabe);

    constexpr char getBuchstabe() const { return buchstabe_; }
    constexpr std::string_view getText() const { return text_; }
    constexpr bool istIn(std::string_view muster) const { return muster.find(buchstabe_) != std::string_view::npos; }

    constexpr bool operator==(const DatumsTeil& other) const { return buchstabe_ == other.buchstabe_; }

private:
    char buchstabe_;
    std::string_view text_;
};

inline constexpr DatumsTeil DatumsTeil::JAHR{'y', "0000"};
inline constexpr DatumsTeil DatumsTeil::MONAT{'M', "00"};
inline constexpr DatumsTeil DatumsTeil::TAG{'d', "00"};
inline constexpr DatumsTeil DatumsTeil::STUNDE{'H', "00"};

/// Whether what a date leaves open is completed to the start or to the end of its period.
enum class TeilDatumModus { ANFANG = 0, ENDE = 1 };

constexpr TeilDatumModus teilDatumModus(bool anfang) {
    return anfang ? TeilDatumModus::ANFANG : TeilDatumModus::ENDE;
}

constexpr std::string_view monatFuerModus(TeilDatumModus modus) {
    return modus == TeilDatumModus::ANFANG ? "01" : "12";
}

}  // namespace sorvikrules_51_0
