/*
 * Lets eight threads use the same metadata at the same moment and checks that each gets the full
 * answers. Each test builds a fresh `TestDatenart` instead of taking `beispiel()`, which earlier
 * tests may have used already; only then do the threads meet at the first use. `gleichzeitig`
 * starts them together and brings their exceptions back to the test.
 */
#include <future>
#include <latch>

#include <gmock/gmock.h>

#include "rules/meta/api/FormalUngueltigException.h"
#include "rules/meta/errors/DefaultFehlerLookup.h"
#include "rules/meta/formats/FormatDefinitionString.h"
#include "tests/support/rules/Beispiel.h"
#include "tests/support/rules/Pruefstand.h"

namespace sorvikrules_51_0 {
namespace {

using namespace test;

/// Runs `nutzung` on eight threads that start together. What one of them throws fails the test.
template <typename Nutzung>
void gleichzeitig(const Nutzung& nutzung) {
    constexpr int THREADS = 8;
    // The count has to equal the number of threads started; with fewer arrivals they would all
    // wait forever.
    std::latch start(THREADS);
    std::vector<std::future<void>> laeufe;
    for (int i = 0; i < THREADS; ++i) {
        // `std::launch::async` forces a thread for each run. A deferred run would start only in
        // `get()` and then hang at the latch. The captured references stay valid even when a
        // `get()` throws, since the remaining futures wait for their threads before `start` is
        // destroyed.
        laeufe.push_back(std::async(std::launch::async, [&] {
            start.arrive_and_wait();
            nutzung();
        }));
    }
    for (auto& lauf : laeufe) {
        lauf.get();
    }
}

TEST(MetaThreads, ShareTheFirstUseOfAFieldsValues) {
    const TestDatenart datenart(beispielRecords());
    gleichzeitig([&] {
        const MetaFeld& person = datenart.metaFeld("Person");
        EXPECT_EQ(wertAls<std::string>(person, "Name"), "Person");
        EXPECT_EQ(wertAls<int>(person, "MaxLaenge"), 1);
        EXPECT_EQ(wertAls<std::string>(person, "Fehlertext"), getFehlertext(88));
        EXPECT_EQ(wertAls<int>(datenart.metaFeld("Plz"), "MinLaenge"), 5);

        const MetaFeld& saldo = datenart.metaFeld("Saldo");
        EXPECT_TRUE(wertAls<FormatDefinitionString::Kategorien>(saldo, "EnumerationCategoryValues").empty());
        // Compares addresses: the index field has to be the very object that `metaFeld("Person")`
        // returns.
        EXPECT_EQ(wertAls<const IMetaFeld*>(saldo, "IndexFieldRequired4SbKzQuery"), &person);
        EXPECT_EQ(saldo.getSbKzZweiterText({2, 1, 1}, "A"), "202");
    });
}

TEST(MetaThreads, ShareTheFirstUseOfAPattern) {
    // Building the `TestDatenart` accepts the broken pattern; the error appears only on
    // conversion, and then on every thread, not just on the one that came first.
    static constexpr StringFormatRecord KAPUTT{.muster = "a("};
    const TestDatenart datenart(
        {.container = {{.pfad = "/F"}}, .felder = {feld("/F/Plz", &PLZ), feld("/F/Kaputt", &KAPUTT)}});
    gleichzeitig([&] {
        EXPECT_EQ(datenart.metaFeld("Plz").convert("12345", {}, true, nullptr), "12345");
        EXPECT_THROW(datenart.metaFeld("Plz").convert("1234", {}, true, nullptr), FormalUngueltigException);
        EXPECT_THAT([&] { datenart.metaFeld("Kaputt").convert("a", {}, true, nullptr); },
                    testing::ThrowsMessage<std::runtime_error>("Pattern a( nicht valide"));
    });
}

TEST(MetaThreads, ShareTheFirstUseOfATable) {
    const TestDatenart datenart(beispielRecords());
    // With this setting `convert` turns the value of an enumeration into its display text, "CH"
    // into "Schweiz".
    const DarstellungsInformation anzeige = darstellung({{"KonvertiereEnumerationen", "j"}});
    gleichzeitig([&] {
        EXPECT_EQ(getSpalte(datenart.app().getTableCache()->getTabelle("Staaten"), "Staat").size(), 5U);
        EXPECT_EQ(datenart.metaFeld("Staat").convert("CH", anzeige, true, nullptr), "Schweiz");

        // The cast to a reference throws if the format has another type, and `gleichzeitig` passes
        // that on as a failure.
        const auto& format = dynamic_cast<const FormatDefinitionString&>(datenart.format("Staat"));
        EXPECT_EQ(format.getSpaltenwert("CH", "Waehrung"), "CHF");
        EXPECT_THAT(format.getWerteFuerKategorien({"Europa", "ja"}), testing::ElementsAre("AT", "DE"));
    });
}

}  // namespace
}  // namespace sorvikrules_51_0
