#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace sorvikrules_51_0 {

/// How a caller wants field values shown: texts under a name and a qualifier. A value type.
/// Nothing is validated here; `DarstellungsKontext` does that.
class DarstellungsInformation {
public:
    static constexpr std::string_view DEZIMAL_TRENNER = "DezimalTrenner";
    static constexpr std::string_view WERT_WAHR = "WertWahr";
    static constexpr std::string_view WERT_FALSCH = "WertFalsch";
    static constexpr std::string_view KONVERTIERE_STEUERNUMMER = "KonvertiereSteuernummer";
    static constexpr std::string_view KONVERTIERE_ENUMERATIONEN = "KonvertiereEnumerationen";
    static constexpr std::string_view DATUM_TRENNER = "DatumTrenner";
    static constexpr std::string_view DATUM_BEREICH_TRENNER = "DatumBereichTrenner";
    static constexpr std::string_view DATUM_REIHENFOLGE = "DatumReihenfolge";
    static constexpr std::string_view DATUM_NULLEN_OPTIONAL = "DatumNullenOptional";

    /// The values of a switch.
    static constexpr std::string_view JA = "j";
    static constexpr std::string_view NEIN = "n";
    /// What a setting reads as when it was not set.
    static constexpr std::string_view NICHT_GESETZT = "null";

    /// Replaces an earlier value. Throws `std::runtime_error` for an empty name.
    void setWert(std::string_view name, std::string_view qualifier, std::string_view wert);
    void setWert(std::string_view name, std::string_view wert) { setWert(name, {}, wert); }

    /// The stored value or `NICHT_GESETZT`; valid until the setting is replaced or this object ends.
    const std::string& getWert(std::string_view name, std::string_view qualifier = {}) const;
    /// Unlike `getWert`, tells a stored "null" from a missing setting.
    bool hatWert(std::string_view name) const;
    bool isLeer() const { return werte_.empty(); }

private:
    using SchluesselSicht = std::pair<std::string_view, std::string_view>;

    /// Lets a look-up go without copying its key.
    struct SchluesselOrdnung {
        using is_transparent = void;
        bool operator()(const SchluesselSicht& a, const SchluesselSicht& b) const { return a < b; }
    };

    std::map<std::pair<std::string, std::string>, std::string, SchluesselOrdnung> werte_;
};

}  // namespace sorvikrules_51_0
