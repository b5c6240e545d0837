#pragma once

#include <memory>
#include <string>

#include "quorapi/Export.h"
#include "quorapi/plugin/INutzdaten.h"
#include "quorapi/plugin/IRequestContext.h"

namespace quor::plugin2::iface {

/// One document on its way through a data-processing service. It stays the host's; one thread at a time.
class QUORAPI_EXPORT IProcessingRequest {
public:
    virtual ~IProcessingRequest() = default;

    /// The document, expected in UTF-8.
    virtual const std::string& getXmlData() const = 0;
    virtual IRequestContext* getRequestContext() = 0;
    /// What was set last, or null. The request keeps it.
    virtual INutzdaten* getNutzdaten() = 0;
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;
};

}  // namespace quor::plugin2::iface
