#include "comp/quorkiv2/KivTuliDaten.h"

#include <utility>

namespace quor::kiv2 {

std::string KivTuliDaten::getWert(const rules::IIdentifier* identifier) const {
    return findWert(wertMap_, identifier);
}

void KivTuliDaten::setWert(const rules::IIdentifier* identifier, std::string wert) {
    wertMap_.insert_or_assign(KivIdentifier(*identifier), std::move(wert));
}

rules::ITuliDatenIterator* KivTuliDaten::getIterator() const {
    return new KivTuliDatenIterator(wertMap_.begin(), wertMap_.end());
}

}  // namespace quor::kiv2
