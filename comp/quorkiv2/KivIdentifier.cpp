#include "comp/quorkiv2/KivIdentifier.h"

#include <stdexcept>
#include <tuple>

#include "rules/meta/text/PfadText.h"

namespace quor::kiv2 {
namespace {

std::tuple<const std::string&, int, const std::vector<int>&> sortKey(const rules::IIdentifier& identifier) {
    return {identifier.getName(), identifier.getUsb(), identifier.getIndices()};
}

}  // namespace

KivIdentifier::KivIdentifier(std::string name, std::vector<int> indices, int usb)
    : name_(std::move(name)), indices_(std::move(indices)), usb_(usb) {
    if (indices_.empty()) {
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    }
}

KivIdentifier::KivIdentifier(const rules::IIdentifier& other)
    : KivIdentifier(other.getName(), other.getIndices(), other.getUsb()) {}

KivIdentifier::KivIdentifier(const rules::IIdentifier* other)
    : KivIdentifier(other != nullptr ? KivIdentifier(*other) : KivIdentifier()) {}

KivIdentifier& KivIdentifier::operator=(const rules::IIdentifier& other) {
    return *this = KivIdentifier(other);
}

std::vector<int> KivIdentifier::firstIndices(const std::string& pfadName) {
    return std::vector<int>(static_cast<std::size_t>(rules::countSlashes(pfadName)), 1);
}

const std::string& KivIdentifier::getKennung() const {
    static const std::string kennung = "DEFAULT";
    return kennung;
}

bool KivIdentifier::operator==(const rules::IIdentifier& other) const {
    return sortKey(*this) == sortKey(other);
}

bool KivIdentifier::operator==(const KivIdentifier& other) const {
    return sortKey(*this) == sortKey(other);
}

bool KivIdentifier::operator<(const rules::IIdentifier& other) const {
    return sortKey(*this) < sortKey(other);
}

}  // namespace quor::kiv2
