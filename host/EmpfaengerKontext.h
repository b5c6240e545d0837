#pragma once

#include <string>

#include "quorapi/plugin/IEmpfaengerKontext.h"

namespace quor::host {

/// Knows the sixteen Laender and the prefixes of their tax offices, but has no list of the offices themselves: any four
/// digits with the prefix of a Land pass. Any thread may ask.
class EmpfaengerKontext final : public plugin2::iface::IEmpfaengerKontext {
public:
    bool isValidBundesfinanzamtnummer(int nummer) const override;
    void getLandFromBundesfinanzamtnummer(std::string& land, int prefix) const override;
    bool isValidLandeskuerzel(const std::string& kuerzel) const override;
};

}  // namespace quor::host
