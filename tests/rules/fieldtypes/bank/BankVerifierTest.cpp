/*
 * Compares the bank code checks with fixed error ids: one verifier for BICs and two for IBANs, a
 * narrower one and an international one. Two lists hold a valid IBAN per country, divided by
 * whether the narrower check accepts the country. Each entry is tried as it stands and with a
 * digit appended, which breaks its layout. A table then sets the first error of both verifiers
 * side by side, and the last test calls the checksum function directly.
 */
#include <string>

#include "rules/fieldtypes/bank/BICVerifier.h"
#include "rules/fieldtypes/bank/IBANVerifier.h"
#include "rules/fieldtypes/bank/IBANinternationalVerifier.h"
#include "rules/fieldtypes/bank/IbanPruefung.h"
#include "tests/rules/fieldtypes/Verdicts.h"

namespace sorvikrules_51_0 {

namespace {

using test::expectVerdicts;

// Both verifiers accept these. An entry must fit its country's layout and have correct check
// digits, since the tests expect 0 for it unchanged.
constexpr const char* ACCEPTED_COUNTRIES[] = {
    "AD19625906065H63aNPxRc4M",
    "AT317907143335634811",
    "BE70062450876884",
    "BG03ZKDF707415TcO4EMM9",
    "CH6886533DC49DANROU2Q",
    "CY83931747632MFYBV781yFH3E6M",
    "CZ8677043746595410004063",
    "DE50815164148887226495",
    "DK7208232089864635",
    "EE045536341732845392",
    "ES6339476494539245438940",
    "FI6318953085770417",
    "FR5452789595575B4N85SR7GS33",
    "GB73BIHS61569835822611",
    "GI63ANZDW8IBc3X3MYcJ199",
    "GR874985372c6PTTaCF8bFTCxKA",
    "HR4662628657701963534",
    "HU15139538900912764348338366",
    "IE32HNBG32594556062590",
    "IS275564940314997270364803",
    "IT38B6191139207b95bAKG1SA9b",
    "LI5444661VWRbJDzDA3XH",
    "LT759642763864886581",
    "LU954628Yc1YzXF9CATI",
    "LV07XNYFaQAMM41x4YQ0S",
    "MC203551654600LJcIbHECC9M02",
    "MT47GIMB87565RVTa93MIIQRAJF6c2M",
    "NL36GZQP9776486345",
    "NO1335659235157",
    "PL91105277522516129749907207",
    "PT57434405711786816061254",
    "RO23DJPYSDxJL3IB9ZbOYJ9C",
    "SE6252448258574992730533",
    "SI39748178270578998",
    "SK5188162676864514289987",
    "SM40U19591940070VBKKYHEHONR",
    "VA39547968122451616297",
};

// The narrower check refuses these for their country with 602, before it looks at the layout. The
// international check knows the layout of each one.
constexpr const char* FURTHER_COUNTRIES[] = {
    "AE104500790675560915536",
    "AL81512981562RMAUUX0NTL66SB7",
    "AZ58YOAQ7OQTLyA5CJUANV6YDy81",
    "BA261533924335231548",
    "BH63SKOHASyc70UN90Tyx8",
    "BR8335265368626032422981109G9",
    "BY50658I41533bHVJLxXMRzM8HLz",
    "CR84040374977183262462",
    "DO46JcS365136513247867370607",
    "FO2117541755199755",
    "GE45DH0870174367940214",
    "GL3401766785921301",
    "GT177P94bFFPBYW5U6Ha0E0FxNbB",
    "IL406193455018148729530",
    "IQ78UZVJ772250836331453",
    "JO29SWXE03346y3CGKXKWK5BMRAQDL",
    "KW68UCLPIDBGCH3VOIRTSyc46KK3bL",
    "KZ49955DGXax2QY1AFQW",
    "LB920849WTLH6KcBUx5IB6a01xb8",
    "LC31BGNYa3CWZGMQ11ON10VcH3DY840b",
    "MD63K7VGVEESzSzJZTZcaBDY",
    "ME10632282714729309435",
    "MK85745HQG03ISVFO12",
    "MR3839989741705740038510346",
    "MU98HSMK7438958802301429148KHW",
    "PK18WQPPx6yC7JcDTOESPU3X",
    "PS90NKRBTN2zKRI3OD2W6XQMG2QZx",
    "QA79BVUP5yRXNCI6V4yxDPX3LR3AY",
    "RS25884972949239092884",
    "SA9490LbIGU2MLM5IAxyQxbT",
    "SC82FXUW31816032497365539272ESU",
    "ST81751535879694334185820",
    "SV93AAGM66076817795079860749",
    "TL116862640249495485549",
    "TN1487297503733059919959",
    "TR06653475IANzK2E7FX7RU9VI",
    "UA13082404ACJyA5zN6B6W6S1zLN9",
    "VG54BDWM6206404150919377",
    "XK716093344813525659",
};

// A BIC has 8 or 11 characters; 101 means a wrong form and 102 a country that is not accepted.
// Case matters just for the country: "abcdAD2x" passes, but "abcddeff" has the right form and
// fails because "de" is not in upper case.
TEST(BIC, NeedsTheFormAndAnAcceptedCountry) {
    expectVerdicts(BICVerifier::getInstance(),
                   {
                       {0, {"ABCDDEFF", "ABCDDEFF500", "abcdAD2x", "ABCDYTFFxxx"}},
                       {101, {"ABCDDEF", "ABCDDEFF50", "ABCDDEFF5000", "ABC1DEFF", "ABCDD1FF", "ABCDDEFF50-"}},
                       {102, {"abcddeff", "ABCDUSFF"}},
                   });
}

TEST(IBAN, KnowsTheLayoutOfEveryAcceptedCountry) {
    // Copying each entry into a std::string allows the digit to be appended. The temporary made by
    // iban + "0" lives until the call ends, and the string_view in the verdict depends on that.
    for (const std::string iban : ACCEPTED_COUNTRIES) {
        expectVerdicts(IBANVerifier::getInstance(), {{0, {iban}}, {603, {iban + "0"}}});
        expectVerdicts(IBANinternationalVerifier::getInstance(),
                       {{0, {iban}}, {iban.starts_with("VA") ? 2003 : 2002, {iban + "0"}}});
    }
}

TEST(IBAN, FurtherCountriesPassTheInternationalCheckOnly) {
    for (const std::string iban : FURTHER_COUNTRIES) {
        expectVerdicts(IBANVerifier::getInstance(), {{602, {iban}}});
        expectVerdicts(IBANinternationalVerifier::getInstance(), {{0, {iban}}, {2002, {iban + "0"}}});
    }
}

// The narrower check goes through form (601), country (602), layout (603) and checksum (604). The
// international one has 2001, 2002 and 2003 for form, layout and checksum, and lets an unknown
// country such as XY pass if the checksum is right. It finds "VA331234" valid: moved to "1234VA33"
// and with V as 31 and A as 10, it reads 1234311033, which leaves 1 modulo 97. "de25" is a wrong
// form for one check and an unknown country for the other.
TEST(IBAN, BothChecksReportTheFirstError) {
    const struct {
        std::string_view wert;
        int iban;
        int international;
    } cases[] = {
        {"DE25100200300123456789", 0, 0},
        {"DE25 100200300123456789", 601, 2001},
        {"DE25", 601, 2001},
        {"DEX5100200300123456789", 601, 2001},
        {"de25100200300123456789", 602, 2001},
        {"DE11100200300000000000", 603, 2002},
        {"GB42abcd12345612345678", 603, 2002},
        {"DE26100200300123456789", 604, 2003},
        {"VA331234", 603, 0},
        {"XY3912345678901234", 602, 0},
        {"XY3812345678901234", 602, 2003},
        {"XY80ZZZZZZZZZZZZZZZzzzzzzzzzzzzzzz", 602, 0},
        {"XY80ZZZZZZZZZZZZZZZzzzzzzzzzzzzzzzz", 601, 2001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IBANVerifier::getInstance().verify(c.wert, nullptr), c.iban) << c.wert;
        EXPECT_EQ(IBANinternationalVerifier::getInstance().verify(c.wert, nullptr), c.international) << c.wert;
    }
}

// The 4 is larger than the length of all these texts, so the function must not assume that so many
// characters exist. "98" is valid because 98 modulo 97 leaves 1; a blank or an empty text makes
// the result false.
TEST(IBAN, TheCheckSumTakesAnyText) {
    EXPECT_TRUE(isIbanPruefsummeGueltig("98", 4));
    EXPECT_FALSE(isIbanPruefsummeGueltig("9 8", 4));
    EXPECT_FALSE(isIbanPruefsummeGueltig("", 4));
}

}  // namespace

}  // namespace sorvikrules_51_0
