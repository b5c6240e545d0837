/*
 * Checks VAT identification numbers of many countries through the general verifier, through the
 * validators behind it and through the verifier for German numbers without a prefix. The general
 * verifier first tests characters and length, answering 901 to 904, and leaves the country's own
 * rule to a validator chosen by the two-letter prefix, whose refusal is 905. A table of valid
 * numbers, each with a close neighbour that must fail, feeds both the verifier and the direct
 * validator tests. Czech numbers can contain a birth date that is compared with today, so the
 * fixture pins the clock.
 */
#include <chrono>
#include <string>

#include "platform/Clock.h"
#include "rules/fieldtypes/vat/DeutscheUStIdNrVerifier.h"
#include "rules/fieldtypes/vat/UStIdNrVerifier.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorRegistry.h"
#include "tests/rules/fieldtypes/Verdicts.h"

namespace sorvikrules_51_0 {

namespace {

using namespace std::chrono_literals;
using quor::platform::PinnedClock;
using std::chrono::sys_days;
using test::expectVerdicts;

/// Every branch of every country's rule, with a number that differs in one deciding character.
constexpr struct {
    // Some rows end in a special case of the check digit. For DE376165120 the last remainder is 1,
    // and 11 - 1 = 10 is written as 0. For BE1639668697 the first eight digits divide by 97
    // without remainder, so the check is 97 and not 00. Others hide a mark in the month of a birth
    // date: in CZ6761168469 the month 61 is 11 + 50, in CZ8772174477 the month 72 is 2 + 70.
    std::string_view valid;
    // The changed character sits where the rule decides, which need not be the end: GBGD588 leaves
    // the range up to 499, FR53482252165 changes the key in front, and SE325157683601 changes the
    // digit before the closing 01. For LU26378477 it is the end, as 263784 modulo 89 is 77 and 78
    // must fail.
    std::string_view nearMiss;
} BRANCHES[] = {
    {"ATU97629290", "ATU97629291"},  // check 0
    {"ATU24595711", "ATU24595712"},
    {"BE1639668697", "BE1639668698"},      // check 97
    {"BE0167186824", "BE0167186825"},      // leading 0
    {"BE1662853776", "BE1662853777"},      // leading 1
    {"GBGD288", "GBGD588"},                // GD
    {"GBHA662", "GBHA062"},                // HA
    {"GB251813323676", "GB251813324676"},  // new series 12
    {"GB455631486", "GB455631487"},        // new series 9
    {"GB346256744366", "GB346256745366"},  // old series 12
    {"GB815234353", "GB815234354"},        // old series 9
    {"XI792848613", "XI792848614"},        // new series 9
    {"XI442788913", "XI442788914"},        // old series 9
    {"BG7712247187", "BG7712247188"},      // citizen, month + 0
    {"BG3224197889", "BG3224197881"},      // citizen, month + 20
    {"BG3843169699", "BG3843169690"},      // citizen, month + 40
    {"BG9152292850", "BG9152292851"},      // citizen, sum 10
    {"BG818553151", "BG818553152"},        // first sum
    {"BG6388953857", "BG6388953858"},      // foreigner
    {"BG2638725935", "BG2638725936"},      // other
    {"BG8917892270", "BG8917892271"},      // other, remainder 0
    {"BG614587975", "BG614587976"},        // second sum
    {"BG962157210", "BG962157211"},        // second sum 10
    {"DK42212377", "DK42212378"},
    {"DE376165120", "DE376165121"},  // check 0
    {"DE269487368", "DE269487369"},
    {"EE105115337", "EE105115338"},
    {"FI34725747", "FI34725748"},
    {"FI54885350", "FI54885351"},        // remainder 0
    {"FR52482252165", "FR53482252165"},  // digit key
    {"FR2Q223374317", "FR2R223374317"},  // digit, letter
    {"FRX5511822962", "FRX6511822962"},  // letter, digit
    {"FRXA923685286", "FRXB923685286"},  // two letters
    {"EL325782831", "EL325782832"},
    {"EL629874740", "EL629874741"},  // remainder 10
    {"IE9325997W", "IE9325997X"},    // W is 0
    {"IE2N67874G", "IE2N67874H"},    // old form
    {"IE5576798K", "IE5576798L"},
    {"IE9971257TF", "IE9971257UF"},      // second letter
    {"IT78398670014", "IT78398670015"},  // office 1
    {"IT84419971001", "IT84419971002"},  // office 100
    {"IT14244221207", "IT14244221208"},  // office 120
    {"IT72867181215", "IT72867181216"},  // office 121
    {"IT72767518888", "IT72767518889"},  // office 888
    {"IT25225389995", "IT25225389996"},  // office 999
    {"IT89193870659", "IT89193870650"},
    {"HR14121613862", "HR14121613863"},
    {"LV79433769154", "LV79433769155"},    // legal entity, 14 - r
    {"LV61941998343", "LV61941998344"},    // legal entity, 3 - r
    {"LV28113348188", "LV28213348188"},    // person
    {"LT891573887617", "LT891573887618"},  // first sum 12
    {"LT842492719", "LT842492710"},        // first sum 9
    {"LT622689737718", "LT622689737719"},  // second sum 12
    {"LT975827719", "LT975827710"},        // second sum 9
    {"LT472257610", "LT472257611"},        // second sum is 10
    {"LU26378477", "LU26378478"},
    {"MT37112537", "MT37112538"},  // check 37
    {"MT66563721", "MT66563722"},
    {"NL325958555B61", "NL325958556B61"},  // mod 11
    {"NL493832976B27", "NL493832976B28"},  // mod 97
    {"NL3+13Z*955B63", "NL3+13Z*955B64"},  // mod 97, signs
    {"PL7534548611", "PL7534548612"},
    {"PT487362594", "PT487362595"},
    {"PT878719180", "PT878719181"},    // remainder 0
    {"PT341386570", "PT341386571"},    // remainder 1
    {"RO9397525991", "RO9397525992"},  // length 10
    {"RO67515", "RO67516"},            // length 5
    {"RO31838890", "RO31838891"},      // remainder 10
    {"SE325157683501", "SE325157683601"},
    {"SK9224219653", "SK9224219654"},  // third digit 2
    {"SK4233848718", "SK4233848719"},  // third digit 3
    {"SK5548145988", "SK5548145989"},  // third digit 4
    {"SK8876828532", "SK8876828533"},  // third digit 7
    {"SK1387146541", "SK1387146542"},  // third digit 8
    {"SK4396533724", "SK4396533725"},  // third digit 9
    {"SI65578490", "SI65578491"},      // check 10
    {"SI69617686", "SI69617687"},
    {"ESC5256811J", "ESC5256811K"},    // entity, J
    {"ESV43411982", "ESV43411983"},    // entity, digit
    {"ESB2624978I", "ESB2624978J"},    // entity, letter
    {"ESK8122421V", "ESK8122421W"},    // person, K
    {"ESL5137773X", "ESL5137773Y"},    // person, L
    {"ESM3656326Q", "ESM3656326R"},    // person, M
    {"ESX4659669F", "ESX4659669G"},    // person, X
    {"ESY7867547C", "ESY7867547D"},    // person, Y
    {"ESZ7978291X", "ESZ7978291Y"},    // person, Z
    {"ES42844824X", "ES42844824Y"},    // person, digit
    {"CZ8911277815", "CZ8911277816"},  // birth number, month + 0
    {"CZ6727272277", "CZ6727272278"},  // birth number, month + 20
    {"CZ6761168469", "CZ6761168460"},  // birth number, month + 50
    {"CZ8772174477", "CZ8772174478"},  // birth number, month + 70
    {"CZ58327517", "CZ58327518"},      // entity
    {"CZ58373811", "CZ58373812"},      // entity, remainder 0
    {"CZ85365190", "CZ85365191"},      // entity, remainder 1
    {"CZ261218879", "CZ262218879"},    // old birth number, month + 0
    {"CZ115618842", "CZ116618842"},    // old birth number, month + 50
    {"CZ619187516", "CZ619187517"},    // special
    {"CZ644717188", "CZ644717189"},    // special, remainder 0
    {"CZ648677999", "CZ648677990"},    // special, remainder 1
    {"HU14283899", "HU14283890"},
    {"CY32551475B", "CY32551475C"},
};

class UStIdNr : public testing::Test {
protected:
    // Lies after 29 February 2024, the birth date in CZ2402295434, which would otherwise count as
    // a future date. With a fixed day the verdicts do not depend on when the tests run.
    const PinnedClock clock_{sys_days{2024y / 6 / 1}};
    const UStIdNrVerifier& verifier_ = UStIdNrVerifier::getInstance();
};

TEST_F(UStIdNr, FollowsEveryBranchOfEveryCountry) {
    for (const auto& branch : BRANCHES) {
        // Checking the pair together shows that the valid number passes because of the rule and
        // not because its country is waved through.
        expectVerdicts(verifier_, {{0, {branch.valid}}, {905, {branch.nearMiss}}});
    }
}

TEST_F(UStIdNr, AcceptsTheEndsOfTheIssuedRanges) {
    // Limits are tested from the inside here. MT10000125 carries 100001, the lowest number issued:
    // 3 * 1 + 9 * 1 = 12 and 37 - 12 = 25. For the Czech numbers, 531231123 is the last day with
    // nine digits and 5401012056 the first day with ten. GBGD500 and GBHA499 lie just across the
    // border between the two kinds.
    expectVerdicts(verifier_, {{0,
                                {"GBGD000", "GBGD499", "GBHA500", "GBHA999", "GB009999914", "GB100000089",
                                 "GB949000040", "GB970000171", "GB999000005", "GB100000132", "MT10000125",
                                 "CZ531231123", "CZ5401012056", "CZ2402295434"}},
                               {905, {"GBGD500", "GBHA499", "GB000000000"}}});
}

TEST_F(UStIdNr, RefusesNumbersThatAreWrongInSpiteOfTheirCheckDigit) {
    const struct {
        std::string_view number;
        // Goes into the failure message only. All rows expect the same 905, so the verdict cannot
        // tell which rule has refused the number.
        const char* fault;
    } cases[] = {
        {"ATu04661099", "small u"},
        {"BE2551061990", "leading 2"},
        {"GB010000090", "old series, range left out"},
        {"GB099999948", "old series, range left out"},
        {"GB949000138", "old series, range left out"},
        {"GB970000073", "old series, range left out"},
        {"GB999000103", "old series, range left out"},
        {"GB999999973", "old series, range left out"},
        {"GB100000013", "new series, range left out"},
        {"GB000000168", "new series, range left out"},
        {"GB379949903000", "branch 000"},
        {"BG2502306188", "citizen, 30 February"},
        {"BG8761017830", "citizen, month + 60"},
        {"BG9407741690", "other, remainder 1"},
        {"DK00994383", "leading 0"},
        {"DE019891505", "leading 0"},
        {"EE119420801", "not 10"},
        {"FI99675630", "remainder 1"},
        {"FRI1769084837", "I in the key"},
        {"FRAO452420944", "O in the key"},
        {"FR08044076459", "two digits as a letter key"},
        {"IE8997411EJ", "second letter J"},
        {"IE9a48482N", "old form with a small letter"},
        {"IT26738480008", "office"},
        {"IT56418571016", "office"},
        {"IT32868721195", "office"},
        {"IT24835141227", "office"},
        {"IT52394499983", "office"},
        {"LV91667384950", "remainder 4"},
        {"LT669575525", "no 1 before the check"},
        {"LT351574650109", "no 1 before the check"},
        {"MT10000034", "not above 100000"},
        {"NL945013334B00", "suffix 00"},
        {"NL742836125C01", "no B"},
        {"NL701133170B01", "remainder 10"},
        {"NL875955792B01", "mod 97, suffix 01"},
        {"NL225030739B99", "mod 97, suffix 99"},
        {"PL9010418770", "remainder 10"},
        {"SE693824545002", "suffix 02"},
        {"SK1402803281", "third digit"},
        {"SK1115141940", "third digit"},
        {"SK1455833225", "third digit"},
        {"SK1169283918", "third digit"},
        {"SK0223729044", "leading 0"},
        {"SI02611074", "leading 0"},
        {"SI12126950", "remainder 0"},
        {"ESJ5374818B", "J with a letter"},
        {"ESN39492798", "N with a digit"},
        {"EST3728831W", "unknown kind"},
        {"CZ96209747", "entity, leading 9"},
        {"CZ540101520", "nine digits after 1953"},
        {"CZ502101114", "nine digits, month + 20"},
        {"CZ737817409", "special, no leading 6"},
        {"CZ8004314362", "31 April"},
        {"CZ8041011022", "month + 40"},
        {"CY74038769X", "leading 7"},
        {"CY85005224X", "leading 8"},
        {"CY12557024U", "leading 12"},
    };
    // Two rows as examples: MT10000034 has the right check, 37 - 3 = 34, but 100000 is just below
    // the first number issued. GB010000090 adds up to 7 + 90 = 97 as the old series demands, but
    // 0100000 lies in a range that was left out.
    for (const auto& c : cases) {
        EXPECT_EQ(verifier_.verify(c.number, nullptr), 905) << c.number << ": " << c.fault;
    }
}

TEST_F(UStIdNr, TellsTheErrorsOfTheGeneralFormApart) {
    // The code depends on the country as well as on the length: DE alone answers 902, AT alone
    // 903. RO1236 has four digits where RO67515 with five is valid, and the British number has
    // thirteen where twelve are allowed. Under 905 the form is in order, but the prefix is
    // unknown, as with US and GR (Greece uses EL), or the country's rule fails.
    expectVerdicts(verifier_,
                   {
                       {901, {"", "D", "de269487368", "DE 269487368", "DE269-487368", "269487368"}},
                       {902, {"DE", "DE26948736", "DE2694873680", "DE2694873680000"}},
                       {903, {"AT", "RO1236"}},
                       {904, {"GB3462567443660"}},
                       {905, {"US123456789", "GR325782831", "GB346256744+66", "RO09397525991", "LU0000011A"}},
                   });
}

TEST_F(UStIdNr, ReadsANumberAsAWholeOrNotAtAll) {
    // A reader that stops at the first letter would take 1A for 1 and accept LU0000011A, because 1
    // modulo 89 is 1; GBGD1AB would likewise pass as 1. The plus sign in NL325958555B+1 is
    // different, since Dutch numbers may contain signs.
    expectVerdicts(verifier_,
                   {{0, {"LU00000101", "NL325958555B+1"}}, {905, {"LU0000011A", "GBGD1AB", "NL325958555B1A"}}});
}

TEST_F(UStIdNr, ACzechBirthNumberCannotLieInTheFuture) {
    // The time is UTC, and Germany is one hour ahead in winter, so it is 23:59 on 31 December
    // there. The number holds the birth date 1 January 2025, which is still tomorrow.
    const PinnedClock newYearsEve(sys_days{2024y / 12 / 31} + 22h + 59min);
    EXPECT_EQ(verifier_.verify("CZ2501019048", nullptr), 905);
    // One minute later the German date is 1 January 2025 and the same number passes. This pin
    // takes over while the earlier ones are still alive.
    const PinnedClock midnightInGermany(sys_days{2024y / 12 / 31} + 23h);
    EXPECT_EQ(verifier_.verify("CZ2501019048", nullptr), 0);
}

// The validators are also handed out directly, without the verifier's test of length and characters.
TEST_F(UStIdNr, EachValidatorGuardsItsOwnLengthAndCharacters) {
    for (const auto& branch : BRANCHES) {
        const auto* validator = UstIdNrValidatorRegistry::getInstance().getValidator(branch.valid.substr(0, 2));
        // Has to be an ASSERT, because the pointer is used below and a missing validator would
        // otherwise crash the test.
        ASSERT_NE(validator, nullptr);
        // Validators receive the number without its country prefix.
        const std::string number(branch.valid.substr(2));
        // Eight extra digits make the number too long for its country, and the validator has to
        // notice by itself.
        EXPECT_FALSE(validator->validate(number + "00000000")) << branch.valid;
        // Five characters are the shortest valid length in the table, as in RO67515, so every
        // shorter beginning must be refused, the empty one included, without reading past its end.
        for (std::size_t length = 0; length < 5; ++length) {
            EXPECT_FALSE(validator->validate(number.substr(0, length))) << branch.valid;
        }
        for (std::size_t i = 0; i < number.size(); ++i) {
            // The slash and the colon are the direct neighbours of 0 and 9 in ASCII and catch a
            // range test that is off by one. The last character is negative where char is signed,
            // which would spoil a table lookup by character.
            for (const char junk : {'\0', ' ', '/', ':', '\xFF'}) {
                std::string spoilt = number;
                spoilt[i] = junk;
                EXPECT_FALSE(validator->validate(spoilt)) << branch.valid << " at " << i;
            }
        }
    }
}

// Length comes first, so DE123456788 answers 1101 despite its letters; then characters and a
// leading 0 give 1102, and the check digit 1103. For 12345678 the running remainder goes 2, 8, 2,
// 1, 1, 3, 9, 3, and 11 - 3 = 8 makes 123456788 valid.
TEST(DeutscheUStIdNr, TakesTheNineDigitsAlone) {
    expectVerdicts(DeutscheUStIdNrVerifier::getInstance(), {
                                                               {0, {"123456788"}},
                                                               {1101, {"12345678", "DE123456788"}},
                                                               {1102, {"012345679", "12345678A"}},
                                                               {1103, {"123456789"}},
                                                           });
}

}  // namespace

}  // namespace sorvikrules_51_0
