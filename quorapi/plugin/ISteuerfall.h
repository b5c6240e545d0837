#pragma once

#include <string>

#include "quorapi/Export.h"

namespace quor::plugin2::iface {

/// The transmission data of a request's tax case. It stays the host's; one thread at a time.
class QUORAPI_EXPORT ISteuerfall {
public:
    virtual ~ISteuerfall() = default;

    virtual std::string getUnterfallart() const = 0;
    /// YYYYMMDDhhmmss, or empty when nothing was sent.
    virtual std::string getUebermittlungszeitpunkt() const = 0;
    virtual std::string getHersteller() const = 0;
    virtual std::string getTestmerker() const = 0;
    virtual std::string getHashcode() const = 0;
    virtual std::string getVersandart() const = 0;
    virtual bool isSigniert() const = 0;
};

}  // namespace quor::plugin2::iface
