/*
 * Pins down the identifier value types and the free functions that work on them and on plain index
 * vectors. Identifiers are mostly written as compact texts: identifierOf builds one from a text
 * and textOf writes a result back, so an expectation can show name, usb, indices, target and spec
 * in one string. In such a text the number after the first @ is the usb, and the indices follow
 * it. The shared helpers come first, then the orders and hashes, then the functions, and last the
 * index vectors.
 */
#include <memory>
#include <type_traits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "rules/evaluation/identifiers/IdentifierFunctions.h"
#include "rules/evaluation/identifiers/IdentifierHash.h"
#include "rules/evaluation/identifiers/IndexVectors.h"
#include "rules/evaluation/identifiers/IterationState.h"
#include "rules/evaluation/identifiers/SemanticIndexTemplate.h"
#include "tests/support/rules/IdentifierText.h"

namespace sorvikrules_51_0 {
namespace {

using test::identifierOf;
using test::textOf;
using testing::ElementsAre;

// Compares every pair in both directions and each value with itself, so the list must be strictly
// ascending and free of duplicates. An order that is inconsistent between distant elements fails
// too, not just one that is wrong between neighbours.
template <typename T>
void expectAscending(const std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < values.size(); ++j) {
            EXPECT_EQ(values[i] < values[j], i < j) << i << " < " << j;
            EXPECT_EQ(values[i] == values[j], i == j) << i << " == " << j;
        }
    }
}

/// Generated code derives from the type and deletes through it; the type itself still moves without copying.
template <typename Base>
void expectDerivable() {
    // Marking the destructor as override makes this a compile error for a Base whose destructor is
    // not virtual. Base is default-constructed here, so it needs an accessible default constructor
    // as well.
    struct Derived : Base {
        explicit Derived(bool& deleted) : deleted(deleted) {}
        ~Derived() override { deleted = true; }
        bool& deleted;
    };
    // A declared virtual destructor suppresses the implicit move operations. Moves would then fall
    // back to copies, which may throw when they allocate, and this assertion would fail.
    static_assert(std::is_nothrow_move_constructible_v<Base> && std::is_nothrow_move_assignable_v<Base>);
    bool deleted = false;
    std::unique_ptr<Base> object = std::make_unique<Derived>(deleted);
    // Deletes through the Base pointer. The flag is a local declared before the object, so the
    // reference in Derived is still valid when its destructor writes to it.
    object.reset();
    EXPECT_TRUE(deleted);
}

std::string textOrNone(const std::optional<RtInternalIdentifier>& identifier) {
    return identifier ? textOf(*identifier) : "none";
}

TEST(RtExternalIdentifier, OrdersByNameThenUsbThenIndices) {
    // The usb outranks the indices: {9} with usb -2 comes before {1} with usb 1. Indices compare
    // lexicographically, so {1} < {1, 2} < {2}. "Ä" follows "B" because its first byte lies above
    // the ASCII range, which needs an unsigned comparison of bytes.
    expectAscending<RtExternalIdentifier>({{"A", {9}, -2},
                                           {"A", {1}, 1},
                                           {"A", 1, 2, 1},
                                           {"A", {2}, 1},
                                           {"A", {1}, 2},
                                           {"AB", {1}, 1},
                                           {"B", {1}, 1},
                                           {"Ä", {1}, 1}});
}

TEST(RtInternalIdentifier, OrdersLengthsBeforeContents) {
    std::vector<RtInternalIdentifier> identifiers;
    // The length of the name decides first, so AB@1@1 comes last although it has the fewest
    // indices. Then come the number of indices, the usb, the index values and only then the
    // letters of the name: B@1@1@1 precedes A@1@1@2. For equal identifiers the spec decides: none,
    // then a nested identifier, then a text key.
    for (const char* text : {"B@9@9", "B@-2@5@5", "B@1@1@1", "A@1@1@2", "B@1@1@2", "B@1@1@2#B@1@1", "B@1@1@2#AB@1@1",
                             "B@1@1@2#", "B@1@1@2#\"AB\"", "B@1@1@2#\"B\"", "AB@1@1"}) {
        identifiers.push_back(identifierOf(text));
    }
    expectAscending(identifiers);
}

