#include "comp/quorkiv2/KivDaten.h"

#include <algorithm>
#include <tuple>

#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/IdentifierText.h"

namespace quor::kiv2 {
namespace {

constexpr std::string_view LOG_PREFIX = "KivDaten  ";

std::string joinIndices(const std::vector<int>& indices) {
    std::string text;
    for (const int index : indices) {
        text += text.empty() ? "" : ", ";
        text += std::to_string(index);
    }
    return text;
}

}  // namespace

std::string KivDaten::getWert(const rules::IIdentifier* identifier) const {
    return findWert(wertMap_, identifier);
}

std::string KivDaten::getPfad(const rules::IIdentifier* identifier) const {
    return identifier != nullptr ? name_ + makePfadText(*identifier) : std::string();
}

rules::IDatenIterator* KivDaten::getIterator() const {
    return new KivDatenIterator(wertMap_.begin(), wertMap_.end());
}

void KivDaten::setWert(const rules::IIdentifier* identifier, std::string wert) {
    wertMap_.insert_or_assign(KivIdentifier(*identifier), std::move(wert));
}

iface::IPrintDatenIterator* KivDaten::getPrintIterator() const {
    return new KivDatenIterator(wertMap_.begin(), wertMap_.end());
}

void KivDaten::logContent() const {
    if (!isLogLevelEnabled(iface::LOGLEVEL_DETAIL)) {
        return;
    }
    logDetail(LOG_PREFIX, "Nutzdaten mit ", wertMap_.size(), " Feldern.");
    for (const auto& [identifier, wert] : wertMap_) {
        logDetail(LOG_PREFIX, identifier.getName(), " (", joinIndices(identifier.getIndices()),
                  "), Usb: ", identifier.getUsb(), ", Index Lieferung: ", identifier.getKennung());
    }
}

bool KivDaten::insertWert(const rules::IIdentifier* identifier, const std::string& wert) {
    return wertMap_.try_emplace(KivIdentifier(*identifier), wert).second;
}

bool KivDaten::hasWert(const rules::IIdentifier* identifier) const {
    return wertMap_.contains(KivIdentifier(*identifier));
}

bool KivDaten::containsFirstSegment(std::string_view segment) const {
    return std::any_of(wertMap_.begin(), wertMap_.end(),
                       [segment](const auto& entry) { return firstPathSegment(entry.first) == segment; });
}

bool KivDaten::operator==(const KivDaten& other) const {
    const auto compared = [](const KivDaten& block) {
        return std::tie(block.wertMap_, block.name_, block.fileNamePart_, block.text2_, block.text3_, block.text4_,
                        block.empfaengerId_, block.empfaenger_, block.text7_, block.text8_, block.text9_);
    };
    return compared(*this) == compared(other);
}

}  // namespace quor::kiv2
