#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/SharedLibrary.h"
#include "quorapi/plugin/IPluginHost.h"

namespace quor::host {

/// A plug-in that is loaded and initialised while the object lives. Any thread may create services.
///
/// All that came from the plug-in must be gone first: its services, what they left in a request, and its exceptions.
/// Failures throw `std::runtime_error`.
class LoadedPlugin final : private plugin2::iface::IPluginHost {
public:
    explicit LoadedPlugin(std::string_view path);

    /// The file of the plug-in that comes with the program: beside it, or else in "../lib".
    static std::string defaultPath();

    /// The product version that the plug-in reported.
    const std::string& getVersion() const { return version_; }

    /// The service that the plug-in registered first for a kind. `Service` must be the interface of that kind.
    template <class Service>
    std::unique_ptr<Service> createService(int kind) const {
        using Function = std::remove_pointer_t<plugin2::iface::ServiceFunc<Service>>;
        Function* create = library_.function<Function>(exportNameOf(kind));
        std::unique_ptr<Service> service(create(new plugin2::iface::IServiceContext));
        if (service == nullptr) {
            throw std::runtime_error("the plug-in creates no service of kind " + std::to_string(kind));
        }
        return service;
    }

private:
    void setPluginVersion(const std::string& productVersion, const std::string& fileVersion,
                          const std::string& utilVersion) override;
    void registerService(int kind, const std::string& exportName, const std::string& datenart,
                         const plugin2::iface::ServiceProperties& properties) override;
    const char* exportNameOf(int kind) const;

    platform::SharedLibrary library_;
    std::string version_;
    std::map<int, std::string> exportNames_;
};

}  // namespace quor::host
