#include "util/Calendar.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace quor::util {
namespace {

constexpr int FEBRUARY = 2;
constexpr int DECEMBER = 12;
constexpr std::array<int, DECEMBER> MONTH_LENGTHS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

bool isLeapYear(int year) {
    return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysBeforeMonth(int month, int year) {
    const int wholeMonths = std::clamp(month, 1, DECEMBER + 1) - 1;
    const int leapDay = month > FEBRUARY && isLeapYear(year) ? 1 : 0;
    return std::accumulate(MONTH_LENGTHS.begin(), MONTH_LENGTHS.begin() + wholeMonths, leapDay);
}

int monthFromDayOfYear(int dayOfYear, int year) {
    int month = 1;
    while (month < DECEMBER && daysBeforeMonth(month + 1, year) < dayOfYear) {
        ++month;
    }
    return month;
}

}  // namespace quor::util
