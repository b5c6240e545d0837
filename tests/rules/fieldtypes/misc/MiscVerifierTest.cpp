/*
 * Tests the verifiers for identification numbers, criminal case numbers, e-mail addresses and
 * short dates. Most tests hand a verifier groups of values under the error id they must get, with
 * 0 for accepted ones. Values that differ from an accepted one in a single respect show which rule
 * refuses them. The list of top-level domains behind the e-mail check is tested separately.
 */
#include <algorithm>
#include <string>

#include "rules/fieldtypes/misc/DatumMMJJVerifier.h"
#include "rules/fieldtypes/misc/DatumTTMMJJVerifier.h"
#include "rules/fieldtypes/misc/EMailVerifier.h"
#include "rules/fieldtypes/misc/IdNrVerifier.h"
#include "rules/fieldtypes/misc/StrafAzVerifier.h"
#include "rules/fieldtypes/misc/TldSet.h"
#include "rules/fieldtypes/misc/WIdNrUVerifier.h"
#include "rules/fieldtypes/misc/WIdNrVerifier.h"
#include "tests/rules/fieldtypes/Verdicts.h"

namespace sorvikrules_51_0 {

namespace {

using test::expectVerdicts;

// The repetition rule covers the first ten digits: exactly one digit occurs two or three times,
// and three may not stand side by side. "12113456784" has three separated ones and passes, while
// "11123456786" fails. A wrong length gives 703 and a non-digit 701. A leading zero marks a test
// number, but 705 appears only when the check digit is right; otherwise it is 704.
TEST(IdNr, NeedsOneRepeatedDigitAndTheCheckDigit) {
    expectVerdicts(IdNrVerifier::getInstance(),
                   {
                       {0, {"12345678995", "12113456784"}},
                       // The length counts bytes: "ä" is two of them.
                       {701, {"1234567899A", "123456789ä"}},
                       {702, {"12345678903", "12131415670", "11223456780", "11123456786", "12345679990"}},
                       {703, {"123456789A", "123456789950", "1234567899ä"}},
                       {704, {"12345678996", "01234567889"}},
                       {705, {"01234567888"}},
                   });
}

TEST(WIdNr, AllowsALeadingZero) {
    expectVerdicts(WIdNrVerifier::getInstance(),
                   {
                       {0, {"DE123456788", "DE012345679"}},
                       {1701, {"de123456788", "123456788", "DE12345678", "DE123456788-00001"}},
                       {1702, {"DE123456789"}},
                   });
}

// The form includes the feature after the hyphen and is checked first. "DE123456789-00000" has a
// wrong check digit as well, yet gets 1901 and not 1902.
TEST(WIdNrU, NeedsAFeatureOtherThanZero) {
    expectVerdicts(
        WIdNrUVerifier::getInstance(),
        {
            {0, {"DE123456788-00001", "DE012345679-99999"}},
            {1901, {"DE123456788", "DE123456789-00000", "DE123456788-0001", "DE123456788-+0001", "AT123456788-00001"}},
            {1902, {"DE123456789-00001"}},
        });
}

// The accepted values depend on the overflow of the product, so computing it in a wider type would
// refuse numbers that must pass.
TEST(StrafAz, TheCheckDigitRestsOnTheWrappedProduct) {
    expectVerdicts(StrafAzVerifier::getInstance(),
                   {
                       // The product fits; wraps to a positive number; wraps to a negative one.
                       {0, {"0000D000000000012", "9999D999999999995", "1234D567812345672", "2801D202400000172"}},
                       {1801, {"1234d567812345672", "1234D56781234567", "12340567812345672"}},
                       {1802, {"1234D567812345671"}},
                   });
}

TEST(EMail, NeedsTheFormAndAKnownTopLevelDomain) {
    const std::string label(63, 'x');
    expectVerdicts(EMailVerifier::getInstance(),
                   {
                       {0,
                        {"a@b.de", "A@B.Com", "a@de", "a@x.invalid.de", "a@b-c.xn--p1ai", ".a..b.@1.aaa",
                         "!#$%&'*+/=?^_`{|}~-@b.zw", "a@" + label + ".de"}},
                       {501, {"a", "@b.de", "a@", "a@b@c.de", "a b@c.de", "ä@b.de", "a(@b.de"}},
                       {501, {"a@localhost", "a@de.invalid", "a@b.рф", "a@[127.0.0.1]"}},
                       {501, {"a@-b.de", "a@b-.de", "a@b..de", "a@.de", "a@b.de.", "a@b_c.de", "a@x" + label + ".de"}},
                   });
}

TEST(EMail, HasNoLimitOnItsLength) {
    std::string address = std::string(100'000, 'a') + '@';
    // This makes 500,000 labels, and the address ends up longer than a million characters. A
    // matcher that recursed for each label could exhaust the stack here.
    for (int i = 0; i < 500'000; ++i) {
        address += "b.";
    }
    EXPECT_EQ(EMailVerifier::getInstance().verify(address + "de", nullptr), 0);
}

TEST(TldSet, SkipsTheFirstLineAndEmptyOnes) {
    // The first line is dropped whatever it holds, here "COM", and the other names are stored in
    // lower case.
    EXPECT_EQ(parseTldListe("COM\nDE\n\nXN--P1AI"), (TldSet{"de", "xn--p1ai"}));
    // Both totals belong to the embedded list and have to be adjusted together with it.
    EXPECT_EQ(getTldSet().size(), 1498U);
    EXPECT_EQ(std::count_if(getTldSet().begin(), getTldSet().end(),
                            [](const std::string& domain) { return domain.starts_with("xn--"); }),
              154);
}

TEST(DatumMMJJ, NeedsAMonth) {
    expectVerdicts(DatumMMJJVerifier::getInstance(), {
                                                         {0, {"01.00", "09.21", "10.21", "12.99"}},
                                                         {401, {"00.21", "13.21", "20.21", "1.21", "01.2021", "01-21"}},
                                                     });
}

// The two-digit year 00 counts as a leap year, so 29.02.00 is a valid day, while 29.02.01 is not.
// Day and month need two digits each and a dot as separator.
TEST(DatumTTMMJJ, NeedsADayOfTheCalendar) {
    expectVerdicts(
        DatumTTMMJJVerifier::getInstance(),
        {
            {0, {"29.02.00", "29.02.96", "28.02.01", "30.04.21", "31.05.21", "31.12.99"}},
            {401, {"29.02.01", "30.02.04", "31.04.21", "31.11.21", "32.05.21", "00.01.21", "01.00.21", "01.13.21"}},
            {401, {"1.1.21", "01.01.2021", "01-01-21"}},
        });
}

}  // namespace

}  // namespace sorvikrules_51_0
