#pragma once

#include <map>
#include <string>

#include "comp/quorkiv2/BasePluginService.h"
#include "quorapi/plugin/IProcessingInfoService.h"
#include "quorapi/plugin/ProcessingInfos.h"

namespace quor::kiv2 {

/// Serves a data type's properties to the host. Ownership and threads: see the interface.
class ProcessingInfoService final : public BasePluginService<iface::IProcessingInfoService> {
public:
    using BasePluginService::BasePluginService;

    bool getInfo(const std::string& key, std::string& value) const override;
    void setInfo(const std::string& key, const std::string& value) override { infos_.emplace(key, value); }

private:
    std::map<std::string, std::string> infos_;
};

/// A data type's table: "isBetaVersion", which no data type may decide, and then the given pairs.
iface::ProcessingInfos makeProcessingInfos(const iface::ProcessingInfos& given);

/// Sets all pairs in order and returns the service, which may be null.
iface::IProcessingInfoService* addProcessingInfos(iface::IProcessingInfoService* service,
                                                  const iface::ProcessingInfos& infos);

}  // namespace quor::kiv2
