#include <set>

#include <gmock/gmock.h>

#include "rules/meta/formats/FormatDefinitionZahl.h"
#include "tests/rules/evaluation/values/ValueText.h"

namespace sorvikrules_51_0 {
namespace {

using test::dateOf;
using test::numberOf;
using test::textOf;

KivRationalNumber apply(const KivRationalNumber& a, char operation, const KivRationalNumber& b) {
    switch (operation) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        case '/':
            return a / b;
        case '>':
            return KivRationalNumber::max(a, b);
        default:
            return KivRationalNumber::min(a, b);
    }
}

TEST(KivRationalNumber, ArithmeticCarriesTheFlags) {
    const struct {
        const char* a;
        char operation;
        const char* b;
        const char* result;
    } cases[] = {
        {"5G", '+', "3", "8G"},
        {"5", '+', "3S", "8S"},
        {"0I", '+', "1", "1I"},
        {"0E", '+', "0E", "0E"},
        {"0E", '+', "4", "4"},
        {"?", '+', "1IG", "?"},
        {"9223372036854775807G", '+', "1", "?G"},
        {"5G", '-', "3G", "2GS"},
        {"5", '-', "3S", "2G"},
        {"5S", '-', "3I", "2IS"},
        {"-2", '*', "3G", "-6S"},
        {"2S", '*', "-3", "-6G"},
        {"2G", '*', "3", "6G"},
        {"2", '*', "3S", "6S"},
        {"-2", '*', "3S", "-6G"},
        {"2G", '*', "-3", "-6S"},
        {"0", '*', "3GS", "0"},
        {"0G", '*', "0G", "0G"},
        {"0S", '*', "0S", "0G"},
        {"0G", '*', "0S", "0S"},
        {"0S", '*', "0G", "0S"},
        {"1G", '*', "?", "?"},
        {"7IG", '/', "0", "?"},
        {"6", '/', "4G", "3/2S"},
        {"6", '/', "4S", "3/2GS"},
        {"6G", '/', "-2", "-3S"},
        {"6", '/', "-2G", "-3GS"},
        {"6", '/', "-2S", "-3G"},
        {"4S", '>', "4", "4"},
        {"5S", '>', "4G", "5GS"},
        {"5", '>', "4IS", "5I"},
        {"4G", '<', "4", "4"},
        {"3G", '<', "4S", "3GS"},
        {"3", '<', "4G", "3"},
        {"?", '<', "4", "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textOf(apply(numberOf(c.a), c.operation, numberOf(c.b))), c.result) << c.a << c.operation << c.b;
    }
}

TEST(KivRationalNumber, SingleOperandsCarryTheFlags) {
    const struct {
        const char* number;
        const char* betrag;
        const char* kehrwert;
        const char* gerundet;
    } cases[] = {
        {"-2,5G", "5/2GS", "-2/5GS", "-3G"}, {"-2S", "2G", "-1/2G", "-2S"}, {"2IG", "2IG", "1/2IS", "2IG"},
        {"2S", "2GS", "1/2GS", "2S"},        {"0SE", "0GE", "?GE", "0S"},   {"?IG", "?", "?", "?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textOf(numberOf(c.number).betrag()), c.betrag) << c.number;
        EXPECT_EQ(textOf(numberOf(c.number).kehrwert()), c.kehrwert) << c.number;
        EXPECT_EQ(textOf(numberOf(c.number).runden(0)), c.gerundet) << c.number;
    }
    EXPECT_EQ(textOf(numberOf("-1,5").aufrunden(0)), "-1");
    EXPECT_EQ(textOf(numberOf("1,5").abrunden(0)), "1");
}

TEST(KivRationalNumber, AMissingFieldValueMayBeSmallerOnlyWhereASignIsAllowed) {
    ZahlFormatRecord record;
    record.negativErlaubt = false;
    const FormatDefinitionZahl withoutSign(record);
    record.negativErlaubt = true;
    const FormatDefinitionZahl withSign(record);

    EXPECT_EQ(textOf({KivString::INCOMPLETE, &withoutSign}), "0GE");
    EXPECT_EQ(textOf({KivString::INCOMPLETE, &withSign}), "0GSE");
    EXPECT_EQ(textOf({KivString("7", true, false), nullptr}), "0GS");
    EXPECT_EQ(textOf({KivString::INVALID, &withSign}), "0IE");
    EXPECT_EQ(textOf({KivString("", false, false), &withSign}), "0E");
    EXPECT_EQ(textOf({KivString("-12,50", false, false), &withSign}), "-25/2");
    EXPECT_EQ(textOf(KivRationalNumber::UNCERTAIN_EMPTY), "0GSE");
}

TEST(KivDate, ExtremesPassOverMissingDatesButKeepTheirFlags) {
    const KivDate early = dateOf(2024, 3, 1);
    const KivDate late = dateOf(2024, 3, 2);
    const struct {
        KivDate a, b, min, max;
    } cases[] = {
        {early, late, early, late},
        {KivDate::EMPTY, early, early, early},
        {KivDate::INCOMPLETE, early, early.asIncomplete(), early.asIncomplete()},
        {KivDate::EMPTY, KivDate::INCOMPLETE, KivDate::INCOMPLETE, KivDate::INCOMPLETE},
        {KivDate::INVALID, early.asIncomplete(), KivDate::INVALID, KivDate::INVALID},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(KivDate::min(c.a, c.b) == c.min && KivDate::min(c.b, c.a) == c.min) << &c - cases;
        EXPECT_TRUE(KivDate::max(c.a, c.b) == c.max && KivDate::max(c.b, c.a) == c.max) << &c - cases;
    }
    const std::set<KivDate> sorted{
        KivDate::INCOMPLETE, KivDate::INVALID, KivDate::EMPTY, late, early.asIncomplete(), early, KivDate::EMPTY};
    EXPECT_THAT(sorted, testing::ElementsAre(early, early.asIncomplete(), late, KivDate::EMPTY, KivDate::INVALID,
                                             KivDate::INCOMPLETE));
}

TEST(KivString, AJoinIsIncompleteOnlyWhenBothPartsAre) {
    const KivString abc("abc", false, false);
    EXPECT_EQ((abc + KivString::INCOMPLETE + "d").getValue(), "abcd");
    EXPECT_FALSE((abc + KivString::INCOMPLETE).isIncomplete());
    EXPECT_TRUE((KivString::INCOMPLETE + KivString::INCOMPLETE + "").isIncomplete());
    EXPECT_FALSE((KivString::INCOMPLETE + "d").isIncomplete());
    EXPECT_TRUE((abc + KivString::INVALID + "d").isInvalid());
}

}  // namespace
}  // namespace sorvikrules_51_0
