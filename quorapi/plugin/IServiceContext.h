#pragma once

#include "quorapi/Export.h"

namespace quor::plugin2::iface {

/// What the host attaches to one service. The service owns it and only ever hands it back to the host's factories.
/// That happens on every thread that drives the service.
class QUORAPI_EXPORT IServiceContext {
public:
    virtual ~IServiceContext() = default;
};

}  // namespace quor::plugin2::iface
