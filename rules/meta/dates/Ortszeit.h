#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace sorvikrules_51_0 {

// German local time by today's rule, for every year and whatever the time zone of the machine: one hour ahead of UTC,
// and two from the last Sunday of March to the last Sunday of October. Any thread may call.

/// Not-a-date-time stays what it is.
boost::posix_time::ptime zuDeutscherOrtszeit(const boost::posix_time::ptime& utc);
boost::gregorian::date datumInDeutscherOrtszeit(const boost::posix_time::ptime& utc);

/// In whole seconds.
boost::posix_time::ptime jetztLokal();
boost::gregorian::date heuteLokal();

}  // namespace sorvikrules_51_0
