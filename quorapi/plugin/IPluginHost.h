#pragma once

#include <map>
#include <string>
#include <vector>

#include "quorapi/Export.h"
#include "quorapi/plugin/IServiceContext.h"

namespace quor::plugin2::iface {

inline constexpr int SERVICE_KIND_SELECTLIST = 1;
inline constexpr int SERVICE_KIND_DATAPROCESSING = 2;
inline constexpr int SERVICE_KIND_PROCESSINGINFO = 4;
inline constexpr int SERVICE_KIND_SCHEMARESOLVER = 7;

using ServiceProperties = std::map<std::string, std::string>;

/// Where a plug-in announces itself. It stays the host's and is valid only while the plug-in initialises, on that
/// thread.
class QUORAPI_EXPORT IPluginHost {
public:
    virtual ~IPluginHost() = default;

    virtual void setPluginVersion(const std::string& productVersion, const std::string& fileVersion,
                                  const std::string& utilVersion) = 0;
    /// `exportName` names the plug-in's `ServiceFunc` for the interface of this kind.
    virtual void registerService(int kind, const std::string& exportName, const std::string& datenart,
                                 const ServiceProperties& properties) = 0;
};

/// The one export that a host knows by name, an `InitializeFunc`.
inline constexpr const char* INITIALIZE_EXPORT = "quor_plugin2_initialize";
using InitializeFunc = bool (*)(IPluginHost* host);

/// Creates a service, which takes over the context. The host deletes the service before it unloads the plug-in.
template <class Service>
using ServiceFunc = Service* (*)(IServiceContext* context);

}  // namespace quor::plugin2::iface
