/*
 * Builds data types from records and checks how the resulting object graph of containers and
 * fields is linked, searched and owned. Most answers come as boost::any under a text key, some
 * needing one string parameter, so both a wrong key usage and a wrong parameter type have defined
 * outcomes. Records are processed in order: parents have to precede their children, and repeated
 * names follow fixed rules about which entry wins. Inconsistent records stop the construction with
 * the offending path in the message.
 */
#include <gmock/gmock.h>

#include "rules/meta/api/DatenartTexte.h"
#include "tests/support/rules/Beispiel.h"

namespace sorvikrules_51_0 {
namespace {

using namespace std::string_literals;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using ContainerListe = std::vector<const IMetaContainer*>;
using FelderListe = std::vector<const IMetaFeld*>;

// Wraps the single text parameter that the lookup keys expect. The cast must name the stored type
// exactly; an empty answer or another type throws boost::bad_any_cast, while a stored null pointer
// is a valid answer.
template <typename T>
T frage(const IMetaDatenartVZApp& app, std::string_view schluessel, const std::string& parameter) {
    return boost::any_cast<T>(app.getWertParams(schluessel, {parameter}));
}

TEST(MetaDatenartVZApp, AnswersItsDescriptor) {
    const MetaDatenartVZApp& nachJahr = beispiel().app();
    EXPECT_EQ(nachJahr.getName(), "Test_Probe_2024_7");
    EXPECT_EQ(wertAls<std::string>(nachJahr, "VZ"), "2024");
    // A property the descriptor lacks is an empty value, not an exception.
    EXPECT_TRUE(nachJahr.getWert("AppVersion").empty());
    EXPECT_TRUE(wertAls<bool>(nachJahr, "IndexFields"));

    // With a version in place of a year the name is put together from anwendung, datenart, version
    // and kennung. The app receives the descriptor's address, so the descriptor is declared first
    // and outlives it.
    constexpr DatenartDeskriptor NACH_VERSION{.kennung = "1",
                                              .datenart = "XY",
                                              .appVersion = "3.1",
                                              .anwendung = "ABC",
                                              .eXMLRootElementName = "a",
                                              .eXMLSchemaSpecificationVersion = "b",
                                              .dvlNamespace = "c",
                                              .anhaengeVersion = "d",
                                              .anhaengeNamespace = "e"};
    // The descriptor alone is enough for these questions. The three null pointers matter once
    // something behind them is needed, as getTableCache shows by throwing.
    const MetaDatenartVZApp app(&NACH_VERSION, nullptr, nullptr, nullptr);
    EXPECT_EQ(app.getName(), "ABC_XY_3.1_1");
    EXPECT_TRUE(app.getWertParams("VZ", {1}).empty());
    EXPECT_FALSE(wertAls<bool>(app, "IndexFields"));
    // Joining five one-letter values shows in one comparison that no getter reads its neighbour's
    // property.
    EXPECT_EQ(getEXMLRootElementName(app) + getEXMLSchemaSpecificationVersion(app) + getDVLNamespace(app) +
                  getAnhaengeVersion(app) + getAnhaengeNamespace(app),
              "abcde");
    EXPECT_THROW(app.getTableCache(), std::runtime_error);
    EXPECT_THROW(TestDatenart({.deskriptor = {.jahr = 0}}), std::out_of_range);
}

TEST(MetaDatenartVZApp, LooksUpFieldsAndContainersByOneText) {
    const MetaDatenartVZApp& app = beispiel().app();
    // Fetching the field by its validation number gives an independent reference for the text
    // lookups. The assertion stops the test here, since a null would make the comparisons below
    // meaningless.
    const IMetaFeld* betrag = app.getFeldNachValidierung(2);
    ASSERT_NE(betrag, nullptr);
    EXPECT_EQ(frage<const IMetaFeld*>(app, "MetaFeld", "/Haupt/Betrag"), betrag);
    EXPECT_EQ(frage<const IMetaFeld*>(app, "MetaFeld", "Betrag"), betrag);
    // An empty or unknown text yields a null pointer inside a filled any, so frage does not throw.
    EXPECT_EQ(frage<const IMetaFeld*>(app, "MetaFeld", ""), nullptr);
    EXPECT_EQ(frage<const IMetaFeld*>(app, "MetaFeldEindeutig", "/Haupt/Betrag"), nullptr);
    EXPECT_EQ(frage<const IMetaContainer*>(app, "MetaContainer", "/Anlage/Konto")->getName(), "Konto");
    // Containers are found by path alone, whereas fields answer to their unique name too.
    EXPECT_EQ(frage<const IMetaContainer*>(app, "MetaContainer", "Konto"), nullptr);

    // A key that needs a parameter cannot be read without one, and the message names the key as
    // its constant.
    EXPECT_THAT([&] { app.getWert("MetaFeldEindeutig"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("'KEY_MetaFeldUnique'")));
    EXPECT_THAT([&] { app.getWertParams("MetaFeld", {}); },
                ThrowsMessage<std::runtime_error>("Anzahl der Parameter muss 1 sein"));
    EXPECT_THAT([&] { app.getWertParams("MetaFeld", {1}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("als Feldpfad")));
}

TEST(MetaDatenartVZApp, LinksItsContainers) {
    // The index field of /Z lies in a container declared after it, so such references can only be
    // resolved once all fields exist.
    const TestDatenart datenart({
        .container = {{.pfad = "/Z", .maxIndex = 0, .maxUsb = 3, .usbIndexFeld = "/Z/K/C"},
                      {.pfad = "/Z/K", .maxIndex = 5, .indexFelder = "/Z/K/C,A, B"},
                      {.pfad = "/A"}},
        .felder = {feld("/Z/K/A", &TEXT), feld("/Z/K/B", &TEXT), feld("/Z/K/C", &TEXT)},
    });
    const MetaDatenartVZApp& app = datenart.app();
    const IMetaContainer& z = *app.getContainer("/Z");
    const IMetaContainer& k = *app.getContainer("/Z/K");
    const IMetaContainer& a = *app.getContainer("/A");
    // The app lists top-level containers in record order; /Z/K appears under its parent instead.
    EXPECT_THAT(wertAls<ContainerListe>(app, "ContainerListe"), ElementsAre(&z, &a));
    EXPECT_THAT(wertAls<ContainerListe>(z, "ContainerListe"), ElementsAre(&k));
    EXPECT_THAT(wertAls<FelderListe>(z, "FelderListe"), IsEmpty());
    EXPECT_THAT(
        wertAls<FelderListe>(k, "FelderListe"),
        ElementsAre(app.getFeldNachUniqueName("A"), app.getFeldNachUniqueName("B"), app.getFeldNachUniqueName("C")));
    // The list may mix paths and unique names, but its parts are compared as written: ' B' with
    // its blank names no field. The result follows the order of the fields, so A precedes C
    // although C was named first.
    EXPECT_THAT(*wertAls<const FelderListe*>(k, "IndexFields"),
                ElementsAre(app.getFeldNachUniqueName("A"), app.getFeldNachUniqueName("C")));
    EXPECT_EQ(wertAls<const IMetaFeld*>(z, "USBIndexFeld"), app.getFeldNachUniqueName("C"));
    EXPECT_EQ(wertAls<const IMetaFeld*>(a, "USBIndexFeld"), nullptr);
    EXPECT_EQ(wertAls<long>(z, "MaxUSB"), 3);
    // An unset MaxUSB is an empty value, whereas the unset USBIndexFeld above is a null pointer;
    // the two need different tests.
    EXPECT_TRUE(a.getWert("MaxUSB").empty());

    // A container without a highest index is a level of its children, but not of its fields.
    EXPECT_TRUE(z.getWert("MaxIndex").empty());
    // /Z counts as 0 for its child, giving 0 and 5. Field A skips that level and appends its own
    // repetition, giving 5 and 1.
    EXPECT_THAT(wertAls<std::vector<long>>(k, "MaxIndices"), ElementsAre(0, 5));
    EXPECT_THAT(app.getFeldNachUniqueName("A")->getMaxIndices(), ElementsAre(5, 1));
}

TEST(MetaDatenartVZApp, CollectsAnnotations) {
    // An empty entry ends each list. Where a key repeats, the later entry wins, so K is "1" and
    // not "alt"; an entry without a value still counts as present.
    static constexpr AnnotationEintrag EINS[] = {{"K", "alt"}, {"K", "1"}, {"Leer"}, {}};
    static constexpr AnnotationEintrag ZWEI[] = {{"K", "2"}, {}};
    const TestDatenart datenart({.deskriptor = {.annotationen = EINS},
                                 .container = {{.pfad = "/F", .annotationen = ZWEI}},
                                 .felder = {feld("/F/A", &TEXT, {.annotationen = EINS}), feld("/F/B", &TEXT)}});
    const MetaDatenartVZApp& app = datenart.app();
    // Entities are keyed by path, with the empty path standing for the data type itself. /F/B has
    // no annotation and is left out.
    EXPECT_EQ(frage<Annotationen>(app, "ALL_AnnotatedEntities", "K"),
              (Annotationen{{"", "1"}, {"/F", "2"}, {"/F/A", "1"}}));
    // If no entity carries the key, the answer is an empty any and not an empty map, so it has to
    // be tested before casting.
    EXPECT_TRUE(app.getWertParams("ALL_AnnotatedEntities", {"X"s}).empty());
    EXPECT_EQ(frage<std::string>(app, "Annotation", "Leer"), "");
    EXPECT_EQ(boost::any_cast<std::string>(app.getContainer("/F")->getWertParams("Annotation", {"K"s})), "2");
    EXPECT_EQ(boost::any_cast<std::string>(app.getFeldNachUniqueName("A")->getWertParams("Annotation", {"K"s})), "1");
}

// The container path /F, the unique name U and the field path /F/B each occur twice. Nothing is
// dropped; the lookups merely settle on one entry each.
TEST(MetaDatenartVZApp, KeepsEveryEntityWhenNamesRepeat) {
    // The flag a12dv influences MetaFeldEindeutig alone among these lookups, so everything else
    // must hold in both rounds.
    for (const bool a12dv : {false, true}) {
        const TestDatenart datenart({
            .deskriptor = {.a12dv = a12dv},
            .container = {{.pfad = "/F", .maxIndex = 2}, {.pfad = "/F", .maxIndex = 3}},
            .felder = {feld("/F/A", &TEXT, {.uniqueName = "U", .maxZeile = 7}),
                       feld("/F/B", &CENT, {.uniqueName = "U"}), feld("/F/B", &DATUM)},
        });
        const MetaDatenartVZApp& app = datenart.app();
        const auto& oberste = wertAls<ContainerListe>(app, "ContainerListe");
        // The size must be certain before the elements are indexed.
        ASSERT_EQ(oberste.size(), 2U);
        // For containers the first entry wins, and it receives all the fields; the second stays in
        // the list but empty.
        EXPECT_EQ(app.getContainer("/F"), oberste[0]);
        EXPECT_THAT(wertAls<FelderListe>(*oberste[1], "FelderListe"), IsEmpty());

        const auto& felder = wertAls<FelderListe>(*oberste[0], "FelderListe");
        ASSERT_EQ(felder.size(), 3U);
        EXPECT_EQ(app.getFeldNachValidierung(0), felder[0]);
        // For fields the last entry wins, by unique name as well as by path.
        EXPECT_EQ(app.getFeldNachUniqueName("U"), felder[1]);
        EXPECT_EQ(app.getFeldNachPfad("/F/B"), felder[2]);
        // This key finds the first U unless a12dv is set, in which case it agrees with
        // getFeldNachUniqueName.
        EXPECT_EQ(frage<const IMetaFeld*>(app, "MetaFeldEindeutig", "U"), felder[a12dv ? 1 : 0]);
        // The format belongs to the second U, which uses CENT, but the row limit of 7 below comes
        // from the first. Changing the order of insertion would alter both answers.
        EXPECT_EQ(app.getFormatDefinition("U")->getTyp(), FORMAT_ZAHL);
        EXPECT_EQ(datenart.meta().getMaxZeile("U"), 7);
    }
}

TEST(MetaDatenartVZApp, RefusesInconsistentRecordsByTheirPath) {
    // Refers to a third level, which /F/A does not have.
    static constexpr std::int32_t DRITTE_EBENE[] = {2};
    static constexpr SbKzEintrag SBKZ[] = {{}};
    const std::vector<MetaContainerDefinition> form = {{.pfad = "/F"}};
    // Five nested containers that each repeat, plus a field with two rows, make six repeating
    // levels, more than an SbKzEintrag can be combined with.
    const std::vector<MetaContainerDefinition> tief = {
        {"/A", 2}, {"/A/B", 2}, {"/A/B/C", 2}, {"/A/B/C/D", 2}, {"/A/B/C/D/E", 2}};
    // Each path is the one the message must quote. The cases cover a child declared before its
    // parent, a path without a leading slash, an empty path, a field whose container is undeclared
    // or absent, a missing format, an unacceptable field type and the two level conflicts above.
    const std::pair<const char*, Records> cases[] = {
        {"/F/K", {.container = {{.pfad = "/F/K"}, {.pfad = "/F"}}}},
        {"F", {.container = {{.pfad = "F"}}}},
        {"", {.container = {{.pfad = ""}}}},
        {"/F/K/A", {.container = form, .felder = {feld("/F/K/A", &TEXT)}}},
        {"/A", {.container = form, .felder = {feld("/A", &TEXT)}}},
        {"/F/A", {.container = form, .felder = {{.pfad = "/F/A"}}}},
        {"/F/A", {.container = form, .felder = {{.pfad = "/F/A", .feldtyp = FeldtypNummer{10}, .format = &TEXT}}}},
        {"/F/A",
         {.container = form,
          .felder = {feld("/F/A", &TEXT, {.anzahlSbKzRepetition1 = 1, .sbKzRepetition1 = DRITTE_EBENE})}}},
        {"/A/B/C/D/E/F",
         {.container = tief, .felder = {feld("/A/B/C/D/E/F", &TEXT, {.maxZeile = 2, .anzahlSbKz = 1, .sbKz = SBKZ})}}},
    };
    for (const auto& c : cases) {
        // The quotes belong to the expected text: without them '/F/A' would also be found inside a
        // longer path, and the empty path would match any message.
        EXPECT_THAT([&] { TestDatenart{c.second}; },
                    ThrowsMessage<std::invalid_argument>(HasSubstr("'"s + c.first + "'")));
    }
}

TEST(MetaDatenartVZApp, OwnsTheReaderAndWriterStoredLastAndHandsBackThoseReplaced) {
    // Serves as reader and writer at once and counts its destructions, which makes the moment of
    // deletion visible. The counter is held by reference and must outlive every instance.
    struct Zeuge : IXMLReader, IXMLWriter {
        explicit Zeuge(int& zaehler) : zaehler(zaehler) {}
        ~Zeuge() override { ++zaehler; }
        int& zaehler;
    };
    // Declared outside the block so that it still exists when the data type destroys what it owns.
    int geloescht = 0;
    {
        TestDatenart datenart({});
        EXPECT_EQ(wertAls<const IXMLReader*>(datenart.app(), "XMLReader"), nullptr);
        EXPECT_EQ(wertAls<const IXMLWriter*>(datenart.app(), "XMLWriter"), nullptr);
        auto erster = std::make_unique<Zeuge>(geloescht);
        // The address is noted before the move, because erster is null afterwards.
        const Zeuge* ersterReader = erster.get();
        // The setter returns the previous object, and at first there is none.
        EXPECT_EQ(datenart.app().setXMLReader(std::move(erster)), nullptr);
        EXPECT_EQ(datenart.app().setXMLWriter(std::make_unique<Zeuge>(geloescht)), nullptr);

        auto zweiter = std::make_unique<Zeuge>(geloescht);
        const Zeuge* zweiterReader = zweiter.get();
        // Ownership of the replaced reader passes to the caller. It stays alive until ersetzt is
        // reset, so code still using it is not left with a dangling pointer.
        std::unique_ptr<const IXMLReader> ersetzt = datenart.app().setXMLReader(std::move(zweiter));
        EXPECT_EQ(ersetzt.get(), ersterReader);
        EXPECT_EQ(wertAls<const IXMLReader*>(datenart.app(), "XMLReader"), zweiterReader);
        EXPECT_EQ(geloescht, 0);
        ersetzt.reset();
        EXPECT_EQ(geloescht, 1);

        // Storing null removes the writer. The returned pointer is a temporary, so the object dies
        // at the end of this statement and the count rises to 2.
        EXPECT_NE(datenart.app().setXMLWriter(nullptr), nullptr);
        EXPECT_EQ(geloescht, 2);
        EXPECT_EQ(wertAls<const IXMLWriter*>(datenart.app(), "XMLWriter"), nullptr);
    }
    // Leaving the block destroyed the second reader, the last one still owned; each of the three
    // was deleted exactly once.
    EXPECT_EQ(geloescht, 3);
}

}  // namespace
}  // namespace sorvikrules_51_0