TEST(RtInternalIdentifier, HashAndEqualityCoverTheSpecButNotTheTarget) {
    const auto withSpec = [](SemanticIndexSpec spec) {
        return RtInternalIdentifier("F", {1, INDEX_ALL}, INDEX_NONE, "Spalte", std::move(spec));
    };
    // Has neither target nor spec, whereas withSpec sets the target "Spalte". Their equality below
    // shows that the target is ignored.
    const RtInternalIdentifier plain("F", {1, INDEX_ALL}, INDEX_NONE);
    EXPECT_EQ(withSpec({}), plain);
    // The hash values are fixed numbers, so a changed algorithm fails here even if it still agrees
    // with equality.
    EXPECT_EQ(hashRtInternalIdentifier(withSpec({})), 0xF6A40B597ACE8505U);
    EXPECT_EQ(hashRtInternalIdentifier(withSpec(SemanticIndexSpec("Ä"))), 0x6B9CF43C36BED8A7U);
    EXPECT_EQ(hashRtInternalIdentifier(withSpec(SemanticIndexSpec(plain))), 0x2B16A78B88E42353U);
}

TEST(RtInternalIdentifier, SplitsOffTheRow) {
    const RtInternalIdentifier identifier = identifierOf("F@3@1@2@7");
    // The prefix is the usb followed by all indices but the last: F@3@1@2@7 splits into 3, 1, 2
    // and the row 7.
    EXPECT_THAT(identifier.getUsbAndRowPrefix(), ElementsAre(3, 1, 2));
    EXPECT_EQ(identifier.getLastIndex(), 7);
    EXPECT_THROW(RtInternalIdentifier().getLastIndex(), std::out_of_range);
}

TEST(RtInternalIdentifier, TheDataModelMayBeDerivedFrom) {
    expectDerivable<RtInternalIdentifier>();
    expectDerivable<SemanticIndexSpec>();
    expectDerivable<IterationState>();
    expectDerivable<SemanticIndexTemplate>();
}

TEST(IdentifierFunctions, TheStatesKeySelectsTheKeyLayerUnlessASpecIsGiven) {
    // Only the first container layer becomes the key layer -4 and takes the key; the second one
    // stays -6. A spec passed in replaces the state's key.
    const IterationState state({3, 1, INDEX_ALL_IN_CONTAINER, INDEX_ALL_IN_CONTAINER}, "K");
    EXPECT_EQ(textOf(fromIterationState("F", state)), "F@3@1@-4@-6#\"K\"");
    EXPECT_EQ(textOf(fromIterationState("F", state, "S", SemanticIndexSpec("L"))), "F@3@1@-4@-6->S#\"L\"");
    // Without a container layer there is nothing for the key to select, so "K" is dropped.
    EXPECT_EQ(textOf(fromIterationState("F", IterationState({3, INDEX_ALL}, "K"))), "F@3@-4");
    EXPECT_THROW(fromIterationState("F", IterationState()), std::out_of_range);
}

TEST(IdentifierFunctions, WithIndexDropsTheSpecAndKeepsTheTarget) {
    // Position 0 is the first index after the usb, so the -4 changes and the leading 1 stays.
    EXPECT_EQ(textOf(withIndex(identifierOf("F@1@-4@1->S#\"K\""), 0, 6)), "F@1@6@1->S");
    EXPECT_THROW(withIndex(identifierOf("F@1@1"), 1, 6), std::out_of_range);
}

TEST(IdentifierFunctions, TheParentKeepsAtLeastOneIndex) {
    // Normally the last index goes along with the last path segment, and so do target and spec.
    // With a single index, as in F@7@4, that index is kept. A path of one segment has no parent.
    EXPECT_EQ(textOrNone(parentIdentifier(identifierOf("F@7@2@5->S#\"K\""), "/A/B/F")), "/A/B@7@2");
    EXPECT_EQ(textOrNone(parentIdentifier(identifierOf("F@7@4"), "/A/B/F")), "/A/B@7@4");
    EXPECT_EQ(textOrNone(parentIdentifier(identifierOf("F@7@4"), "/F")), "none");
}

