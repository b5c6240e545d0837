/*
 * Pins down how a `MetaFeld` answers keys about its record and its format, converts and validates
 * values, and finds SbKz texts by index. Most tests read the shared `beispiel()`; those that need
 * special records build a `TestDatenart` of their own. Answers arrive as `boost::any`, so each
 * comparison fixes the stored type along with the value. `getWert` asks without parameters, while
 * `getWertParams` takes a list whose number and types of entries are checked too.
 */
#include <gmock/gmock.h>

#include "rules/evaluation/values/ValidType.h"
#include "rules/meta/api/FormalUngueltigException.h"
#include "rules/meta/api/SchluesselNichtDefiniertException.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/formats/FormatDefinitionString.h"
#include "rules/meta/model/FormatFactory.h"
#include "tests/support/rules/Beispiel.h"
#include "tests/support/rules/Pruefstand.h"
#include "tests/support/rules/TestDefdaten.h"

namespace sorvikrules_51_0 {
namespace {

using namespace std::string_literals;
using namespace test;
using testing::ThrowsMessage;
using Texte = std::vector<std::string>;

/// The kind of the value counts as much as the value.
template <typename T>
void erwarte(std::string_view name, std::string_view schluessel, const T& erwartet) {
    // The pointer form of `any_cast` gives null on a wrong type instead of throwing, and `Pointee`
    // fails on null. An `int` 5 under "MaxZeile" would therefore fail against `5L`, with the field
    // and key in the message.
    const T* wert = boost::any_cast<T>(&beispiel().metaFeld(name).getWert(schluessel));
    EXPECT_THAT(wert, testing::Pointee(erwartet)) << name << " " << schluessel;
}

TEST(MetaFeld, AnswersItsRecord) {
    erwarte("Betrag", "Name", "Betrag"s);
    erwarte("Betrag", "PfadName", "/Haupt/Betrag"s);
    erwarte("Betrag", "MaxZeile", 5L);
    erwarte("Betrag", "Validierung", 2);
    erwarte("Betrag", "FormatKennzeichen", "G"s);
    erwarte("Betrag", "Sonderdruck", "S"s);
    erwarte("Betrag", "EingefuegtKennzeichen", "E"s);
    erwarte("Betrag", "VordruckZeilennummer", "12"s);
    erwarte("Betrag", "DezimalTrenner", ',');
    erwarte("Notiz", "TransientField", true);
    erwarte("Umsatz", "MaxIndices", std::vector<long>{2, 3, 4, 2});
    erwarte("Saldo", "SbKzRepetition1", std::vector<long>{0});
    // `T` is spelled out because the argument alone would deduce `const MetaFeld*`, and for the
    // `nullptr` below `std::nullptr_t`; `any_cast` finds only the exact stored type. A field
    // without an index field holds a null pointer here, not an empty `any`.
    erwarte<const IMetaFeld*>("Saldo", "IndexFieldRequired4SbKzQuery", &beispiel().metaFeld("Person"));
    erwarte<const IMetaFeld*>("Betrag", "IndexFieldRequired4SbKzQuery", nullptr);
    erwarte("Name", "CustomErrorMessageForRequired", getFehlertext(85));

    const MetaFeld& umsatz = beispiel().metaFeld("Umsatz");
    // Defined keys for which this field has no value answer with an empty `any` and don't throw.
    for (const char* schluessel :
         {"InterneNr", "CustomErrorMessageForRequired", "SbKzRepetition1", "Annotation", "SValue"}) {
        EXPECT_TRUE(umsatz.getWert(schluessel).empty()) << schluessel;
    }
    // An undefined key throws instead of answering empty. The spelling differs from the
    // "DezimalTrenner" read above only in the case of one letter.
    EXPECT_THROW(umsatz.getWertParams("Dezimaltrenner", {}), SchluesselNichtDefiniertException);
    EXPECT_EQ(umsatz.getObersterContainer(), beispiel().app().getContainer("/Anlage"));
}

TEST(MetaFeld, AnswersItsFormat) {
    // Lengths are those of the values and not of the texts shown for them: "Staat" has 2 for "DE",
    // not 11 for "Deutschland". "Antwort" runs from 1 to 4 because its false text is "Nein". A
    // range of dates takes 10 + 1 + 10 = 21 characters.
    const struct {
        const char* name;
        const char* feldtyp;
        int minLaenge;
        int maxLaenge;
    } cases[] = {
        {"Anzahl", "Zahl", -1, -1},
        {"Betrag", "GeldBetragMitCent", -1, -1},
        {"Euro", "GeldBetragOhneCent", -1, -1},
        {"Plz", "String", 5, 5},
        {"Zeitpunkt", "Datum", 19, 19},
        {"Zeitraum", "DatumBereich", 21, 21},
        {"Kreuz", "Ja", 1, 1},
        {"Antwort", "JaNein", 1, 4},
        {"Iban", "IBAN", -1, -1},
        {"Person", "Enumeration", 1, 1},
        {"Titel", "NichtAbgeschlosseneEnumeration", 1, 10},
        {"Staat", "Enumeration", 2, 2},
    };
    for (const auto& c : cases) {
        // `c.feldtyp` is a `const char*`, so without the explicit type the cast would look for a
        // stored pointer and fail.
        erwarte<std::string>(c.name, "Feldtyp", c.feldtyp);
        erwarte(c.name, "MinLaenge", c.minLaenge);
        erwarte(c.name, "MaxLaenge", c.maxLaenge);
    }
    erwarte("Betrag", "Nachkommastellen", 2);
    erwarte("Anteil", "Nachkommastellen", 0);
    erwarte("Saison", "Format", "TT.MM-TT.MM"s);
    erwarte("Antwort", "WertFalsch", "Nein"s);
    erwarte("Person", "SValue", "A"s);
    erwarte("Person", "Fehlertext", getFehlertext(88));
    // Values and display texts are two lists in the same order: entry 0 is "DE" and "Deutschland".
    // A change to one list has to be made in the other.
    erwarte("Staat", "EnumerationWerte", Texte{"DE", "AT", "CH", "TR"});
    erwarte("Staat", "EnumerationOberflaechenwerte", Texte{"Deutschland", "Österreich", "Schweiz", "Türkei"});
    using Kategorien = FormatDefinitionString::Kategorien;
    erwarte("Person", "EnumerationCategoryValues",
            Kategorien{{"A", {{"Rolle", "Antragsteller"}}}, {"B", {{"Rolle", "Partner"}}}});
    // A field that is no enumeration still holds a `Kategorien`, only an empty one. The table
    // enumeration below differs: its `any` itself is empty.
    erwarte("Betrag", "EnumerationCategoryValues", Kategorien{});
    // The categories of a table lie in its columns, not in this key.
    EXPECT_TRUE(beispiel().metaFeld("Staat").getWert("EnumerationCategoryValues").empty());
}

// A fixed enumeration carries its values in its record, so null is enough as third argument. One
// from a table is refused at creation when that argument is null, and the message names the number
// of the field type.
TEST(MetaFeld, OnlyAnEnumerationFromATableNeedsTheDataType) {
    EXPECT_THAT([] { erzeugeFormatDefinition(FeldtypNummer::TABELLEN_ENUMERATION, &STAAT, nullptr); },
                ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Feldtyp 9")));
    EXPECT_NE(erzeugeFormatDefinition(FeldtypNummer::ENUMERATION, &PERSON, nullptr), nullptr);
    EXPECT_NE(erzeugeFormatDefinition(FeldtypNummer::TABELLEN_ENUMERATION, &STAAT, &beispiel().app()), nullptr);
}

TEST(MetaFeld, CountsLengthsInCharactersAsDisplayed) {
    // "ÄÖ" has two characters but four bytes in UTF-8, so counting bytes would give a maximum of 4
    // instead of the 3 of "BBB". The shortest value is not the first, so the minimum has to be
    // searched for. The null closes the list.
    static constexpr const char* WERTE[] = {"BBB", "A", "ÄÖ", nullptr};
    // A `constexpr` record may point only to objects with static storage, hence `static` on both.
    static constexpr EnumerationFormatRecord UMLAUTE{.werte = WERTE};
    Records records = beispielRecords();
    // The field has to be in the records before the `TestDatenart` is built from them. `feld`
    // takes the path, and the field is then found under its last segment, "Umlaute".
    records.felder.push_back(feld("/Haupt/Umlaute", &UMLAUTE));
    const TestDatenart datenart(records);

    // With optional zeros the shortest date is like "1.1.2023", 8 characters, and the longest like
    // "24.12.2023", 10. A range joins two of them with one "-": 8 + 1 + 8 = 17 and 10 + 1 + 10 =
    // 21.
    const auto kurz = darstellung({{"DatumTrenner", "."},
                                   {"DatumBereichTrenner", "-"},
                                   {"DatumReihenfolge", "TMJ"},
                                   {"DatumNullenOptional", "j"},
                                   {"WertWahr", "Jä"}});
    // "Jä" is two characters in three bytes, so "Kreuz" becomes 2 to 2 and "Antwort" 2 to 4, up to
    // "Nein". An empty `darstellung` falls back to the default texts. The enumeration accepts even
    // a plain string as parameter, because its lengths don't depend on the display.
    const struct {
        const char* name;
        boost::any parameter;
        int minLaenge;
        int maxLaenge;
    } cases[] = {
        {"Datum", kurz, 8, 10},       {"Zeitraum", kurz, 17, 21},       {"Kreuz", kurz, 2, 2},
        {"Antwort", kurz, 2, 4},      {"Kreuz", darstellung({}), 1, 1}, {"Antwort", darstellung({}), 1, 4},
        {"Umlaute", "unread"s, 1, 3},
    };
    for (const auto& c : cases) {
        const MetaFeld& metaFeld = datenart.metaFeld(c.name);
        EXPECT_EQ(boost::any_cast<int>(metaFeld.getWertParams("MinLaenge", {c.parameter})), c.minLaenge) << c.name;
        EXPECT_EQ(boost::any_cast<int>(metaFeld.getWertParams("MaxLaenge", {c.parameter})), c.maxLaenge) << c.name;
    }
    const MetaFeld& datum = datenart.metaFeld("Datum");
    // Without a parameter the default display counts, in which a date has its full 10 characters.
    // More than one parameter, or one of another type, is an error for a date.
    EXPECT_EQ(boost::any_cast<int>(datum.getWertParams("MinLaenge", {})), 10);
    EXPECT_THROW(datum.getWertParams("MinLaenge", {kurz, kurz}), std::runtime_error);
    EXPECT_THROW(datum.getWertParams("MinLaenge", {1}), std::runtime_error);
}

TEST(MetaFeld, ConvertsOnlyValuesThatAreValidInTheFormTheyComeIn) {
    const auto punkt = darstellung({{"DezimalTrenner", "."}});
    const MetaFeld& betrag = beispiel().metaFeld("Betrag");
    // The third argument gives the direction: true goes from the field's own form with "," to the
    // given display with ".", false goes back. The value is checked in the form it comes from, so
    // "1.50" is refused with true and "1,50" with false.
    EXPECT_EQ(betrag.convert("1,50", punkt, true, nullptr), "1.50");
    EXPECT_EQ(betrag.convert("1.50", punkt, false, nullptr), "1,50");
    EXPECT_THROW(betrag.convert("1.50", punkt, true, nullptr), FormalUngueltigException);
    EXPECT_THROW(betrag.convert("1,50", punkt, false, nullptr), FormalUngueltigException);
    // The exception puts the value first and then appends the text of the failed check, so a
    // change to the error text of the format shows up here as well.
    EXPECT_THAT([] { beispiel().metaFeld("Plz").convert("x", {}, true, nullptr); },
                ThrowsMessage<FormalUngueltigException>(
                    "Der Wert 'x' ist mit der gegebenen Darstellungsinformation formal ungueltig: "
                    "$/[]/Plz[1]$: 'x' ist keine Postleitzahl."));
}

TEST(MetaFeld, GoesByTheAnswerOfTheCheckAndNotByItsText) {
    // The record has a pattern but no error text. A refusal must still come through, so an empty
    // text can't be taken for success.
    static constexpr StringFormatRecord OHNE_TEXT{.muster = "[0-9]+"};
    // With `ohneKonvertierung` the value passes unchanged, even though "x" does not fit the
    // pattern.
    static constexpr StringFormatRecord UNGEPRUEFT{.muster = "[0-9]+", .ohneKonvertierung = true};
    static constexpr VordefiniertFormatRecord ID_NR{.feldtypName = "IDNr"};
    const TestDatenart datenart(
        {.container = {{.pfad = "/F"}},
         .felder = {feld("/F/A", &OHNE_TEXT), feld("/F/B", &UNGEPRUEFT), feld("/F/Id", &ID_NR)}});
    EXPECT_THROW(datenart.metaFeld("A").convert("x", {}, true, nullptr), FormalUngueltigException);
    EXPECT_EQ(datenart.metaFeld("B").convert("x", {}, true, nullptr), "x");

    const std::string testNummer = "02476291358";
    // Makes sure first that the check does report a key for this number; without that, the
    // conversion below would prove nothing. A reported key alone is thus no refusal.
    ASSERT_EQ(Pruefstand().pruefe(datenart.format("Id"), testNummer).fehlerKey, "testIDNummer");
    EXPECT_EQ(datenart.metaFeld("Id").convert(testNummer, {}, true, nullptr), testNummer);
}

TEST(MetaFeld, ValidatesAValue) {
    const MetaFeld& datum = beispiel().metaFeld("Datum");
    EXPECT_TRUE(boost::any_cast<bool>(datum.getWertParams("Validierung", {"24.12.2023"s})));
    // A value that fails is reported by an exception with the value and the path of the field, not
    // by an answer of false.
    EXPECT_THAT([&] { datum.getWertParams("Validierung", {"x"s}); },
                ThrowsMessage<std::runtime_error>("Der Wert 'x' ist fuer das Feld '/Haupt/Datum' nicht gueltig."));
    EXPECT_THROW(datum.getWertParams("Validierung", {}), std::runtime_error);
    // A parameter of the wrong type leaves as `bad_any_cast`, unlike for "MinLaenge", where it
    // becomes a `runtime_error`.
    EXPECT_THROW(datum.getWertParams("Validierung", {1}), boost::bad_any_cast);

    // This field answers with a `ValidType` where a date answers with a `bool`. "123" passes as
    // long as no Defdaten come along; with them as second parameter the same number is refused.
    const MetaFeld& steuernummer = beispiel().metaFeld("Steuernummer");
    const TestDefdaten defdaten;
    EXPECT_EQ(boost::any_cast<ValidType>(steuernummer.getWertParams("Validierung", {"123"s})), ValidType::VALID);
    EXPECT_THAT(
        ([&] {
            // The cast puts the interface pointer into the `any`. Plain `&defdaten` would be
            // stored as `const TestDefdaten*`, which a cast to the interface type does not find.
            steuernummer.getWertParams("Validierung", {"123"s, static_cast<const IDefdatenSteuernummer*>(&defdaten)});
        }),
        ThrowsMessage<std::runtime_error>(testing::EndsWith("nicht gueltig.")));
}

TEST(MetaFeld, FindsTheSbKzTextsOfAnOccurrence) {
    // Both texts are joined by "/", so "/" alone means that neither was found. "Betrag" has no
    // index field and finds nothing once a value such as "A" is given. "Saldo" depends on "Person"
    // and needs one of its values: "B" works, "C" and "" don't. A missing entry gives empty texts,
    // not an exception.
    const struct {
        const char* name;
        std::vector<long> indices;
        const char* indexFeldWert;
        const char* texte;
    } cases[] = {
        {"Betrag", {1, 2}, "", "10/102"}, {"Betrag", {1, 3}, "", "/"},         {"Betrag", {2}, "", "/"},
        {"Betrag", {1, 2}, "A", "/"},     {"Saldo", {1, 3, 1}, "B", "20/201"}, {"Saldo", {2, 1, 1}, "A", "20/202"},
        {"Saldo", {0, 1, 1}, "A", "/"},   {"Saldo", {1, 4, 1}, "A", "/"},      {"Saldo", {1, 1, 1}, "C", "/"},
        {"Saldo", {1, 1, 1}, "", "/"},    {"Name", {1, 1}, "", "/"},
    };
    for (const auto& c : cases) {
        const IMetaFeld& metaFeld = beispiel().metaFeld(c.name);
        EXPECT_EQ(metaFeld.getSbKzErsterText(c.indices, c.indexFeldWert) + "/" +
                      metaFeld.getSbKzZweiterText(c.indices, c.indexFeldWert),
                  c.texte)
            << c.name << testing::PrintToString(c.indices) << c.indexFeldWert;
    }
}

TEST(MetaFeld, TakesTheLaterSbKzEntryAndSurvivesUselessIndexFields) {
    // Both entries have index 1, and the later one wins. `anzahlSbKz` states the length apart from
    // the array, so it has to follow when entries are added.
    static constexpr SbKzEintrag SBKZ[] = {{{1}, "alt"}, {{1}, "neu"}};
    // "A" names an empty index field, which must count as none, although a field with an empty
    // name exists. "OhneWerte" points to a text field, which has no list of values. "ZuTief"
    // points to a field in the deeper container "/F/K". The last two find nothing but must not
    // keep the `TestDatenart` from being built.
    const TestDatenart datenart({
        .container = {{.pfad = "/F", .maxIndex = 0}, {.pfad = "/F/K", .maxIndex = 0}},
        .felder = {feld("/F/A", &TEXT,
                        {.maxZeile = 2, .indexFieldRequired4SbKzQuery = "", .anzahlSbKz = 2, .sbKz = SBKZ}),
                   {.uniqueName = "", .pfad = "/F/OhneNamen", .format = &TEXT},
                   feld("/F/OhneWerte", &TEXT, {.indexFieldRequired4SbKzQuery = "A", .anzahlSbKz = 2, .sbKz = SBKZ}),
                   feld("/F/ZuTief", &TEXT, {.indexFieldRequired4SbKzQuery = "Person", .anzahlSbKz = 2, .sbKz = SBKZ}),
                   feld("/F/K/Person", &PERSON)},
    });
    EXPECT_EQ(datenart.metaFeld("A").getSbKzErsterText({1}, ""), "neu");
    EXPECT_EQ(datenart.metaFeld("OhneWerte").getSbKzErsterText({1}, "B"), "");
    EXPECT_EQ(datenart.metaFeld("ZuTief").getSbKzErsterText({1}, "B"), "");
}

}  // namespace
}  // namespace sorvikrules_51_0
