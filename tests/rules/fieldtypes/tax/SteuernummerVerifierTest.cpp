/*
 * Runs the tax number verifiers against definition data that the tests build and then alter. A
 * 13-digit value passes through checks of form, office, district, forbidden patterns and check
 * digit in that order, and the first one that fails decides the code from 1001 to 1005. The
 * verifier is a shared instance while the definition data come in with each call, so several tests
 * alternate between data sets, or do so from several threads, to show that compiled patterns of
 * one set never answer for another. Broken definition data must end in an error code or an
 * exception, not in a pass. The remaining tests cover the conversion between the internal and the
 * displayed layout and the smaller verifiers for federal numbers, offices and Land abbreviations.
 */
#include <cstddef>
#include <latch>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "rules/fieldtypes/tax/BundesfinanzamtsnummerVerifier.h"
#include "rules/fieldtypes/tax/BundessteuernummerVerifier.h"
#include "rules/fieldtypes/tax/LaenderkuerzelVerifier.h"
#include "rules/fieldtypes/tax/SteuernummerVerifier.h"
#include "tests/rules/fieldtypes/Verdicts.h"
#include "tests/support/rules/TestDefdaten.h"

namespace sorvikrules_51_0 {

namespace {

using test::expectVerdicts;
using testing::ThrowsMessage;

// Reads as Land 91, office 81, a fixed 0, district 815, number 0815 and check digit 5; the
// displayed form is 181/815/08155@91.
constexpr const char* BAYERN = "9181081508155";
constexpr const char* UNGUELTIG = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

class Steuernummer : public testing::Test {
protected:
    auto verifying(const char* wert) {
        // The verdict is dropped because callers only watch for an exception. The lambda keeps the
        // bare pointer and the fixture, so both must outlive it, which string literals and use
        // within the same test ensure.
        return [this, wert] { verifier_.verify(wert, &defdaten_); };
    }

    // GoogleTest builds a new fixture for each test, so a test may change these data freely
    // without affecting the next one.
    test::TestDefdaten defdaten_;
    const SteuernummerVerifier& verifier_ = SteuernummerVerifier::getInstance();
};

TEST_F(Steuernummer, EachProcedureAllowsOneCheckDigitAtMost) {
    // Matches no digit from 0 to 9, so for such a row all ten candidates must be refused.
    constexpr int NONE = -1;
    const struct {
        std::string ziffern;
        int pruefziffer;
    } cases[] = {
        {"918108150815", 5},     // 11er
        {"918108150812", 0},     // 11er, remainder 0
        {"918108150818", NONE},  // 11er, remainder 1
        {"282108151234", 0},     // 2er
        {"112103001234", 5},     // 2er, chosen by office and district
        {"272108679789", 6},     // modified 11er
        {"513308151234", 9},     // NRW
        {"513308151235", NONE},  // NRW, remainder 10
    };
    for (const auto& c : cases) {
        // Trying all ten digits also proves that the wrong ones are refused. For 918108150815 only
        // 9181081508155 may answer 0, the other nine answer 1005.
        for (int ziffer = 0; ziffer <= 9; ++ziffer) {
            const std::string wert = c.ziffern + std::to_string(ziffer);
            EXPECT_EQ(verifier_.verify(wert, &defdaten_), ziffer == c.pruefziffer ? 0 : 1005) << wert;
        }
    }
}

// Some values have more than one error, which pins the order of the checks. 9199000012340 has an
// unknown office and district 000 and answers 1002, not 1003. The two values under 1004 differ
// only in their last digit, so at least one has a wrong check digit, yet the forbidden district
// 999 is reported first.
TEST_F(Steuernummer, ReportsTheFirstError) {
    expectVerdicts(verifier_,
                   {
                       {1001, {"918108150815", "91810815081550", "9181181508155", "181/815/08155@91"}},
                       {1002, {"9199081512343", "9199000012340", "7781081508155"}},
                       {1003, {"9181000012347", "5133000001230"}},
                       {1004, {"9181099912344", "9181099912340"}},
                   },
                   &defdaten_);
}

TEST_F(Steuernummer, WithoutDefinitionDataOnlyItsFormIsTested) {
    // The two values differ in the fifth digit, which must be 0. That rule needs no definition
    // data, whereas Land 00 and the check digit go untested here.
    expectVerdicts(verifier_, {{0, {"0000000000000"}}, {1001, {"0000100000000"}}});
    expectVerdicts(BundessteuernummerVerifier::getInstance(), {{0, {"junk"}}});
    expectVerdicts(BundesfinanzamtsnummerVerifier::getInstance(), {{0, {"junk"}}});
    expectVerdicts(LaenderkuerzelVerifier::getInstance(), {{0, {"junk"}}});
}

// The changes pile up on the same Land, so each new expectation also shows which check comes
// first: the missing factor is noticed although the procedure name is still unknown, and the
// broken pattern is noticed before the missing factor.
TEST_F(Steuernummer, WrongDefinitionDataNeverPass) {
    auto& bayern = defdaten_.laender.at(91);
    bayern.rechnung.bezeichnung = "13er-Verfahren";
    EXPECT_EQ(verifier_.verify(BAYERN, &defdaten_), 1005);

    bayern.rechnung.faktoren.pop_back();
    EXPECT_THAT(verifying(BAYERN), ThrowsMessage<std::runtime_error>(testing::HasSubstr("erwartete Laenge 12.")));

    bayern.negativmuster.emplace_back("9(", "");
    // The second attempt makes sure that a failed compilation leaves nothing behind that would let
    // the same value through later.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(verifying(BAYERN),
                    ThrowsMessage<std::runtime_error>("Das Negativmuster \"9(\" hat eine ungueltige Syntax."));
    }

