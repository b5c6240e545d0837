/*
 * Exercises the string format in its plain, pattern-based and enumeration-based forms, the last
 * fed by a list in the record or by a table of the data type. Input goes through Pruefstand to a
 * Befund, while convert, vergleiche and the category and cell queries are asked of the format
 * directly. Enumeration values have a stored form and a display text, and the display context
 * decides which of the two a check accepts. The pattern is first evaluated when a value is
 * checked, so a bad one surfaces there, whereas incomplete lists and tables are refused during
 * construction.
 */
#include <future>

#include <gmock/gmock.h>

#include "rules/meta/formats/FormatDefinitionString.h"
#include "tests/support/rules/Beispiel.h"
#include "tests/support/rules/Pruefstand.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Gives access to the queries that IFormatDefinition does not offer. The cast is to a reference,
// so a name whose format is of another kind throws std::bad_cast instead of yielding null.
const FormatDefinitionString& beispielFormat(std::string_view name) {
    return dynamic_cast<const FormatDefinitionString&>(beispiel().format(name));
}

TEST(FormatDefinitionString, ChecksPatternThenLineBreaksThenLength) {
    // Length is counted in characters, not bytes: 'äöü' fits a length of 3. The pair \r\n counts
    // as one character, so "a\r\nb" is 3 long, while \n\r counts as two and makes "a\n\rb" 4. A
    // dangling lead byte after 'äö' is reported as too long and is not taken for the third
    // character.
    constexpr StringFormatRecord DREI{.minLaenge = 3, .maxLaenge = 3, .zeilenumbruchErlaubt = true};
    // A minimum and maximum of 0 set no limit, so "abc" passes. The order of checks shows in
    // "a\r": it matches its pattern and also exceeds the maximum of 1, yet the line break is what
    // gets reported.
    const struct {
        StringFormatRecord record;
        const char* wert;
        const char* fehlerKey = "";
        int fehlerId = 0;
    } cases[] = {
        {{}, ""},
        {{.minLaenge = 0, .maxLaenge = 0}, "abc"},
        {{.muster = "[0-9]{3}"}, "123"},
        {{.muster = "[0-9]{3}"}, "1234", "stringFalschesMuster"},
        {{.maxLaenge = 1, .muster = "a\\s"}, "a\r", "stringMitNewline", 48},
        {{}, "a\nb", "stringMitNewline", 48},
        {DREI, "a\r\nb"},
        {DREI, "äöü"},
        {DREI, "äö", "stringZuKurz", 46},
        {DREI, "a\n\rb", "stringZuLang", 47},
        {DREI, "äö\xC3", "stringZuLang", 47},
    };
    for (const auto& c : cases) {
        const Befund befund = Pruefstand().pruefe(FormatDefinitionString(c.record), c.wert);
        EXPECT_EQ(befund.fehlerKey, c.fehlerKey) << c.wert;
        EXPECT_TRUE(befund.hatText(c.fehlerId)) << c.wert << ": " << befund.text;
    }
    // Empty input is not exempt from the minimum length.
    EXPECT_EQ(Pruefstand().pruefe(FormatDefinitionString(DREI), "").text,
              "Das Feld '$/[]/F[1]$' muss mindestens 3 Zeichen enthalten.");
    // A format can bring its own wording, into which the field path and the refused value are
    // filled.
    EXPECT_EQ(Pruefstand().pruefe(FormatDefinitionString(PLZ), "x").text, "$/[]/F[1]$: 'x' ist keine Postleitzahl.");
}

TEST(FormatDefinitionString, ThrowsFromEveryCheckWhenThePatternIsBroken) {
    // Construction succeeds despite the unclosed parenthesis; the error appears when a value is
    // checked.
    const FormatDefinitionString format(StringFormatRecord{.muster = "a("});
    // The second round shows that a failed first attempt leaves nothing behind that a later check
    // would take for a usable pattern.
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT([&] { Pruefstand().pruefe(format, "a"); },
                    ThrowsMessage<std::runtime_error>("Pattern a( nicht valide"));
    }
}

