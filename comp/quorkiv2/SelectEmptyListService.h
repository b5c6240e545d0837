#pragma once

#include "comp/quorkiv2/BasePluginService.h"
#include "quorapi/plugin/ISelectListService.h"
#include "quorapi/plugin/ResultCodes.h"

namespace quor::kiv2 {

/// The select-list service of a data type that has no select lists. Any thread may ask.
class SelectEmptyListService final : public BasePluginService<iface::ISelectListService> {
public:
    using BasePluginService::BasePluginService;

    int getSelectList(const std::string& /*feldName*/, std::vector<std::string>& /*werte*/) const override {
        return iface::RESULT_NO_SELECT_LIST;
    }
};

}  // namespace quor::kiv2
