// What the combiners do with values that no field yields. The rest shows in the tests of the aggregates.

#include "rules/evaluation/controller/FirstValueCombiner.h"
#include "rules/evaluation/controller/NumberCombiner.h"
#include "rules/evaluation/controller/NumberOfDifferentValuesCombiner.h"
#include "tests/rules/evaluation/controller/RuleCases.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

template <typename CombinerType, typename T>
std::string fold(std::initializer_list<T> values) {
    CombinerType combiner;
    for (const T& value : values) {
        combiner.add(value, nullptr, true);
    }
    return textOf(combiner.result(false));
}

TEST(Combiner, TakesOnlyAZeroWithFlagsForMissing) {
    using NumberCombiner::MaxWertCombiner;
    EXPECT_EQ(fold<MaxWertCombiner>({numberOf("-3"), numberOf("0")}), "0");
    EXPECT_EQ(fold<MaxWertCombiner>({numberOf("-3"), numberOf("0I")}), "-3G");
    EXPECT_EQ(fold<MaxWertCombiner>({numberOf("-3"), numberOf("2IS")}), "2IS");
    // Once a value is missing, the accumulator's own flags are dropped.
    EXPECT_EQ(fold<MaxWertCombiner>({numberOf("2IS"), numberOf("0S")}), "2G");
}

TEST(Combiner, CountsValuesWithFlags) {
    const KivDate day = dateOf(2024, 3, 1);
    EXPECT_EQ(fold<NumberOfDifferentValuesCombiner<KivDate>>({day, day.asIncomplete()}), "2GS");
    EXPECT_EQ(fold<NumberOfDifferentValuesCombiner<KivString>>({stringOf("a!"), stringOf("a")}), "1I");
}

TEST(Combiner, FlagsReachTheFirstDateOnlyFromBefore) {
    EXPECT_EQ(fold<FirstValueCombinerDate>({KivDate::INVALID, dateOf(2024, 3, 1)}), "!");
    EXPECT_EQ(fold<FirstValueCombinerDate>({KivDate::EMPTY, dateOf(2024, 3, 1), KivDate::INVALID}), "01.03.2024");
    EXPECT_EQ(fold<FirstValueCombinerString>({KivString::INVALID, stringOf("a~"), stringOf("b")}), "a~");
}

}  // namespace
}  // namespace sorvikrules_51_0
