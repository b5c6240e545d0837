#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace quor::util {

/// A local date and time of day with milliseconds. A value type whose fields hold whatever they are given.
class QuorDate : public SimpleDate, public SimpleTime {
public:
    /// The distance between two points in time.
    struct Difference {
        /// False when the first is the earlier one.
        bool positive;
        int days;
        int hours;
        int seconds;
        int minutes;
        int milliseconds;
    };

    /// Now, from one reading of the local clock.
    QuorDate();
    explicit QuorDate(const LocalTime& time) : SimpleDate(time), SimpleTime(time) {}
    /// From "dd.mm.yyyy hh:mm:ss" or the date alone. Throws `boost::bad_lexical_cast` when a field is no number.
    explicit QuorDate(std::string_view text);

    std::int64_t toMillis() const { return toDayMillis() + toMillisOfDay(); }
    bool operator==(const QuorDate& other) const { return toMillis() == other.toMillis(); }
    std::strong_ordering operator<=>(const QuorDate& other) const { return toMillis() <=> other.toMillis(); }
    /// Throws `boost::numeric::positive_overflow` when the days do not fit.
    Difference difference(const QuorDate& other) const;

    QuorDate& operator+=(int days);
    QuorDate& operator-=(int days);
    QuorDate operator+(int days) const { return QuorDate(*this) += days; }
    QuorDate operator-(int days) const { return QuorDate(*this) -= days; }

    /// Year, month and day count as a day number, as in `addDate`: `add(1, 1, 0, 2, 0, 0, 0)` moves two hours on.
    void add(int year, int month, int day, int hour, int minute, int second, int millisecond);
    /// The reverse of `add`. It borrows from the date: 01:00 minus two hours is 23:00 of the day before.
    void subtract(int year, int month, int day, int hour, int minute, int second, int millisecond);

    /// Replaces %c by `toString`, then the placeholders of the time and those of the date.
    std::string format(std::string_view pattern) const;
    /// "09:05:07 05.03.2024"
    std::string toString() const;
    /// Reads "yyyymmddhhmmss" as far as it goes; the remaining fields become 0.
    /// Answers false and changes nothing when not even the year can be read.
    bool parseCompact(std::string_view text);

private:
    void shift(std::int64_t days, std::int64_t millis);
};

}  // namespace quor::util
