/*
 * Shifts UTC to German local time by computing the two clock changes of the year from the rule
 * itself, without a time zone table. `jetztLokal` sends the platform's clock through the same
 * conversion.
 */
#include "rules/meta/dates/Ortszeit.h"

#include <chrono>

#include "platform/Clock.h"

namespace sorvikrules_51_0 {
namespace {

using boost::posix_time::hours;
using boost::posix_time::ptime;

constexpr int STUNDEN_NORMALZEIT = 1;
constexpr int STUNDEN_SOMMERZEIT = 2;
constexpr int UTC_STUNDE_DER_UMSTELLUNG = 1;

ptime umstellung(boost::gregorian::greg_month monat, boost::gregorian::greg_year jahr) {
    const boost::gregorian::last_day_of_the_week_in_month letzterSonntag(boost::gregorian::Sunday, monat);
    return {letzterSonntag.get_date(jahr), hours(UTC_STUNDE_DER_UMSTELLUNG)};
}

}  // namespace

ptime zuDeutscherOrtszeit(const ptime& utc) {
    if (utc.is_special()) {
        return utc;
    }
    const auto jahr = utc.date().year();
    // Compared in UTC, where no hour is skipped or repeated: on 31 March 2024, 00:59 becomes 01:59
    // and 01:00 becomes 03:00.
    const bool sommerzeit =
        utc >= umstellung(boost::gregorian::Mar, jahr) && utc < umstellung(boost::gregorian::Oct, jahr);
    return utc + hours(sommerzeit ? STUNDEN_SOMMERZEIT : STUNDEN_NORMALZEIT);
}

boost::gregorian::date datumInDeutscherOrtszeit(const ptime& utc) {
    return zuDeutscherOrtszeit(utc).date();
}

ptime jetztLokal() {
    const ptime epoche(boost::gregorian::date(1970, 1, 1));
    // `floor` rounds towards the past, for times before the epoch too.
    const auto seitEpoche = std::chrono::floor<std::chrono::seconds>(quor::platform::now().time_since_epoch());
    return zuDeutscherOrtszeit(epoche + boost::posix_time::seconds(seitEpoche.count()));
}

boost::gregorian::date heuteLokal() {
    return jetztLokal().date();
}

}  // namespace sorvikrules_51_0
