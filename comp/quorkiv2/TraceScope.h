#pragma once

#include <string>
#include <string_view>

#include "comp/quorkiv2/Namespaces.h"
#include "quorapi/plugin/IHostLogger.h"

namespace quor::kiv2 {

/// Frames a scope with an entry and an exit line in the host's log, also when an exception leaves it.
/// It lives on the stack of one thread.
class TraceScope {
public:
    TraceScope(int level, std::string_view name);
    ~TraceScope();

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    iface::IHostLogger* logger_;
    int level_;
    std::string exitLine_;  ///< Composed beforehand, so that the destructor cannot fail.
};

}  // namespace quor::kiv2
