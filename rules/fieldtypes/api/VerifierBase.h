#pragma once

#include <string>
#include <string_view>

#include "rules/fieldtypes/api/IFeldtypVordefiniert.h"
#include "rules/meta/errors/IFeldtypVordefiniertFehlerIds.h"

namespace sorvikrules_51_0 {

/// What all verifiers share: one instance in the process, and conversions that leave the value as it is.
/// `Verifier` is the derived class. Threads: see `IFeldtypVordefiniert`.
template <typename Verifier>
class VerifierBase : public IFeldtypVordefiniert {
public:
    /// Created on first use, destroyed at unload.
    static const Verifier& getInstance() {
        static const Verifier instance;
        return instance;
    }

    ConvertResult convertFromOberflaeche(std::string_view wert, const IDefdatenSteuernummer*) const override {
        return {std::string(wert), {}};
    }

    ConvertResult convertToOberflaeche(std::string_view wert, const IDefdatenSteuernummer*) const override {
        return {std::string(wert), {}};
    }

protected:
    using Fehler = IFeldtypVordefiniertFehlerIds;
};

}  // namespace sorvikrules_51_0
