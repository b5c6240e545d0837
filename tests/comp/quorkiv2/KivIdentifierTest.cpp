#include <climits>
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "comp/quorkiv2/IdentifierText.h"
#include "comp/quorkiv2/KivIdentifier.h"

namespace quor::kiv2 {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(KivIdentifier, OrdersByNameThenUsbThenIndices) {
    const std::vector<KivIdentifier> ascending{
        {"/A", {-1}},   {"/A", {1, 2}}, {"/A", {1, 2, 1}}, {"/A", {1, 5}}, {"/A", {2}},
        {"/A", {1}, 1}, {"/A/Z", {1}},  {"/B", {1}},       {"/Ä", {1}},
    };
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        for (std::size_t j = 0; j < ascending.size(); ++j) {
            const rules::IIdentifier& other = ascending[j];
            EXPECT_EQ(ascending[i] < other, i < j) << i << ' ' << j;
            EXPECT_EQ(ascending[i] == other, i == j) << i << ' ' << j;
        }
    }
}

TEST(KivIdentifier, MakesItsOwnIndicesOrCopiesThem) {
    EXPECT_THAT(KivIdentifier("/A/B/C", true).getIndices(), ElementsAre(1, 1, 1));
    EXPECT_THAT(KivIdentifier("/A/B/C", false).getIndices(), ElementsAre(1, 1));
    EXPECT_THAT(KivIdentifier("/A/B/C", {1}).getIndices(), ElementsAre(1));
    EXPECT_EQ(KivIdentifier(nullptr), KivIdentifier("", {1, 1}, KivIdentifier::NO_USB));

    const KivIdentifier original("/A", {4}, 3);
    const std::unique_ptr<rules::IIdentifier> clone(original.clone());
    KivIdentifier assigned;
    assigned = *clone;
    EXPECT_EQ(assigned, original);
}

TEST(KivIdentifier, RefusesToTakeOverAnEmptyIndexList) {
    const KivIdentifier unchecked("Feld", true);
    const rules::IIdentifier& empty = unchecked;
    const auto refused = ThrowsMessage<std::invalid_argument>("Es muss immer mindestens ein Index angegeben werden");
    KivIdentifier target("/A", {2});
    EXPECT_THAT([&] { return KivIdentifier(&empty); }, refused);
    EXPECT_THAT([&] { target = empty; }, refused);
    EXPECT_EQ(target, KivIdentifier("/A", {2}));
}

TEST(IdentifierText, WritesPathsAndShortTexts) {
    const struct {
        KivIdentifier identifier;
        const char* pfad;
        const char* kurz;
        const char* firstSegment;
    } cases[] = {
        {{"/A/B/C", {1, 2, 3}}, "/A[1]/B[2]/C[3]", "C/1.3", "A"},
        {{"/A/B/C", {1, 2}, 2}, "/A[1]/B[*]/C[2]", "C/1.2@2", "A"},
        {{"/A/B/C", {4}, INT_MIN}, "/A[*]/B[*]/C[4]", "C/4.4@-2", "A"},
        {{"/AB/C", {-5, 2, -1}}, "/AB[0]/C[-1]", "C/-5.-1", "AB"},
        {{"xy/A", {7}}, "/A[7]", "A/7.7", "y"},
        {{"/A", {7}}, "/A[7]", "A/7.7", ""},
        {{"Feld", {7}}, "", "Feld/7.7", ""},
        {{"", true}, "", "/*.*", ""},
    };
    for (const auto& [identifier, pfad, kurz, firstSegment] : cases) {
        EXPECT_EQ(makePfadText(identifier), pfad);
        EXPECT_EQ(makeKurzText(identifier), kurz);
        EXPECT_EQ(firstPathSegment(identifier), firstSegment) << pfad;
    }
}

}  // namespace
}  // namespace quor::kiv2