TEST(FormatDefinitionString, LetsThreadsShareTheFirstCheck) {
    // Since the pattern is prepared on first use, the four threads may all arrive at that step
    // together. The format is const but must still synchronise it.
    const FormatDefinitionString format(PLZ);
    std::vector<std::future<Befund>> befunde;
    for (int i = 0; i < 4; ++i) {
        // std::launch::async forces real threads, as the default policy could run the tasks one
        // after another in get(). Each task has its own Pruefstand, so the format is what they
        // share.
        befunde.push_back(std::async(std::launch::async, [&] { return Pruefstand().pruefe(format, "12345"); }));
    }
    for (auto& befund : befunde) {
        // get() also rethrows an exception from the task, so a failure inside a thread is not
        // lost.
        EXPECT_EQ(befund.get().fehlerKey, "");
    }
}

TEST(FormatDefinitionString, TakesTheValuesOfAnEnumerationOrTheirDisplayTexts) {
    Pruefstand intern;
    // KonvertiereEnumerationen switches both checking and conversion from stored values to display
    // texts.
    Pruefstand anzeige(darstellung({{"KonvertiereEnumerationen", "j"}}));
    // Person and Staat must behave alike here, although Staat takes its values from a table.
    for (const auto& [name, wert, text] :
         {std::tuple("Person", "A", "Person A"), std::tuple("Staat", "TR", "Türkei")}) {
        SCOPED_TRACE(name);
        const IFormatDefinition& format = beispiel().format(name);
        EXPECT_EQ(intern.pruefe(format, wert).fehlerKey, "");
        EXPECT_EQ(intern.pruefe(format, text).text, "Das Feld '$/[]/F[1]$' enthält einen ungültigen Wert.");
        EXPECT_EQ(intern.pruefe(format, "").fehlerKey, "stringFalschesMuster");
        EXPECT_EQ(anzeige.pruefe(format, text).fehlerKey, "");
        // With display texts in force the stored value is refused: the two spellings are
        // alternatives, not both valid at once.
        EXPECT_EQ(anzeige.pruefe(format, wert).fehlerKey, "stringFalschesMuster");

        EXPECT_EQ(format.convert(wert, intern.darstellungsKontext, true, nullptr), wert);
        EXPECT_EQ(format.convert(wert, anzeige.darstellungsKontext, true, nullptr), text);
        EXPECT_EQ(format.convert(text, anzeige.darstellungsKontext, false, nullptr), wert);
        // A value outside the enumeration passes through conversion unchanged.
        EXPECT_EQ(format.convert("?", anzeige.darstellungsKontext, true, nullptr), "?");
    }

    // Without display texts the stored values stay valid even when the display asks for
    // conversion, and convert has nothing to exchange.
    const FormatDefinitionString ohneTexte(
        EnumerationFormatRecord{.fehlertext = "Nicht $Feld.Wert$", .werte = PERSON_WERTE});
    EXPECT_EQ(anzeige.pruefe(ohneTexte, "A").fehlerKey, "");
    EXPECT_EQ(anzeige.pruefe(ohneTexte, "C").text, "Nicht C");
    EXPECT_EQ(ohneTexte.convert("A", anzeige.darstellungsKontext, true, nullptr), "A");

    EXPECT_EQ(intern.pruefe(beispiel().format("Titel"), "Mag.").fehlerKey, "");
    // Titel is an open enumeration: an unlisted title fails for its length, not for being absent
    // from the list.
    EXPECT_EQ(intern.pruefe(beispiel().format("Titel"), "Geheimer Rat").fehlerKey, "stringZuLang");
}

