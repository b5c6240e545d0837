/*
 * Runs the predefined field types, looked up by name, through checking, conversion and error
 * texts. A shared table supplies for each type a valid value, the error id for plain text and the
 * error key, so most tests loop over the table instead of naming types. Further tests feed in
 * malformed and very large values, check when an unknown name fails, and let several threads make
 * the first use of the shared tables together.
 */
#include <array>
#include <barrier>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "rules/evaluation/functions/TextChecks.h"
#include "rules/fieldtypes/FeldtypVordefiniert.h"
#include "rules/fieldtypes/api/UtilFehlerLookup.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "tests/support/rules/Feldtypen.h"
#include "tests/support/rules/TestDefdaten.h"

namespace sorvikrules_51_0 {

namespace {

using namespace std::string_literals;
using testing::ThrowsMessage;

constexpr bool ZUR_OBERFLAECHE = true;
constexpr bool VON_OBERFLAECHE = false;

// The argument is the setting that switches conversion: "j" asks for it and "n" leaves values as
// they are. The separator and the year stay fixed.
DarstellungsKontext darstellung(std::string_view konvertiereSteuernummer) {
    DarstellungsInformation info;
    info.setWert("KonvertiereSteuernummer", konvertiereSteuernummer);
    return {',', info, 2024};
}

/// Values that no type accepts, many of them close to a valid one.
std::vector<std::string> junkAround(const std::string& gueltig) {
    constexpr std::size_t MEGABYTE = 1 << 20;
    std::vector<std::string> junk = {"",
                                     "١٢٣٤",
                                     "１２３４５６７８９０１",
                                     gueltig + '\n',
                                     gueltig + '\0',
                                     ' ' + gueltig,
                                     gueltig + std::string(MEGABYTE, '9')};
    // The counter is an int because a char could not reach 256 to end the loop. The values from
    // 128 on give single bytes that are not valid UTF-8 on their own.
    for (int byte = 0; byte < 256; ++byte) {
        junk.emplace_back(1, static_cast<char>(byte));
    }
    // Splitting the literal ends the escape \xFF before the 9, which would otherwise be read as
    // another hex digit. The suffix s keeps the leading NUL byte, so eight strings of a megabyte
    // are added.
    for (const char byte :
         "\0\xFF"
         "9A@.-+"s) {
        junk.emplace_back(MEGABYTE, byte);
    }
    for (std::size_t i = 0; i < gueltig.size(); ++i) {
        // The suffix matters for "\0"s, since a plain literal would arrive as an empty string. "٣"
        // takes two bytes in UTF-8, so that replacement also makes the value one byte longer.
        for (const std::string& bad : {"\0"s, " "s, "\xC3"s, "\xFF"s, "٣"s}) {
            junk.push_back(std::string(gueltig).replace(i, 1, bad));
        }
        // A plus is legal before the @ of an e-mail address, so replacing one of the first
        // characters could leave a valid value.
        if (i > 1) {
            junk.push_back(std::string(gueltig).replace(i, 1, "+"));
        }
    }
    return junk;
}

class Feldtyp : public testing::Test {
protected:
    const test::TestDefdaten defdaten_;
    const DarstellungsKontext konvertierend_ = darstellung("j");
};

TEST_F(Feldtyp, EachNameHasItsVerifierAndErrorKey) {
    for (const auto& typ : test::FELDTYPEN) {
        SCOPED_TRACE(typ.name);
        const FeldtypVordefiniert feldtyp(typ.name);
        EXPECT_EQ(feldtyp.checkWert(typ.gueltig, &defdaten_).getFehlerId(), 0);
        EXPECT_EQ(feldtyp.checkWert("text", &defdaten_).getFehlerId(), typ.fehlerIdFuerText);
        EXPECT_EQ(feldtyp.getErrorKey(typ.fehlerIdFuerText), typ.errorKey);
        // The id 705 has its own key whatever the type, whereas the line above expects the key of
        // the type itself.
        EXPECT_EQ(feldtyp.getErrorKey(705), "testIDNummer");
    }
}

TEST_F(Feldtyp, JunkIsRefusedWithAnIdThatHasAText) {
    for (const auto& typ : test::FELDTYPEN) {
        const FeldtypVordefiniert feldtyp(typ.name);
        for (const std::string& junk : junkAround(typ.gueltig)) {
            // Cutting the value to 40 bytes keeps a failure readable, as some of these values are
            // a megabyte long.
            SCOPED_TRACE(typ.name + ": "s + testing::PrintToString(junk.substr(0, 40)));
            // Without a terminator behind the value, the address sanitizer sees any read past its end.
            const std::vector<char> bytes(junk.begin(), junk.end());
            const std::string_view wert(bytes.data(), bytes.size());
            const int fehlerId = feldtyp.checkWert(wert, &defdaten_).getFehlerId();
            EXPECT_NE(getFehlertext(feldtyp.getErrorKey(fehlerId), fehlerId), "");
            // Comparing inside EXPECT_TRUE keeps a failure from printing both values in full, as
            // EXPECT_EQ would do. A value that cannot be converted has to come back byte for byte.
            EXPECT_TRUE(feldtyp.convert(wert, konvertierend_, ZUR_OBERFLAECHE, &defdaten_).wert == wert);
            // The junk stands on either side of the @, so both the number and the part that names
            // the Land are exercised.
            for (const std::string& anzeige : {junk + "@91", junk + "@BY", "181/815/08155@" + junk}) {
                EXPECT_TRUE(feldtyp.convert(anzeige, konvertierend_, VON_OBERFLAECHE, &defdaten_).wert == anzeige);
            }
        }
    }
}

// Names are case-sensitive: "iban" is unknown although "IBAN" is a type. Construction succeeds,
// and converting hands the value back without a message; checking a value or asking for an error
// key is what throws.
TEST_F(Feldtyp, AnUnknownNameFailsOnlyWhenItIsNeeded) {
    const FeldtypVordefiniert feldtyp("iban");
    EXPECT_EQ(feldtyp.convert("x", konvertierend_, ZUR_OBERFLAECHE, nullptr), (ConvertResult{"x", ""}));
    EXPECT_THAT([&] { feldtyp.checkWert("x", nullptr); },
                ThrowsMessage<std::runtime_error>("Ungueltiger Vordefinierter Typ"));
    EXPECT_THAT([&] { feldtyp.getErrorKey(601); },
                ThrowsMessage<std::runtime_error>("FeldtypName nicht unterstuetzt!"));
}

TEST_F(Feldtyp, ConvertsOnlyWhenTheDisplaySettingsAskForIt) {
    const FeldtypVordefiniert feldtyp("EinheitswertAktenzeichen");
    EXPECT_EQ(feldtyp.convert("1121054863166", konvertierend_, ZUR_OBERFLAECHE, &defdaten_).wert, "2154863166@BE");
    EXPECT_EQ(feldtyp.convert("2154863166@BE", konvertierend_, VON_OBERFLAECHE, &defdaten_).wert, "1121054863166");
    // With the setting "n" the value passes through untouched, which is why no definition data is
    // needed here. An actual conversion of this type would throw on the null pointer.
    EXPECT_EQ(feldtyp.convert("2154863166@BE", darstellung("n"), VON_OBERFLAECHE, nullptr),
              (ConvertResult{"2154863166@BE", ""}));
    // An empty value gets its message even though the settings ask for no conversion.
    EXPECT_EQ(FeldtypVordefiniert("IBAN").convert("", darstellung("n"), ZUR_OBERFLAECHE, nullptr).meldung,
              "Wert mit der Laenge 0 wird nicht konvertiert.");
}

using FeldtypThreads = Feldtyp;

// Each test has a process of its own, so these threads race for the first use of all that is built on demand: the
// error table, the rules' pattern cache, and the verifiers with their tables, display patterns and Negativmuster.
TEST_F(FeldtypThreads, EightMakeTheFirstUseOfEverythingAtOnce) {
    constexpr int THREADS = 8;
    // Each thread arrives three times per type, in the same order, so all eight are released
    // together just before each group of first uses. A thread that left the loop early would leave
    // the others waiting for ever, so the checks inside must not return on failure.
    std::barrier together(THREADS);
    const auto useEveryType = [&] {
        for (const auto& typ : test::FELDTYPEN) {
            const FeldtypVordefiniert feldtyp(typ.name);
            together.arrive_and_wait();
            EXPECT_NE(getFehlertext(typ.errorKey, typ.fehlerIdFuerText), "") << typ.name;
            together.arrive_and_wait();
            // The type name doubles as a pattern that matches itself, which gives the threads a
            // pattern per type to compile.
            EXPECT_TRUE(getCompiledPattern(typ.name).passtGanz(typ.name));
            together.arrive_and_wait();
            const std::string anzeige = feldtyp.convert(typ.gueltig, konvertierend_, ZUR_OBERFLAECHE, &defdaten_).wert;
            const std::string intern = feldtyp.convert(anzeige, konvertierend_, VON_OBERFLAECHE, &defdaten_).wert;
            EXPECT_EQ(feldtyp.checkWert(intern, &defdaten_).getFehlerId(), 0) << typ.name;
        }
    };
    // The array is declared after the barrier and the lambda and is therefore destroyed first. Its
    // jthreads join on destruction, so both objects outlive every thread that refers to them.
    std::array<std::jthread, THREADS> threads;
    for (std::jthread& thread : threads) {
        thread = std::jthread(useEveryType);
    }
}

// For the first two keys the lookup returns the text from the words after the field reference on.
// For the next two it must equal the unshortened text of the free function, and id 0 yields an
// empty string.
TEST(UtilFehlerLookup, LeavesOutOnlyALeadingFieldReference) {
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlertext("ungueltigeEmail", 501), "ungültige E-Mail-Adresse.");
    EXPECT_THAT(lookup.getFehlertext("ungueltigeBIC", 101), testing::StartsWith("Ungültiger BIC: Der formale"));
    EXPECT_EQ(lookup.getFehlertext("testIDNummer", 705), getFehlertext("testIDNummer", 705));
    EXPECT_EQ(lookup.getFehlertext("ungueltigesDatumTTMMJJ", 401), getFehlertext("ungueltigesDatumTTMMJJ", 401));
    EXPECT_EQ(lookup.getFehlertext("ungueltigeEmail", 0), "");
}

}  // namespace

}  // namespace sorvikrules_51_0
