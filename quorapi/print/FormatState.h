#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "quorapi/Export.h"
#include "quorapi/print/BaseObject.h"
#include "quorapi/print/FormatStateVariables.h"

namespace quor::util {

/// Something the engine offers by name to the classes that it calls back.
class QUORAPI_EXPORT AbstractService : public print2::BaseObject {};

}  // namespace quor::util

namespace quor::print2 {

enum variable_scope_t : int { SCOPE_GLOBAL = 1 };

/// What fixations and conditions see of one running print: variables by scope and services by name. The engine owns
/// it, and it belongs to the thread that prints. A look-up that answers false leaves its out parameter untouched.
class QUORAPI_EXPORT FormatState {
public:
    bool getScopeVariables(BaseIntrusivePtr<FormatStateVariables>& variables, int scope) const;
    /// Opens the scope when it does not exist yet.
    FormatStateVariables& openScope(int scope);

    bool findService(std::string_view name, BaseIntrusivePtr<util::AbstractService>& service) const;
    void setService(std::string_view name, BaseIntrusivePtr<util::AbstractService> service);

private:
    std::map<int, BaseIntrusivePtr<FormatStateVariables>> scopes_;
    std::map<std::string, BaseIntrusivePtr<util::AbstractService>, std::less<>> services_;
};

}  // namespace quor::print2
