#pragma once

#include <string>
#include <string_view>

#include "rules/evaluation/values/KivDate.h"
#include "rules/evaluation/values/KivRationalNumber.h"

namespace sorvikrules_51_0::test {

// Short notations for tables of cases. The flags of a number follow its value: "I" invalid, "G" may be greater,
// "S" may be smaller, "E" empty. "?" is the undefined number.

inline KivRationalNumber numberOf(std::string_view text) {
    const auto has = [text](char flag) { return text.find(flag) != std::string_view::npos; };
    return {has('?') ? RationalNumber(0, 0) : parseRationalNumber(text), has('I'), has('G'), has('S'), has('E')};
}

inline std::string textOf(const KivRationalNumber& number) {
    std::string text = number.isUndefined() ? "?" : number.getValue().toBruchString();
    text.append(number.isInvalid(), 'I').append(number.mayBeGreater(), 'G').append(number.mayBeSmaller(), 'S');
    return text.append(number.isEmpty(), 'E');
}

inline boost::posix_time::ptime timeOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return {boost::gregorian::date(year, month, day), boost::posix_time::time_duration(hour, minute, second)};
}

inline KivDate dateOf(int year, int month, int day) {
    return {timeOf(year, month, day), false, false};
}

}  // namespace sorvikrules_51_0::test
