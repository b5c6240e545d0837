#pragma once

#include "quorapi/Export.h"
#include "quorapi/plugin/IServiceContext.h"

namespace quor::plugin2::iface {

/// What all services share. The host owns a service and deletes it before it unloads the plug-in; the service owns its
/// context. Any thread may ask for the context; each kind of service has its own rule for the rest.
class QUORAPI_EXPORT IPluginService {
public:
    virtual ~IPluginService() = default;

    virtual IServiceContext* getContext() = 0;
    virtual IServiceContext* getContextConst() const = 0;
};

}  // namespace quor::plugin2::iface
