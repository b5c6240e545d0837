#include "comp/quorkiv2/HostLog.h"

#include "quorapi/plugin/Factories.h"

namespace quor::kiv2 {

iface::IHostLogger* getLogger() {
    static const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_ID_LOGGER);
    return iface::callFactory<iface::IHostLogger>(factory);
}

iface::ILogLevelQuery* getLogLevelQuery() {
    static const iface::FactoryFunc factory = iface::getFactoryFuncById(iface::FACTORY_ID_LOGLEVEL);
    return iface::callFactory<iface::ILogLevelQuery>(factory);
}

bool isLogLevelEnabled(int level) {
    const iface::ILogLevelQuery* query = getLogLevelQuery();
    return query == nullptr || query->isLevelEnabled(level);
}

void writeLogLine(iface::IHostLogger* logger, int level, const std::string& line) noexcept {
    if (logger == nullptr) {
        return;
    }
    try {
        logger->log(level, line);
    } catch (...) {
        // A log that cannot be written must not fail the request, and there is nowhere else to report it.
    }
}

}  // namespace quor::kiv2
