#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

#include <tuple>
#include <utility>

#include "rules/evaluation/identifiers/IndexVectors.h"

namespace sorvikrules_51_0 {

RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int> indices, int usb)
    : usb_(usb), indices_(std::move(indices)), name_(std::move(name)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string name, std::vector<int> indices, int usb, std::string target,
                                           SemanticIndexSpec spec)
    : usb_(usb),
      indices_(std::move(indices)),
      name_(std::move(name)),
      semanticIndexSpec_(std::move(spec)),
      target_(std::move(target)) {}

RtInternalIdentifier::RtInternalIdentifier(std::string name, const std::vector<int>& usbAndIndices, std::string target,
                                           SemanticIndexSpec spec)
    : usb_(indexAt(usbAndIndices, 0)),
      indices_(usbAndIndices.begin() + 1, usbAndIndices.end()),
      name_(std::move(name)),
      semanticIndexSpec_(std::move(spec)),
      target_(std::move(target)) {}

std::vector<int> RtInternalIdentifier::getUsbAndIndices() const {
    std::vector<int> result;
    result.reserve(indices_.size() + 1);
    appendUsbAndIndices(result);
    return result;
}

void RtInternalIdentifier::appendUsbAndIndices(std::vector<int>& out) const {
    out.push_back(usb_);
    out.insert(out.end(), indices_.begin(), indices_.end());
}

std::vector<int> RtInternalIdentifier::getUsbAndRowPrefix() const {
    std::vector<int> result = getUsbAndIndices();
    if (!indices_.empty()) {
        result.pop_back();
    }
    return result;
}

int RtInternalIdentifier::getLastIndex() const {
    return indexAt(indices_, indexCount(indices_) - 1);
}

bool RtInternalIdentifier::operator==(const RtInternalIdentifier& other) const {
    return usb_ == other.usb_ && indices_ == other.indices_ && name_ == other.name_ &&
           semanticIndexSpec_ == other.semanticIndexSpec_;
}

std::weak_ordering RtInternalIdentifier::operator<=>(const RtInternalIdentifier& other) const {
    const auto lengths =
        std::pair(name_.size(), indices_.size()) <=> std::pair(other.name_.size(), other.indices_.size());
    if (std::is_neq(lengths)) {
        return lengths;
    }
    return std::tie(usb_, indices_, name_, semanticIndexSpec_) <=>
           std::tie(other.usb_, other.indices_, other.name_, other.semanticIndexSpec_);
}

}  // namespace sorvikrules_51_0
