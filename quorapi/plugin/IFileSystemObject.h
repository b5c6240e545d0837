#pragma once

#include <string>

#include "quorapi/Export.h"

namespace quor::plugin2::iface {

/// A file as the host sees it. Whoever gets one from the factory owns it; one thread at a time.
class QUORAPI_EXPORT IFileSystemObject {
public:
    virtual ~IFileSystemObject() = default;

    virtual std::string getPath() const = 0;
    virtual void setPath(const std::string& path) = 0;
    /// True when the whole file has been read into `content`.
    virtual bool readFile(std::string& content) const = 0;
};

}  // namespace quor::plugin2::iface
