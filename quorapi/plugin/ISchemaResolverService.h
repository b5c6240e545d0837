#pragma once

#include <cstddef>
#include <string>

#include "quorapi/Export.h"
#include "quorapi/plugin/IServiceContext.h"

namespace quor::plugin2::iface {

/// Supplies the XML schemas that the host validates a data type's requests against. Any thread may ask.
class QUORAPI_EXPORT ISchemaResolverService {
public:
    virtual ~ISchemaResolverService() = default;

    /// Both answer false when there is no such schema, with `name` untouched.
    virtual bool getRootSchemaName(std::string& name) const = 0;
    virtual bool getSecondarySchemaName(std::string& name) const = 0;
    /// Hands out a schema by its exact file name as a zlib stream, which is valid while the plug-in is loaded.
    /// An unknown name answers false, sets `inflatedLength` to 0 and leaves the rest untouched.
    virtual bool resolveSchema(const std::string& fileName, const char*& data, std::size_t& inflatedLength,
                               std::size_t& compressedLength) const = 0;
    virtual std::string getVersion() const = 0;
    virtual std::string getExtraText() const = 0;

    /// The context that the host created the service with; it stays the service's. Any thread may ask.
    virtual IServiceContext* getContext() = 0;
    virtual IServiceContext* getContextConst() const = 0;
};

}  // namespace quor::plugin2::iface
