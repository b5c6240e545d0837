#pragma once

#include <string_view>

#include "rules/fieldtypes/api/VerifierBase.h"

namespace sorvikrules_51_0 {

/// The type "deutscheUStIdNr": the nine digits of a German VAT identification number, without "DE".
class DeutscheUStIdNrVerifier final : public VerifierBase<DeutscheUStIdNrVerifier> {
public:
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace sorvikrules_51_0
