#pragma once

#include <memory>

#include "comp/quorkiv2/Namespaces.h"
#include "quorapi/plugin/IServiceContext.h"

namespace quor::kiv2 {

/// The base of every service: it owns the context that the host created the service with. Threads: see `Service`.
template <class Service>
class BasePluginService : public Service {
public:
    /// Takes over the context, which may be null.
    explicit BasePluginService(iface::IServiceContext* context) : context_(context) {}

    iface::IServiceContext* getContext() override { return context_.get(); }
    iface::IServiceContext* getContextConst() const override { return context_.get(); }

private:
    std::unique_ptr<iface::IServiceContext> context_;
};

}  // namespace quor::kiv2
