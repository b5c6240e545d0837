/*
 * Builds a small trie of number sequences and checks end marks, missing children, the empty
 * sequence and independent copies.
 */
#include <gtest/gtest.h>

#include "rules/meta/api/TrieNode.h"

namespace sorvikrules_51_0 {
namespace {

TEST(TrieNode, MarksWhereSequencesEndAndCopiesDeeply) {
    TrieNode wurzel;
    wurzel.insert({1, 2, 3});
    // Copied before 1, 2 is inserted, so its node for 2 must stay unmarked later on; shared
    // children would show the mark.
    const TrieNode kopie = wurzel;
    wurzel.insert({1, 2});
    wurzel.insert({});

    EXPECT_FALSE(wurzel.isTerminal());
    EXPECT_EQ(wurzel.getKind(2), nullptr);
    EXPECT_FALSE(wurzel.getKind(1)->isTerminal());
    EXPECT_TRUE(wurzel.getKind(1)->getKind(2)->isTerminal());
    EXPECT_FALSE(kopie.getKind(1)->getKind(2)->isTerminal());

    // The source belongs to the tree being overwritten, so the assignment must copy it before it
    // frees the old children.
    wurzel = *wurzel.getKind(1)->getKind(2);
    EXPECT_TRUE(wurzel.isTerminal());
    EXPECT_TRUE(wurzel.getKind(3)->isTerminal());
}

}  // namespace
}  // namespace sorvikrules_51_0
