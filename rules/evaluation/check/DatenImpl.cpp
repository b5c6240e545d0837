/*
 * Keeps field values in a map sorted by identifier, builds the path texts for messages and walks
 * the map. Storing and looking up both turn the caller's identifier into an `RtExternalIdentifier`
 * key, so the caller's object is not needed afterwards. The iterator points into the map itself,
 * and so do the identifiers it hands out, while values are returned as copies.
 */
#include "rules/evaluation/check/DatenImpl.h"

#include <utility>
#include <vector>

#include "rules/evaluation/identifiers/SpecialIndex.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

/// The index that a path shows for one of its segments; empty when it shows none.
std::string indexText(const std::vector<int>& indices, std::size_t segment, std::size_t segments) {
    if (indices.empty()) {
        return {};
    }
    // The first segment shows the first index and the last segment the last one. The indices 4 and
    // 7 on three segments give "4", nothing and "7"; a single index 5 shows on both the first and
    // the last.
    if (segment == 0 || indices.size() == segments) {
        return intToString(indices[segment]);
    }
    return segment + 1 == segments ? intToString(indices.back()) : std::string();
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier* identifier) const {
    const auto found = werte_.find(RtExternalIdentifier(*identifier));
    return found == werte_.end() ? std::string() : found->second;
}

std::string DatenImpl::getPfad(const IIdentifier* identifier) const {
    std::vector<std::string> segments;
    StringUtil::split(identifier->getName(), '/', segments);
    const int usb = identifier->getUsb();
    // Without a USB the brackets stay, but empty, as in "/[]/A[1]".
    std::string pfad = "/[" + (usb == INDEX_NONE ? std::string() : intToString(usb)) + "]";
    for (std::size_t i = 0; i < segments.size(); ++i) {
        pfad += '/' + segments[i] + '[' + indexText(identifier->getIndices(), i, segments.size()) + ']';
    }
    return pfad;
}

IDatenIterator* DatenImpl::getIterator() const {
    return new DatenIteratorImpl(werte_);
}

void DatenImpl::setWert(const IIdentifier* identifier, std::string wert) {
    werte_.try_emplace(RtExternalIdentifier(*identifier), std::move(wert));
}

void DatenIteratorImpl::next() {
    if (hasNext()) {
        ++current_;
    }
}

const IIdentifier* DatenIteratorImpl::getIdentifier() const {
    return hasNext() ? &current_->first : nullptr;
}

std::string DatenIteratorImpl::getWert() const {
    return hasNext() ? current_->second : std::string();
}

}  // namespace sorvikrules_51_0
