/*
 * Covers checking file numbers of the sixteen Laender and converting them between an internal form
 * of digits and a displayed form that ends in @ and a Land code. One table takes a number per Land
 * through both conversions and through all its possible check digits. Other tables give the order
 * of errors, the separators allowed in displayed numbers and the inputs that conversion returns
 * unchanged. All three operations depend on definition data, which the fixture provides.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "rules/fieldtypes/tax/EWAzVerifier.h"
#include "rules/fieldtypes/tax/PseudoRegex.h"
#include "tests/rules/fieldtypes/Verdicts.h"
#include "tests/support/rules/TestDefdaten.h"

namespace sorvikrules_51_0 {

namespace {

using test::expectVerdicts;

// This is the full message when reading a displayed number fails, and the end of the message when
// an internal one is refused.
const std::string UNGUELTIG = "Sie haben ein ungültiges Aktenzeichen angegeben.";

class EWAz : public testing::Test {
protected:
    // Not const, because a test edits the Land codes. Every test gets a fixture of its own, so
    // such a change does not reach the others, unlike the verifier instance, which is shared.
    test::TestDefdaten defdaten_;
    const EWAzVerifier& verifier_ = EWAzVerifier::getInstance();
};

// The displayed form leaves out digits that the Land determines. For BE, 1121054863166 loses the
// leading 11 and the 0 in fifth place, which gives 2154863166@BE; reading it back must put them in
// again.
TEST_F(EWAz, ChecksAndConvertsTheNumbersOfAllSixteenLaender) {
    const struct {
        std::string intern;
        std::string anzeige;
    } cases[] = {
        {"2801437584826671595", "0137584826671595@BW"},
        {"9102487955341756634", "10287955341756634@BY"},
        {"1121054863166", "2154863166@BE"},
        {"3046476135157713210", "04676135157713210@BB"},
        {"2457062573311", "5762573311@HB"},
        {"2216054872454", "1654872454@HH"},
        {"2647437715684887370", "4737715684887370@HE"},
        {"4072411615889393595", "07211615889393595@MV"},
        {"2388474612469972687", "8874612469972687@NI"},
        {"538458963973183", "3848963973183@NW"},
        {"2701474347661495533", "70174347661495533@RP"},
        {"1055436435297328512", "05536435297328512@SL"},
        {"3239453975759589633", "23953975759589633@SN"},
        {"3102469463854461284", "10269463854461284@ST"},
        {"2171046791368", "7146791368@SH"},
        {"4171455184772954693", "17155184772954693@TH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anzeige);
        // Replacing the last digit by each of the ten shows that exactly one is accepted and that
        // the rest give 1603.
        for (char pruefziffer = '0'; pruefziffer <= '9'; ++pruefziffer) {
            const std::string wert = c.intern.substr(0, c.intern.size() - 1) + pruefziffer;
            EXPECT_EQ(verifier_.verify(wert, &defdaten_), wert == c.intern ? 0 : 1603) << wert;
        }
        EXPECT_EQ(verifier_.convertToOberflaeche(c.intern, &defdaten_), (ConvertResult{c.anzeige, ""}));
        EXPECT_EQ(verifier_.convertFromOberflaeche(c.anzeige, &defdaten_), (ConvertResult{c.intern, ""}));
    }
}

// The form comes first, so an empty value, a digit too many or too few, or a wrong fixed digit
// gives 1601. "9102387955341756634", for example, has a 3 in fifth place, where the valid BY
// number has a 4.
TEST_F(EWAz, ReportsTheFirstError) {
    expectVerdicts(verifier_,
                   {
                       {0, {"2171000112349", "2171089812341", "510151231123453", "9198412345678901237"}},
                       {1601, {"", "1221054863166", "112105486316", "11210548631660", "9102387955341756634"}},
                       {1601, {"2171000012345", "2171089912345", "510151232123452"}},  // The own rules of SH and NW.
                       {1602, {"9197412345678901234", "9197512345678901234", "1115054863166"}},
                       {1606, {"9102512345678901233"}},
                   },
                   &defdaten_);
}

// Slash, dot, hyphen and blank are all taken as separators, even mixed. A Land can have several
// groupings, and the digits decide which one applies: BY reads 879 5534 175 in one row and 879 953
// 4175 in the other.
TEST_F(EWAz, ReadsSeparatorsAtThePlacesOfEachTemplate) {
    const struct {
        const char* anzeige;
        const char* intern;
    } cases[] = {
        {"102/879.5534-175 663/4@BY", "9102487955341756634"}, {"102/879/953/4175/663/4@BY", "9102487995341756634"},
        {"88/746/1246/997/268/7@NI", "2388474612469972687"},  {"88/746/924/6997/268/7@NI", "2388474692469972687"},
        {"47/377/7/56848/8737/0@HE", "2647437775684887370"},  {"21/548/63166@BE", "1121054863166"},
        {"384/896/3/97318/3@NW", "538458963973183"},          {"01/375/9/482667/159/5@BW", "2801437594826671595"},
        {"01/375/7/48266/7159/5@BW", "2801437574826671595"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verifier_.convertFromOberflaeche(c.anzeige, &defdaten_), (ConvertResult{c.intern, ""})) << c.anzeige;
    }
}

TEST_F(EWAz, HandsBackWhatItCannotConvert) {
    // HH has a template but is now missing from the definition data, and XX is the reverse. Both
    // must fail, so a Land needs the two together.
    defdaten_.laenderkuerzel.erase("HH");
    defdaten_.laenderkuerzel.insert("XX");
    // A separator may be neither doubled nor misplaced, and the Land code must be in upper case.
    // The BY value differs from an accepted one above just by 853 in place of 953, which does not
    // fit that grouping.
    for (const char* wert :
         {"", "BE", "2154863166", "2154863166@", "2154863166@be", "1654872454@HH", "2154863166@XX", "21//54863166@BE",
          "2/154863166@BE", "102/879/853/4175/663/4@BY", "14676135157713210@BB"}) {
        EXPECT_EQ(verifier_.convertFromOberflaeche(wert, &defdaten_), (ConvertResult{wert, UNGUELTIG})) << wert;
    }
    // The number is verified before it is converted, so a wrong last digit is enough to get it
    // back with the longer message.
    EXPECT_EQ(verifier_.convertToOberflaeche("1121054863167", &defdaten_),
              (ConvertResult{"1121054863167", "Konvertiere nur gültige Aktenzeichen. " + UNGUELTIG}));
}

// The values are valid ones, so the null pointer alone causes the exception. It is thrown to the
// caller and not reported as an error id or a message.
TEST_F(EWAz, NeedsDefinitionData) {
    EXPECT_THROW(verifier_.verify("1121054863166", nullptr), std::invalid_argument);
    EXPECT_THROW(verifier_.convertToOberflaeche("1121054863166", nullptr), std::invalid_argument);
    EXPECT_THROW(verifier_.convertFromOberflaeche("2154863166@BE", nullptr), std::invalid_argument);
}

// The letters before the * are part of the language; the message names the first character that is
// not.
TEST(PseudoRegex, RefusesCharactersOutsideItsLanguage) {
    EXPECT_THAT([] { compilePseudoRegex("ZZ*"); },
                testing::ThrowsMessage<std::domain_error>("Unhandled character in pseudo-regex encountered: '*'"));
}

}  // namespace

}  // namespace sorvikrules_51_0
