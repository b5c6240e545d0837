#include "rules/evaluation/identifiers/RtExternalIdentifier.h"

#include <tuple>
#include <utility>

namespace sorvikrules_51_0 {

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : RtExternalIdentifier(other.getName(), other.getIndices(), other.getUsb()) {}

RtExternalIdentifier::RtExternalIdentifier(std::string name, int index1, int index2, int usb)
    : RtExternalIdentifier(std::move(name), {index1, index2}, usb) {}

RtExternalIdentifier::RtExternalIdentifier(std::string name, std::vector<int> indices, int usb)
    : usb_(usb), indices_(std::move(indices)), name_(std::move(name)) {}

IIdentifier* RtExternalIdentifier::clone() const {
    return new RtExternalIdentifier(*this);
}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const {
    return usb_ == other.usb_ && indices_ == other.indices_ && name_ == other.name_;
}

bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const {
    return std::tie(name_, usb_, indices_) < std::tie(other.name_, other.usb_, other.indices_);
}

}  // namespace sorvikrules_51_0
