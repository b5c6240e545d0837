#include "comp/quorkiv2/KivNutzdatenListe.h"

#include <stdexcept>
#include <string_view>

#include "comp/quorkiv2/HostLog.h"

namespace quor::kiv2 {
namespace {

constexpr std::string_view LOG_PREFIX = "KivNutzdatenListe  ";

}  // namespace

void KivNutzdatenListe::logContent() const {
    logSummary(LOG_PREFIX, "Nutzdatenliste mit ", size(), " Nutzdatensaetzen");
    if (!isLogLevelEnabled(iface::LOGLEVEL_DETAIL)) {
        return;
    }
    for (std::size_t i = 0; i < size(); ++i) {
        logDetail(LOG_PREFIX, "- ", i + 1, ". Nutzdatensatz:");
        bloecke_[i]->logContent();
    }
}

KivDaten* KivNutzdatenListe::blockAt(std::size_t index) const {
    if (index >= size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return bloecke_[index].get();
}

}  // namespace quor::kiv2
