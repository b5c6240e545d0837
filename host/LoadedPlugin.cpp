/*
 * Loads a plug-in and passes it this object as its host, through which it can report its version
 * and register its services. The export names gathered that way are looked up later, when a
 * service of some kind is to be created.
 */
#include "host/LoadedPlugin.h"

#include <stdexcept>

#include "platform/Paths.h"
#include "util/FileSystem.h"

namespace quor::host {

using namespace plugin2::iface;

// The callbacks may arrive during `initialize`, when all members are already built. If the
// constructor throws, the library member is destroyed again.
LoadedPlugin::LoadedPlugin(std::string_view path) : library_(path) {
    auto* initialize = library_.function<std::remove_pointer_t<InitializeFunc>>(INITIALIZE_EXPORT);
    bool initialized = false;
    try {
        initialized = initialize(this);
    } catch (const std::exception& error) {
        // The plug-in's exception must not outlive the library.
        throw std::runtime_error(std::string(error.what()));
    }
    if (!initialized) {
        throw std::runtime_error(std::string(path) + " failed to initialise");
    }
}

std::string LoadedPlugin::defaultPath() {
    constexpr const char* FILE_NAME = "libcheckZahlstellenblatt.so";
    const util::FilePath directory = util::getProcessFilePath().parent();
    const util::FilePath beside = directory / FILE_NAME;
    // For a program in "/opt/app/bin" the fallback lies in "/opt/app/lib"; whether it exists is
    // not checked here.
    return platform::toSystemPath((util::exists(beside) ? beside : directory.parent() / "lib" / FILE_NAME).str());
}

void LoadedPlugin::setPluginVersion(const std::string& productVersion, const std::string& /*fileVersion*/,
                                    const std::string& /*utilVersion*/) {
    version_ = productVersion;
}

void LoadedPlugin::registerService(int kind, const std::string& exportName, const std::string& /*datenart*/,
                                   const ServiceProperties& /*properties*/) {
    // emplace() leaves an existing entry alone, so the first registration of a kind wins.
    exportNames_.emplace(kind, exportName);
}

const char* LoadedPlugin::exportNameOf(int kind) const {
    const auto entry = exportNames_.find(kind);
    if (entry == exportNames_.end()) {
        throw std::runtime_error("the plug-in registers no service of kind " + std::to_string(kind));
    }
    // The pointer stays valid while the object lives, as entries are neither changed nor erased.
    return entry->second.c_str();
}

}  // namespace quor::host
