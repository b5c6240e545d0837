#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "rules/meta/dates/DatumMuster.h"
#include "rules/meta/text/StringUtil.h"
#include "tests/rules/evaluation/values/ValueText.h"
#include "tests/support/rules/TestController.h"

namespace sorvikrules_51_0::test {

// Results as texts, for tables of cases. Dates and texts end in "~" when incomplete and in "!" when invalid.

inline std::string flagsOf(const KivValue& value) {
    return std::string(value.isIncomplete(), '~').append(value.isInvalid(), '!');
}

inline std::string textOf(const KivString& text) {
    return text.getValue() + flagsOf(text);
}

inline std::string textOf(const KivDate& date) {
    if (!date.hasValue()) {
        return flagsOf(date);
    }
    const bool hasTime = date.getValue().time_of_day().ticks() != 0;
    return formatiereDatum(date.getValue(), hasTime ? "dd.MM.yyyy HH:mm:ss" : "dd.MM.yyyy") + flagsOf(date);
}

inline std::string textOf(ValidType result) {
    return result == ValidType::VALID ? "V" : result == ValidType::UNDECIDED ? "U" : "I";
}

/// Several results, separated by spaces.
template <typename... Results>
std::string textsOf(const Results&... results) {
    return StringUtil::join({textOf(results)...}, ' ');
}

inline KivString stringOf(std::string_view text) {
    return {StringUtil::trimRight(text, "~!"), text.find('~') != text.npos, text.ends_with('!')};
}

/// The data of a `TestController`, the templates of a call, and its results.
struct RuleCase {
    std::string_view data;
    std::string_view templates;
    std::string_view expected;
};

/// `rule` takes a controller and the templates, and answers its results as one text.
template <typename Rule>
void expectCases(const Rule& rule, std::initializer_list<RuleCase> cases) {
    for (const RuleCase& c : cases) {
        EXPECT_EQ(rule(TestController(c.data), templatesOf(c.templates)), c.expected)
            << c.templates << " over " << c.data;
    }
}

/// The data type of the example as an A12DV, in which a registered field also blocks its containers.
inline const TestDatenart& a12dv() {
    static const TestDatenart datenart([] {
        Records records = beispielRecords();
        records.deskriptor.a12dv = true;
        return records;
    }());
    return datenart;
}

}  // namespace sorvikrules_51_0::test
