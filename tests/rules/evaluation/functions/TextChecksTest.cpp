/*
 * Checks the functions that test texts against patterns, predefined types and the categories of a
 * value. Compiled patterns are shared between threads, so one test compares their addresses. The
 * type checks also need a TestDefdaten object, which is put into the controller's context before
 * the call.
 */
#include <future>

#include "rules/evaluation/functions/TextChecks.h"
#include "tests/rules/evaluation/controller/RuleCases.h"
#include "tests/support/rules/TestDefdaten.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

TEST(TextChecks, MatchAPatternOrItsNegation) {
    const TestController c;
    const std::pair<const char*, const char*> cases[] = {
        {"123", "V I"}, {"123x", "I V"}, {"123~!", "V I"}, {"", "I I"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(textsOf(passtZuMuster(c, 0, stringOf(text), "[0-9]*"),
                          passtZuMuster(c, PASST_NICHT_ZU_MUSTER, stringOf(text), "[0-9]*")),
                  expected)
            << text;
    }
}

TEST(TextChecks, AllThreadsGetOneCompiledPattern) {
    std::vector<std::future<const Regex*>> patterns;
    for (int i = 0; i < 8; ++i) {
        // The tasks run on threads of their own and may ask for the pattern before it has been
        // compiled. Equal addresses show that they all received the same object.
        patterns.push_back(std::async(std::launch::async, [] { return &getCompiledPattern("[a-z]+7"); }));
    }
    for (auto& pattern : patterns) {
        EXPECT_EQ(pattern.get(), &getCompiledPattern("[a-z]+7"));
        // A broken pattern throws on every request, and the next round checks that the stored one
        // is still in place.
        EXPECT_THROW(getCompiledPattern("a("), std::runtime_error);
    }
}

TEST(TextChecks, AskAPredefinedType) {
    const TestDefdaten defdaten;
    const auto ask = [&](std::string_view data, std::string_view type) {
        TestController c(data);
        // The context receives only an address, so defdaten is declared outside the lambda and
        // outlives each controller.
        c.context.defdaten = &defdaten;
        return textsOf(istGueltigVordefiniert(c, {}, templateOf("Name:1"), type),
                       istUngueltigVordefiniert(c, {}, templateOf("Name:1"), type));
    };
    EXPECT_EQ(ask("Name=DE89370400440532013000", "IBAN"), "V I");
    EXPECT_EQ(ask("Name=DE88370400440532013000", "IBAN"), "I V");
    EXPECT_EQ(ask("Name=9181081508155", "Steuernummer"), "V I");
    // A field without a usable value is neither valid nor invalid, so both functions answer I.
    EXPECT_EQ(ask("Name=_", "IBAN"), "I I");
    EXPECT_EQ(ask("Name=!", "IBAN"), "I I");
    EXPECT_THROW(ask("Name=1", "Schuhgroesse"), std::exception);
}

TEST(TextChecks, LookAValueUpUnderItsCategories) {
    const struct {
        const char* data;
        const char* erdteil;
        const char* eu;
        const char* expected;
    } cases[] = {
        {"Staat=AT", "Europa", "ja", "V"},  {"Staat=CH", "Europa", "ja", "I"},  {"Staat=TR", "Asien", "nein", "V"},
        {"Staat=_", "Europa", "ja", "I"},   {"Staat=AT", "Europa!", "ja", "I"}, {"Staat=AT", "Europa", "ja~", "I"},
        {"Staat=AT", "Europa", "ja!", "V"}, {"Staat=AT", "Europa", "", "I"},
    };
    for (const auto& [data, erdteil, eu, expected] : cases) {
        // The categories are given from the outermost inwards. A ! on the first one prevents a
        // match, while on the second it does not, though a ~ there does.
        EXPECT_EQ(textOf(wertInKategorien(TestController(data), {}, templatesOf("Staat:1"),
                                          {stringOf(erdteil), stringOf(eu)})),
                  expected)
            << data << ' ' << erdteil << ' ' << eu;
    }
    EXPECT_THROW(wertInKategorien(TestController(), {}, {}, {}), std::out_of_range);
    EXPECT_THROW(wertInKategorien(TestController("Euro=1"), {}, templatesOf("Euro:1"), {}), std::invalid_argument);
}

}  // namespace
}  // namespace sorvikrules_51_0
