#pragma once

#include <string>

#include "quorapi/Export.h"

namespace quor::plugin2::iface {

/// Writes a tax number the way its Land does. It stays its provider's and is asked on the printing thread.
class QUORAPI_EXPORT ISteuernummerKonverter {
public:
    virtual ~ISteuernummerKonverter() = default;

    /// Answers 0 when `landesformat` holds the converted number.
    virtual int konvertiere(const std::string& steuernummer, std::string& landesformat) const = 0;
};

}  // namespace quor::plugin2::iface
