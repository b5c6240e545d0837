#include "rules/meta/api/TrieNode.h"

#include <utility>

namespace sorvikrules_51_0 {

TrieNode::TrieNode(std::map<int, TrieNode> kinder, bool terminal) : kinder_(std::move(kinder)), terminal_(terminal) {}

TrieNode& TrieNode::operator=(TrieNode other) noexcept {
    kinder_.swap(other.kinder_);
    terminal_ = other.terminal_;
    return *this;
}

void TrieNode::insert(const std::vector<int>& folge) {
    if (folge.empty()) {
        return;
    }
    TrieNode* knoten = this;
    for (const int wert : folge) {
        knoten = &knoten->kinder_[wert];
    }
    knoten->terminal_ = true;
}

const TrieNode* TrieNode::getKind(int wert) const {
    const auto kind = kinder_.find(wert);
    return kind == kinder_.end() ? nullptr : &kind->second;
}

}  // namespace sorvikrules_51_0
