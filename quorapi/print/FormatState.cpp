#include "quorapi/print/FormatState.h"

#include <utility>

namespace quor::print2 {

bool FormatState::getScopeVariables(BaseIntrusivePtr<FormatStateVariables>& variables, int scope) const {
    const auto found = scopes_.find(scope);
    if (found == scopes_.end()) {
        return false;
    }
    variables = found->second;
    return true;
}

FormatStateVariables& FormatState::openScope(int scope) {
    return *scopes_.try_emplace(scope, makeObject<FormatStateVariables>()).first->second;
}

bool FormatState::findService(std::string_view name, BaseIntrusivePtr<util::AbstractService>& service) const {
    const auto found = services_.find(name);
    if (found == services_.end()) {
        return false;
    }
    service = found->second;
    return true;
}

void FormatState::setService(std::string_view name, BaseIntrusivePtr<util::AbstractService> service) {
    services_.insert_or_assign(std::string(name), std::move(service));
}

}  // namespace quor::print2
