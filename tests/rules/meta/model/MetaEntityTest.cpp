/*
 * Tests the store of typed values on which metadata objects are built. The set of keys is fixed at
 * construction, after which values can be set, replaced and read as boost::any. A known key
 * without a value gives an empty answer, while an unknown key throws on reading and writing alike.
 */
#include <gmock/gmock.h>

#include "rules/meta/api/SchluesselNichtDefiniertException.h"
#include "rules/meta/model/MetaEntity.h"
#include "rules/meta/model/MetaRecords.h"

namespace sorvikrules_51_0 {
namespace {

using namespace std::string_literals;
using testing::ThrowsMessage;

// The repeated A must collapse into a single key.
constexpr std::string_view SCHLUESSEL[] = {"A", "B", "A"};

TEST(MetaEntity, HoldsValuesOnlyUnderItsKeys) {
    MetaEntity entity(SCHLUESSEL);
    // Copied before anything is set, so that later writes would show up here if the two shared
    // their values.
    const MetaEntity kopie = entity;
    entity.setWert("A"s, 1);
    entity.setWert("A"s, 2);

    EXPECT_THAT(entity.getSchluessel(), testing::ElementsAre("A", "B"));
    EXPECT_EQ(wertAls<int>(entity, "A"), 2);
    EXPECT_TRUE(entity.getWert("B").empty());
    EXPECT_TRUE(kopie.getWert("A").empty());
    // Keys are case-sensitive.
    EXPECT_THROW(entity.setWert("a", 1), SchluesselNichtDefiniertException);
    EXPECT_THAT([&] { entity.getWert("a"); },
                ThrowsMessage<SchluesselNichtDefiniertException>(
                    "Unbekannter Schluessel 'a' beim Zugriff auf die Metadatenschnittstelle."));
}

TEST(MetaEntity, FindsAnAnnotationByItsOnlyParameter) {
    MetaEntity entity(SCHLUESSEL);
    entity.setWert("A", Annotationen{{"x", "1"}});
    EXPECT_EQ(boost::any_cast<std::string>(entity.getAnnotationWert("A", {"x"s})), "1");
    EXPECT_TRUE(entity.getAnnotationWert("A", {"y"s}).empty());
    // B is a known key but holds no annotations; this counts as not found, just like the absent
    // annotation y.
    EXPECT_TRUE(entity.getAnnotationWert("B", {"x"s}).empty());
    EXPECT_THAT(
        [&] {
            // The number of parameters is checked before their type: neither value is a string,
            // yet the count is reported.
            entity.getAnnotationWert("A", {1, 2});
        },
        ThrowsMessage<std::runtime_error>("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"));
    EXPECT_THAT([&] { entity.getAnnotationWert("A", {1}); },
                ThrowsMessage<std::runtime_error>(
                    "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key)."));
}

}  // namespace
}  // namespace sorvikrules_51_0
