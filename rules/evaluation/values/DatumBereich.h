#pragma once

#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/evaluation/check/ValidationLogger.h"

namespace sorvikrules_51_0 {

/// A range of dates, both ends included. An immutable value type.
class DatumBereich {
public:
    /// Throws `std::runtime_error` when a bound is not-a-date-time. Nothing is logged.
    DatumBereich(boost::posix_time::ptime von, boost::posix_time::ptime bis, const ValidationLogger& logger);

    const boost::posix_time::ptime& getVon() const { return von_; }
    /// Whether it does not end before it begins.
    bool istGueltig() const;
    /// Ranges that touch overlap; one that is not valid overlaps nothing.
    bool ueberlappt(const DatumBereich& other) const;
    bool ueberlapptMitEinem(const std::vector<DatumBereich>& others) const;

private:
    boost::posix_time::ptime von_;
    boost::posix_time::ptime bis_;
};

}  // namespace sorvikrules_51_0
