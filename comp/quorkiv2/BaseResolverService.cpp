/*
 * Answers schema requests from two sources, first the callbacks and then a map filled by
 * `addSchemas`. The two constructors serve different set-ups: one gives schema names and a
 * version, the other callbacks, and whatever is not given stays null or empty.
 */
#include "comp/quorkiv2/BaseResolverService.h"

namespace quor::kiv2 {
namespace {

// On null the caller's string keeps its old content, so only the return value tells whether a name
// exists.
bool copyName(const char* source, std::string& name) {
    if (source == nullptr) {
        return false;
    }
    name = source;
    return true;
}

}  // namespace

BaseResolverService::BaseResolverService(iface::IServiceContext* context, const char* rootSchemaName,
                                         const char* secondarySchemaName, const char* version)
    : BasePluginService(context),
      rootSchemaName_(rootSchemaName),
      secondarySchemaName_(secondarySchemaName),
      version_(version) {}

BaseResolverService::BaseResolverService(iface::IServiceContext* context, std::span<const SchemaCallback> callbacks)
    : BasePluginService(context), callbacks_(callbacks) {}

void BaseResolverService::addSchemas(std::span<const Schema> schemas) {
    for (const Schema& schema : schemas) {
        // `emplace` ignores a file name that is already in the map. The key is a view, so the text
        // behind it must outlive the service.
        schemas_.emplace(schema.fileName, schema);
    }
}

bool BaseResolverService::getRootSchemaName(std::string& name) const {
    return copyName(rootSchemaName_, name);
}

bool BaseResolverService::getSecondarySchemaName(std::string& name) const {
    return copyName(secondarySchemaName_, name);
}

bool BaseResolverService::resolveSchema(const std::string& fileName, const char*& data, std::size_t& inflatedLength,
                                        std::size_t& compressedLength) const {
    // An unknown name thus leaves an inflated length of 0, while `data` and `compressedLength`
    // keep what the caller had in them.
    inflatedLength = 0;
    for (const SchemaCallback& callback : callbacks_) {
        if (callback.fileName == fileName) {
            data = callback.produce(inflatedLength, compressedLength);
            // A matching callback settles the request: true is returned even if it produced null,
            // and the map is not consulted.
            return true;
        }
    }
    const auto entry = schemas_.find(fileName);
    if (entry == schemas_.end()) {
        return false;
    }
    data = entry->second.compressed.data();
    compressedLength = entry->second.compressed.size();
    inflatedLength = entry->second.inflatedLength;
    return true;
}

}  // namespace quor::kiv2
