#pragma once

#include <string>

#include "quorapi/Export.h"

namespace quor::plugin2::iface {

/// What a plug-in leaves in a request between two operations. The request owns it and must let go of it before the
/// plug-in is unloaded. One thread at a time.
class QUORAPI_EXPORT INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Describes the content in the host's log.
    virtual void logContent() const = 0;
};

/// One Nutzdatenblock, owned by the Nutzdaten that hold it. One thread at a time.
class QUORAPI_EXPORT INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    /// What the block contributes to the name of its PDF file; may be empty.
    virtual const std::string& getFileNamePart() const = 0;
};

}  // namespace quor::plugin2::iface
