#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::util {

struct LocalTime;

/// A date of the proleptic Gregorian calendar. A value type whose fields hold whatever they are given.
/// Arithmetic and comparisons go through the day number, which is 1 on 1 January of the year 1.
class SimpleDate {
public:
    /// Today, by the local clock.
    SimpleDate();
    explicit SimpleDate(const LocalTime& time);
    SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;
    virtual ~SimpleDate() = default;

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    void setYear(int year) { year_ = year; }
    void setMonth(int month) { month_ = month; }
    void setDay(int day) { day_ = day; }

    static std::int64_t toDayNumber(int year, int month, int day);
    std::int64_t toDayNumber() const { return toDayNumber(year_, month_, day_); }
    /// The day number in milliseconds. It stops growing some 270 million years from now.
    std::int64_t toDayMillis() const;
    void setFromDayMillis(std::int64_t millis);
    /// 1 on 1 January.
    std::int64_t dayOfYear() const;

    void addDays(int days) { moveBy(days); }
    void subDays(int days) { moveBy(-std::int64_t{days}); }
    /// Adds the *day number* of the three values: `addDate(1, 1, n)` moves n days on.
    void addDate(int year, int month, int day) { moveBy(toDayNumber(year, month, day)); }
    void subDate(int year, int month, int day) { moveBy(-toDayNumber(year, month, day)); }

    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);
    SimpleDate operator+(int days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(int days) const { return SimpleDate(*this) -= days; }
    SimpleDate operator+(const SimpleDate& other) const { return SimpleDate(*this) += other; }
    SimpleDate operator-(const SimpleDate& other) const { return SimpleDate(*this) -= other; }

    bool operator==(const SimpleDate& other) const { return toDayNumber() == other.toDayNumber(); }
    std::strong_ordering operator<=>(const SimpleDate& other) const { return toDayNumber() <=> other.toDayNumber(); }

    /// Replaces %C (century), %d, %D (dd.mm.yy), %e (the *month* without a leading zero), %F (dd.mm.yyyy), %m, %y, %Y.
    std::string format(std::string_view pattern) const;
    std::string toString() const { return format("%F"); }
    /// Reads "dd.mm.yyyy". Throws `boost::bad_lexical_cast` and changes nothing when a field is no number.
    void parse(std::string_view text);

protected:
    void moveBy(std::int64_t days) { setFromDayNumber(toDayNumber() + days); }

private:
    void setFromDayNumber(std::int64_t dayNumber);

    int year_;
    int month_;
    int day_;
};

}  // namespace quor::util
