#pragma once

#include <string>

#include "quorapi/Export.h"

namespace quor::plugin2::iface {

/// The host's knowledge of tax offices and Laender. It stays the host's and is asked on the thread that handed it in.
class QUORAPI_EXPORT IEmpfaengerKontext {
public:
    virtual ~IEmpfaengerKontext() = default;

    virtual bool isValidBundesfinanzamtnummer(int nummer) const = 0;
    /// Writes the Land code for the first two digits of a tax-office number; the empty text when there is none.
    virtual void getLandFromBundesfinanzamtnummer(std::string& land, int prefix) const = 0;
    virtual bool isValidLandeskuerzel(const std::string& kuerzel) const = 0;
};

}  // namespace quor::plugin2::iface
