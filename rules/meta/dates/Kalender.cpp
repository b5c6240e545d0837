/*
 * Checks days and times against the Gregorian calendar and builds points in time from them. The
 * checks of a day rest on `tageImMonat`, whose 0 for an unknown month leaves an empty range of
 * days. The `erzeuge` functions test their input before they call Boost, whose constructors throw
 * for a date out of range. `istGueltigesDatum` works on digits cut out of a text instead.
 */
#include "rules/meta/dates/Kalender.h"

#include <algorithm>
#include <array>

#include "rules/meta/dates/DatumMuster.h"
#include "rules/meta/dates/Ortszeit.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

using boost::posix_time::ptime;

constexpr int JAHRHUNDERT = 100;

constexpr bool liegtIn(std::int64_t zahl, std::int64_t von, std::int64_t bis) {
    return zahl >= von && zahl <= bis;
}

/// The characters of the value at the place of an element; empty when the equally long pattern lacks it.
std::string_view anStelleVon(std::string_view element, std::string_view wert, std::string_view muster) {
    // A missing element gives npos, which the minimum turns into the end of the value; `substr`
    // accepts that and gives an empty view, where npos would throw.
    return wert.substr(std::min(muster.find(element), wert.size()), element.size());
}

bool nurZiffern(std::string_view text) {
    return std::all_of(text.begin(), text.end(), StringUtil::isDigit);
}

}  // namespace

int tageImMonat(int monat, int jahr) {
    static constexpr std::array<int, MONATE_IM_JAHR> TAGE{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (!liegtIn(monat, 1, MONATE_IM_JAHR)) {
        return 0;
    }
    return TAGE[monat - 1] + (monat == boost::gregorian::Feb && istSchaltjahr(jahr) ? 1 : 0);
}

bool gibtEsDatum(std::int64_t tag, std::int64_t monat, std::int64_t jahr) {
    // Year and month are checked first, so the casts to int in the last condition lose nothing.
    return liegtIn(jahr, ERSTES_JAHR, LETZTES_JAHR) && liegtIn(monat, 1, MONATE_IM_JAHR) &&
           liegtIn(tag, 1, tageImMonat(static_cast<int>(monat), static_cast<int>(jahr)));
}

bool gibtEsZeit(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde) {
    return liegtIn(stunde, 0, 23) && liegtIn(minute, 0, 59) && liegtIn(sekunde, 0, 59);
}

ptime erzeugeDatum(std::int64_t tag, std::int64_t monat, std::int64_t jahr) {
    return gibtEsDatum(tag, monat, jahr) ? ptime(boost::gregorian::date(jahr, monat, tag)) : ptime();
}

ptime erzeugeZeit(std::int64_t stunde, std::int64_t minute, std::int64_t sekunde) {
    return gibtEsZeit(stunde, minute, sekunde) ? ptime({STANDARDJAHR, 1, 1}, {stunde, minute, sekunde}) : ptime();
}

ptime erzeugeDatumZeit(const ptime& datum, const ptime& zeit) {
    return datum.is_special() || zeit.is_special() ? ptime() : ptime(datum.date(), zeit.time_of_day());
}

int ergaenzeJahrhundert(int jahr) {
    const std::int64_t aktuell = heuteLokal().year();
    // With 2025 as the current year, 25 gives 2025, while 30 gives 2030, which lies ahead, and so
    // 1930.
    const std::int64_t ergaenzt = aktuell / JAHRHUNDERT * JAHRHUNDERT + jahr;
    return static_cast<int>(ergaenzt > aktuell ? ergaenzt - JAHRHUNDERT : ergaenzt);
}

bool istGueltigesDatum(std::string_view wert, std::string_view muster) {
    if (wert.size() != muster.size()) {
        return false;
    }
    const std::string_view tag = anStelleVon("dd", wert, muster);
    const std::string_view monat = anStelleVon("MM", wert, muster);
    // "yyyy" is looked for first, because "yy" is found inside it too.
    const bool kurzesJahr = muster.find(MUSTER_JAHR) == std::string_view::npos;
    const std::string_view jahr = anStelleVon(kurzesJahr ? "yy" : MUSTER_JAHR, wert, muster);
    if (!nurZiffern(tag) || !nurZiffern(monat) || !nurZiffern(jahr)) {
        return false;
    }
    if (monat.empty()) {
        return tag.empty() && !jahr.empty();
    }
    int vollesJahr = STANDARDJAHR;
    if (!jahr.empty()) {
        vollesJahr = kurzesJahr ? ergaenzeJahrhundert(StringUtil::toInt(jahr)) : StringUtil::toInt(jahr);
    }
    // Without a day, 1 is tested, which checks the month alone: month 13 has 0 days, and 1 is not
    // within 1 to 0.
    return liegtIn(tag.empty() ? 1 : StringUtil::toInt(tag), 1, tageImMonat(StringUtil::toInt(monat), vollesJahr));
}

}  // namespace sorvikrules_51_0
