#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace quor::util {

struct LocalTime;

/// A time of day with milliseconds. A value type whose fields hold whatever they are given.
/// Arithmetic and comparisons go through the millisecond of the day.
class SimpleTime {
public:
    /// Now, by the local clock.
    SimpleTime();
    explicit SimpleTime(const LocalTime& time);
    SimpleTime(int hour, int minute, int second, int millisecond)
        : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;
    virtual ~SimpleTime() = default;

    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }
    int getMillisecond() const { return millisecond_; }
    void setHour(int hour) { hour_ = hour; }
    void setMinute(int minute) { minute_ = minute; }
    void setSecond(int second) { second_ = second; }
    void setMillisecond(int millisecond) { millisecond_ = millisecond; }

    /// An hour, minute or second outside its range counts as 0.
    int toSecondsOfDay() const;
    std::int64_t toMillisOfDay() const;
    /// A value outside the day gives midnight.
    void setFromMillisOfDay(std::int64_t millis);
    void setFromSecondsOfDay(int seconds);

    /// Wraps around at midnight and answers the days carried.
    int add(int hour, int minute, int second, int millisecond);
    /// Becomes the *distance* between the two times: 01:00 minus two hours is 01:00.
    /// Answers the whole days of the signed difference.
    int subtract(int hour, int minute, int second, int millisecond);

    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
    SimpleTime operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }

    bool operator==(const SimpleTime& other) const { return toMillisOfDay() == other.toMillisOfDay(); }
    std::strong_ordering operator<=>(const SimpleTime& other) const {
        return toMillisOfDay() <=> other.toMillisOfDay();
    }

    /// Replaces %H, %I, %M, %p ("am" before noon, else "pm"), %r, %R, %S and %T as C does, and %X by the millisecond.
    std::string format(std::string_view pattern) const;
    std::string toString() const { return format("%T"); }
    /// Reads "hh:mm:ss", of the hour only two characters, and sets the millisecond to 0.
    /// Throws `boost::bad_lexical_cast` and changes nothing when a field is no number.
    void parse(std::string_view text);

private:
    int millisecond_;
    int second_;
    int minute_;
    int hour_;
};

}  // namespace quor::util
