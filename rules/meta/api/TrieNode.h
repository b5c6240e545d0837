#pragma once

#include <map>
#include <vector>

namespace sorvikrules_51_0 {

/// A node of a trie over sequences of numbers, with everything below it. A value type: copies are deep.
class TrieNode {
public:
    TrieNode() = default;
    TrieNode(std::map<int, TrieNode> kinder, bool terminal);
    TrieNode(const TrieNode& other) = default;
    TrieNode(TrieNode&& other) noexcept = default;
    /// `other` may lie below this node.
    TrieNode& operator=(TrieNode other) noexcept;
    virtual ~TrieNode() = default;

    /// Adds the nodes that are missing and marks the last one terminal. The empty sequence changes nothing.
    void insert(const std::vector<int>& folge);
    /// Null when there is no such child.
    const TrieNode* getKind(int wert) const;
    /// Whether an inserted sequence ends here.
    bool isTerminal() const { return terminal_; }

private:
    std::map<int, TrieNode> kinder_;
    bool terminal_ = false;
};

}  // namespace sorvikrules_51_0