TEST(FormatDefinitionString, SortsByTheListOfAClosedEnumerationAndElseByTheAlphabet) {
    // For Person, B precedes A because the list says so, a listed value precedes an unlisted one,
    // and two unlisted ones tie. Name ignores case, so 'abc' equals 'ABC', and a prefix comes
    // first. 'ä' sorts before 'a' and 'z' before '_', which plain byte order would reverse.
    const struct {
        const char* feld;
        const char* a;
        const char* b;
        int ergebnis;
    } cases[] = {
        {"Person", "B", "A", -1},    {"Person", "A", "?", -1},   {"Person", "?", "!", 0},   {"Staat", "DE", "AT", -1},
        {"Titel", "Abt", "Dr.", -1}, {"Name", "abc", "ABD", -1}, {"Name", "abc", "ABC", 0}, {"Name", "a", "AB", -1},
        {"Name", "ä", "a", -1},      {"Name", "z", "_", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(beispiel().format(c.feld).vergleiche(c.a, c.b), c.ergebnis) << c.a << " " << c.b;
        // Swapping the arguments must flip the sign, otherwise sorting with this comparison would
        // be undefined.
        EXPECT_EQ(beispiel().format(c.feld).vergleiche(c.b, c.a), -c.ergebnis) << c.b << " " << c.a;
    }
}

TEST(FormatDefinitionString, AnswersCategoriesAndTableCells) {
    const FormatDefinitionString& staat = beispielFormat("Staat");
    EXPECT_THAT(staat.getWerteFuerKategorien({"Europa", "ja"}), ElementsAre("AT", "DE"));
    // A value is needed for each category; giving one of two finds nothing, not every row in
    // Europe.
    EXPECT_THAT(staat.getWerteFuerKategorien({"Europa"}), IsEmpty());
    // A row comes back as column names with their cells. The further column is prefixed with the
    // field's name, and the category columns are left out.
    EXPECT_THAT(staat.getZeilenFuerKategorien({"Asien", "nein"}),
                ElementsAre(FormatDefinitionString::Zeile{
                    {"Staat", "TR"}, {"Staat_Display", "Türkei"}, {"Staat.Waehrung", "TRY"}}));
    EXPECT_EQ(staat.getSpaltenwert("CH", "Waehrung"), "CHF");
    // An unknown column or value yields empty text, not an exception, and so does a format without
    // an enumeration, as Name shows below.
    EXPECT_EQ(staat.getSpaltenwert("CH", "Erdteil"), "");
    EXPECT_EQ(staat.getSpaltenwert("XX", "Waehrung"), "");

    EXPECT_EQ(beispielFormat("Person").getSpaltenwert("A", "Rolle"), "Antragsteller");
    EXPECT_EQ(beispielFormat("Person").getSpaltenwert("A", "Alter"), "");
    EXPECT_EQ(beispielFormat("Person").getSpaltenwert("C", "Rolle"), "");
    EXPECT_EQ(beispielFormat("Name").getSpaltenwert("A", "Rolle"), "");
}

TEST(FormatDefinitionString, RefusesIncompleteListsAndTables) {
    // The list is ended by nullptr. It holds one category entry, fewer than the values of PERSON
    // require, and the constructor notices this before any value is checked.
    constexpr const char* ZU_WENIGE[] = {"Partner", nullptr};
    EnumerationFormatRecord record = PERSON;
    record.kategorieWerte = ZU_WENIGE;
    EXPECT_THROW(FormatDefinitionString{record}, std::out_of_range);

    // Builds a whole data type around a single table, because the Staat format is joined to its
    // table by name during that construction.
    const auto baue = [](const char* name, const char* text) {
        TestDatenart({.container = {{.pfad = "/F"}}, .felder = {feld("/F/Staat", &STAAT)}, .tabellen = {{name, text}}});
    };
    EXPECT_THROW(baue("Andere", STAATEN), std::out_of_range);
    // The display, continent and currency columns are absent here, and a column the format relies
    // on has to exist.
    EXPECT_THROW(baue("Staaten", "Staat;EU\nDE;ja"), std::out_of_range);
    // The second Staat column does not stand in for the missing Staat_Display.
    EXPECT_THROW(baue("Staaten", "Staat;Staat;Erdteil;EU\nDE;AT;Europa;ja"), std::out_of_range);
    // All needed columns exist here, but Staat_Display occurs twice and gives DE the texts a and
    // b. That contradiction has its own exception type.
    EXPECT_THAT([&] { baue("Staaten", "Staat;Staat_Display;Staat_Display;Erdteil;EU\nDE;a;b;Europa;ja"); },
                ThrowsMessage<std::invalid_argument>("Inconsistent table for columns Staat and Staat_Display"));
}

}  // namespace
}  // namespace sorvikrules_51_0