    defdaten_.laender.at(28).rechnung.summanden[0] = -3;
    EXPECT_THAT(verifying("2821081512340"), ThrowsMessage<std::domain_error>("Parameter ist negativ."));
}

TEST_F(Steuernummer, NegativmusterAreThoseOfTheDefinitionDataAtHand) {
    // Land 24 is checked here first, with a list whose second pattern is broken; the first one still counts.
    defdaten_.laender.at(24).negativmuster = {{"24[0-9]{2}0999[0-9]{5}", ""}, {"9(", ""}};
    // 2421099912340 matches the first pattern and is answered before the broken one matters.
    // 2421081512340 does not match it, reaches the broken one and throws. The second round expects
    // the same once the list has been seen.
    for (int attempt = 0; attempt < 2; ++attempt) {
        expectVerdicts(verifier_, {{1004, {"2421099912340"}}}, &defdaten_);
        EXPECT_THAT(verifying("2421081512340"),
                    ThrowsMessage<std::runtime_error>("Das Negativmuster \"9(\" hat eine ungueltige Syntax."));
    }

    // In these other definition data Land 91 never issues district 815 either, each with a list of its own: more
    // lists than a Land keeps compiled.
    std::vector<test::TestDefdaten> andere(6);
    for (std::size_t i = 0; i < andere.size(); ++i) {
        auto& negativmuster = andere[i].laender.at(91).negativmuster;
        // Taken as a copy, since assign below replaces the list that holds the original.
        const auto bezirk999 = negativmuster.front();
        // The lists hold from two to seven patterns, so no two of them are equal even though they
        // forbid the same districts.
        negativmuster.assign(i + 1, bezirk999);
        negativmuster.emplace_back("91[0-9]{2}0815[0-9]{5}", "");
    }
    // The second round returns to lists that others have displaced in the meantime. BAYERN has to
    // switch between 0 and 1004 with the data at hand.
    for (int attempt = 0; attempt < 2; ++attempt) {
        expectVerdicts(verifier_, {{0, {BAYERN}}, {1004, {"9181099912344"}}}, &defdaten_);
        for (const auto& defdaten : andere) {
            expectVerdicts(verifier_, {{1004, {BAYERN, "9181099912344"}}}, &defdaten);
        }
    }
}

TEST_F(Steuernummer, HugeFactorsDoNotOverflow) {
    // The digits add up to 47 and the factor leaves 1 modulo 11, so the check digit is 11 - 3.
    defdaten_.laender.at(91).rechnung.faktoren.assign(12, std::numeric_limits<int>::max());
    EXPECT_EQ(verifier_.verify("9181081508158", &defdaten_), 0);
}

TEST_F(Steuernummer, ConvertsToEachLayoutAndBack) {
    const struct {
        const char* intern;
        const char* anzeige;
    } cases[] = {
        {"1121081512340", "21/815/12340@11"},  {"2621081512340", "021 815 12340@26"},
        {"2721086797896", "21/867/9789-6@27"}, {"2821081512340", "21815/12340@28"},
        {"5133081512349", "133/8151/2349@51"}, {BAYERN, "181/815/08155@91"},
    };
    // Going both ways shows that the layout loses nothing: the fixed 0 in fifth place is dropped
    // for display and put back on return.
    for (const auto& c : cases) {
        EXPECT_EQ(verifier_.convertToOberflaeche(c.intern, &defdaten_), (ConvertResult{c.anzeige, ""})) << c.intern;
        EXPECT_EQ(verifier_.convertFromOberflaeche(c.anzeige, &defdaten_), (ConvertResult{c.intern, ""})) << c.anzeige;
    }
}

