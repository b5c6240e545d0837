#pragma once

#include <string>

#include "rules/meta/dates/DatumMuster.h"

namespace sorvikrules_51_0::test {

inline constexpr const char* NO_DATE = "not-a-date-time";

/// "2024-01-05" at midnight, else "2024-01-05 10:03:07".
inline std::string isoText(const boost::posix_time::ptime& time) {
    if (time.is_not_a_date_time()) {
        return NO_DATE;
    }
    return formatiereDatum(time, time.time_of_day().ticks() == 0 ? "yyyy-MM-dd" : "yyyy-MM-dd HH:mm:ss");
}

}  // namespace sorvikrules_51_0::test