TEST(IdentifierFunctions, FillsWhatIsUnspecified) {
    // A zero on either side is open and takes or keeps the other's value; two different non-zero
    // values contradict each other and give no result, as 1 and 3 do in the third row. The second
    // identifier may be longer than the first but not shorter. Name, target and spec come from the
    // first.
    const struct {
        const char* a;
        const char* b;
        const char* filled;
    } cases[] = {
        {"A@0@0@2->S#\"K\"", "B@5@3@2@9", "A@5@3@2->S#\"K\""},
        {"A@4@1@0", "B@0@0@0", "A@4@1@0"},
        {"A@0@1@2", "B@5@3@2", "none"},
        {"A@4@1", "B@5@1", "none"},
        {"A@0@0@0", "B@5@1", "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textOrNone(fillUnspecified(identifierOf(c.a), identifierOf(c.b))), c.filled) << c.a << " " << c.b;
    }
}

TEST(IdentifierFunctions, OnlyThePatternsZerosMatchAnything) {
    // The arguments are index, row and usb, so this asks for row 2 with index and usb open. A zero
    // in the other identifier is an ordinary value, which is why F@7@5@0 does not match, and the
    // number of indices must agree.
    const RtExternalIdentifier pattern("F", 0, 2, 0);
    EXPECT_TRUE(matches(pattern, identifierOf("F@7@5@2")));
    for (const char* other : {"G@7@5@2", "F@7@5@3", "F@7@5@0", "F@7@5", "F@7@5@2@1"}) {
        EXPECT_FALSE(matches(pattern, identifierOf(other))) << other;
    }
    EXPECT_FALSE(matches(RtExternalIdentifier("F", 5, 2, 1), identifierOf("F@7@5@2")));
}

TEST(IndexVectors, SubVectorPadsWithZerosUnlessItStartsAtTheEnd) {
    // The result has i_to - i_from elements: from 1 to 5 gives four, two of them padding. Starting
    // exactly at the size gives an empty vector instead of padding.
    EXPECT_THAT(subVector({7, 8, 9}, 1, 5), ElementsAre(8, 9, 0, 0));
    EXPECT_THAT(subVector({7, 8, 9}, 3, 5), ElementsAre());
    EXPECT_THAT(
        [] {
            subVector({7, 8, 9}, 2, 1);
        },
        testing::ThrowsMessage<std::invalid_argument>(
            "Value for params i_from (2), i_to (1) and the size of input vector i_source (3) are incompatible."));
    EXPECT_THROW(subVector({7}, -1, 1), std::invalid_argument);
}

TEST(IndexVectors, AnEmptySuffixIsNotEqual) {
    EXPECT_TRUE(suffixEquals({1, 2, 3}, {9, 2, 3}, 1));
    EXPECT_FALSE(suffixEquals({1, 2, 3}, {9, 2, 3}, 0));
    // Both vectors are the same, yet the suffix from position 3 is empty and counts as unequal.
    // Callers must not read false as proof of a difference.
    EXPECT_FALSE(suffixEquals({1, 2, 3}, {1, 2, 3}, 3));
    EXPECT_FALSE(suffixEquals({1, 2}, {1, 2, 3}, 1));
}

TEST(IndexVectors, ParsesOnlySignedDecimalInts) {
    // A plus sign and leading zeros are accepted, and 02 is decimal. The smallest int is still
    // read, while 2147483648 is one beyond the largest. An empty text is an error, not an empty
    // list.
    EXPECT_THAT(parseIndexList("1,+02,-2147483648"), ElementsAre(1, 2, -2147483648));
    for (const char* text : {"", "1,", " 1", "1 ", "+", "+-1", "1.0", "0x1", "2147483648"}) {
        EXPECT_THROW(parseIndexList(text), boost::bad_lexical_cast) << text;
    }
}

}  // namespace
}  // namespace sorvikrules_51_0
