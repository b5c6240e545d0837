#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/evaluation/values/KivValue.h"

namespace sorvikrules_51_0 {

/// A point in time as a rule value; not-a-date-time stands for no date.
class KivDate final : public KivValue {
public:
    // None of the three has a date.
    static const KivDate INVALID;
    static const KivDate INCOMPLETE;
    static const KivDate EMPTY;

    constexpr KivDate(boost::posix_time::ptime value, bool incomplete, bool invalid)
        : value_(value), incomplete_(incomplete), invalid_(invalid) {}

    const boost::posix_time::ptime& getValue() const { return value_; }
    bool isInvalid() const override { return invalid_; }
    bool isIncomplete() const override { return incomplete_; }
    bool hasValue() const override { return !value_.is_not_a_date_time(); }

    KivDate asIncomplete() const { return {value_, true, invalid_}; }
    /// The later or earlier date. An operand without a date passes on only its flags.
    static KivDate max(const KivDate& a, const KivDate& b);
    static KivDate min(const KivDate& a, const KivDate& b);

    /// The flags count in both. No date comes after every date.
    bool operator==(const KivDate& other) const;
    bool operator<(const KivDate& other) const;

private:
    boost::posix_time::ptime value_;
    bool incomplete_;
    bool invalid_;
};

}  // namespace sorvikrules_51_0
