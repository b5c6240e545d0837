/*
 * Checks how a field name is resolved through the example data type's meta data, and in which
 * order a container's fields are gathered. A name without a path resolves to the first occurrence,
 * with index 1 on each level. The two ways a lookup can fail differ in the text of their
 * std::runtime_error.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "comp/quorkiv2/MetaDaten.h"
#include "rules/meta/api/MetaSchluessel.h"
#include "tests/support/rules/Beispiel.h"

namespace quor::kiv2 {
namespace {

using rules::test::beispiel;
using testing::ThrowsMessage;

TEST(MetaDaten, FindsTheFirstOccurrenceOfAFieldOrSaysWhyNot) {
    EXPECT_EQ(identifierFromFeldName("Saldo", beispiel().app()), KivIdentifier("/Anlage/Konto/Saldo", {1, 1, 1}));
    EXPECT_THAT(
        [] { lookupPfadName("X", beispiel().app()); },
        ThrowsMessage<std::runtime_error>("Es liegen keine entsprechenden Meta-Informationen zum Feld \"X\" vor: "
                                          "Meta-Informationen zum Feld \"X\" koennen nicht geladen werden"));

    struct WrongKind : rules::IMetaDatenartVZApp {
        const rules::IMetaEntity& real = beispiel().app();
        const rules::SchluesselMenge& getSchluessel() const override { return real.getSchluessel(); }
        const std::string& getName() const override { return real.getName(); }
        const boost::any& getWert(std::string_view schluessel) const override { return real.getWert(schluessel); }
        // The int 1 stands for any value of a type the lookup cannot use: the key is answered, but
        // in the wrong format, which must not be reported as a missing field.
        boost::any getWertParams(std::string_view, const std::vector<boost::any>&) const override { return 1; }
    };
    EXPECT_THAT([] { lookupPfadName("X", WrongKind()); },
                ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("Meta-Informationen zum Feld \"X\" liegen nicht im richtigen Format vor: ")));
}

TEST(MetaDaten, CollectsAContainersOwnFieldsBeforeThoseBelowIt) {
    const auto& containers =
        metaWert<std::vector<const rules::IMetaContainer*>>(beispiel().app(), rules::KEY_ContainerListe);
    // The list starts with one field, so that the result also shows that collectMetaFelder()
    // appends and keeps what is there.
    std::vector<const rules::IMetaFeld*> felder{&beispiel().metaFeld("Name")};
    collectMetaFelder(*containers.at(1), felder);

    std::string names;
    for (const rules::IMetaFeld* feld : felder) {
        names += metaWert<std::string>(*feld, rules::KEY_UniqueName) + ' ';
    }
    EXPECT_EQ(names, "Name Inhaber Summe Person Saldo Nummer Tag Umsatz ");
}

}  // namespace
}  // namespace quor::kiv2