TEST_F(Steuernummer, HandsBackWhatItCannotConvert) {
    // Land 5 exists here, so 21/815/12340@05 is not refused for want of a Land.
    defdaten_.laender.emplace(5, defdaten_.laender.at(11));
    // A separator that is special in regular expressions must not upset the conversion; the value
    // is handed back with the usual message.
    defdaten_.laender.at(22).layout.trenner1 = "(";
    for (const char* wert :
         {"181/815/08155@", "181/815/08155@BY", "181/815/08155@+91", "181/815/08155@91@91", "181/815/08155@99999999999",
          "181/815/08155@77", "18181508155@91", "281/815/08155@91", "21/815/12340@05", "21(815/12340@22"}) {
        EXPECT_EQ(verifier_.convertFromOberflaeche(wert, &defdaten_), (ConvertResult{wert, UNGUELTIG})) << wert;
    }
    EXPECT_EQ(verifier_.convertToOberflaeche("9181081508156", &defdaten_),
              (ConvertResult{"9181081508156", "Konvertiere nur gültige Steuernummmern."}));
}

TEST_F(Steuernummer, AConversionNeedsDefinitionDataAndALand) {
    EXPECT_THROW(verifier_.convertToOberflaeche(BAYERN, nullptr), std::runtime_error);
    EXPECT_THROW(verifier_.convertFromOberflaeche("181/815/08155@91", nullptr), std::runtime_error);
    // Without any @ the Land cannot be told, which throws, whereas an @ followed by nothing is
    // handed back with a message.
    EXPECT_THAT(
        [&] { verifier_.convertFromOberflaeche("181/815/08155", &defdaten_); },
        ThrowsMessage<std::runtime_error>(testing::StartsWith("Der uebergebene String \"181/815/08155\" muss")));
}

TEST_F(Steuernummer, AFederalNumberBeginsWith91160AndNamesNoOffice) {
    const auto& verifier = BundessteuernummerVerifier::getInstance();
    expectVerdicts(verifier, {{0, {"9116012345688"}}, {301, {"9116012345689", BAYERN, "junk"}}}, &defdaten_);
    // The district 123 is the sixth to eighth digit of the number. Once it is listed here, the
    // number that has just passed is refused.
    defdaten_.sonderbezirke[{-1, 123}] = 27;
    expectVerdicts(verifier, {{301, {"9116012345688"}}}, &defdaten_);
}

TEST_F(Steuernummer, OfficesAndAbbreviationsAreLeftToTheDefinitionData) {
    // Gives 0912 a Land to be found under. The same office without its leading zero, 912, already
    // fails by its form.
    defdaten_.laender.emplace(9, defdaten_.laender.at(91));
    expectVerdicts(BundesfinanzamtsnummerVerifier::getInstance(),
                   {{0, {"9181", "0912"}}, {201, {"912", "+912", "91810"}}, {202, {"9199"}}}, &defdaten_);
    expectVerdicts(LaenderkuerzelVerifier::getInstance(), {{0, {"BY"}}, {801, {"by", "BY ", ""}}}, &defdaten_);
}

// Each test has a process of its own, so these threads race for the first check of Land 91: half of them with
// definition data whose sixteen Negativmuster differ from those of the other half.
TEST(SteuernummerThreads, EightCheckAtOnceEachWithItsOwnNegativmuster) {
    constexpr int THREADS = 8;
    // Holds the threads back until all eight have built their data, so that their first checks
    // overlap.
    std::latch start(THREADS);
    const auto check = [&](bool ungerade) {
        // The even ones never issue the districts 984 to 999, the odd ones 800 to 815.
        test::TestDefdaten defdaten;
        auto& negativmuster = defdaten.laender.at(91).negativmuster;
        negativmuster.clear();
        // Counting on until sixteen patterns exist gives 984 to 999 or 800 to 815. District 815 of
        // BAYERN is thus forbidden to the odd threads only, and district 999 of the other number
        // to the even ones only.
        for (int bezirk = ungerade ? 800 : 984; negativmuster.size() < 16; ++bezirk) {
            negativmuster.emplace_back("91[0-9]{2}0" + std::to_string(bezirk) + "[0-9]{5}", "");
        }
        const auto& verifier = SteuernummerVerifier::getInstance();
        start.arrive_and_wait();
        for (int round = 0; round < 50; ++round) {
            EXPECT_EQ(verifier.verify(BAYERN, &defdaten), ungerade ? 1004 : 0);
            EXPECT_EQ(verifier.verify("9181099908150", &defdaten), ungerade ? 0 : 1004);
        }
    };
    // Declared after the latch and the lambda, so it is destroyed first; the jthreads join there,
    // before what they refer to goes away.
    std::vector<std::jthread> threads;
    threads.reserve(THREADS);
    for (int thread = 0; thread < THREADS; ++thread) {
        threads.emplace_back(check, thread % 2 == 1);
    }
}

}  // namespace

}  // namespace sorvikrules_51_0
