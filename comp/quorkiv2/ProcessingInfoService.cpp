/*
 * Keeps a data type's properties as pairs of text, built as a table, copied into a service and
 * looked up there by key. The service's map keeps the first value set for a key, so a later pair
 * with the same key changes nothing.
 */
#include "comp/quorkiv2/ProcessingInfoService.h"

#include <algorithm>
#include <iterator>

namespace quor::kiv2 {

// Leaves `value` untouched when the key is unknown.
bool ProcessingInfoService::getInfo(const std::string& key, std::string& value) const {
    const auto entry = infos_.find(key);
    if (entry == infos_.end()) {
        return false;
    }
    value = entry->second;
    return true;
}

iface::ProcessingInfos makeProcessingInfos(const iface::ProcessingInfos& given) {
    constexpr const char* IS_BETA_VERSION = "isBetaVersion";
    iface::ProcessingInfos infos{{IS_BETA_VERSION, "false"}};
    // Given "isBetaVersion" = "true" and "a" = "b", the table holds "isBetaVersion" = "false" and
    // "a" = "b".
    std::copy_if(given.begin(), given.end(), std::back_inserter(infos),
                 [](const auto& info) { return info.first != IS_BETA_VERSION; });
    return infos;
}

iface::IProcessingInfoService* addProcessingInfos(iface::IProcessingInfoService* service,
                                                  const iface::ProcessingInfos& infos) {
    if (service != nullptr) {
        for (const auto& [key, value] : infos) {
            service->setInfo(key, value);
        }
    }
    return service;
}

}  // namespace quor::kiv2
