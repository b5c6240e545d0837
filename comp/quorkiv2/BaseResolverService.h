#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "comp/quorkiv2/BasePluginService.h"
#include "quorapi/plugin/ISchemaResolverService.h"

namespace quor::kiv2 {

/// Hands out schemas that are compiled into the library. It is filled once; after that any thread may ask.
/// Of the names, bytes and callbacks it is given it keeps only pointers, so they must be constants.
class BaseResolverService : public BasePluginService<iface::ISchemaResolverService> {
public:
    struct Schema {
        std::string_view fileName;
        std::string_view compressed;  ///< A zlib stream.
        std::size_t inflatedLength;
    };

    /// A schema that a function produces on demand.
    struct SchemaCallback {
        std::string_view fileName;
        const char* (*produce)(std::size_t& inflatedLength, std::size_t& compressedLength);
    };

    /// Each text may be null.
    BaseResolverService(iface::IServiceContext* context, const char* rootSchemaName, const char* secondarySchemaName,
                        const char* version);
    /// The callbacks go before added schemas of the same name.
    BaseResolverService(iface::IServiceContext* context, std::span<const SchemaCallback> callbacks);

    /// A name keeps its first schema.
    void addSchemas(std::span<const Schema> schemas);

    bool getRootSchemaName(std::string& name) const override;
    bool getSecondarySchemaName(std::string& name) const override;
    bool resolveSchema(const std::string& fileName, const char*& data, std::size_t& inflatedLength,
                       std::size_t& compressedLength) const override;
    std::string getVersion() const override { return version_ != nullptr ? version_ : "NN"; }
    std::string getExtraText() const override { return {}; }

private:
    std::span<const SchemaCallback> callbacks_;
    std::map<std::string_view, Schema> schemas_;
    const char* rootSchemaName_ = nullptr;
    const char* secondarySchemaName_ = nullptr;
    const char* version_ = nullptr;
};

}  // namespace quor::kiv2
