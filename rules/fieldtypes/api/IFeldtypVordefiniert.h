#pragma once

#include <string_view>

#include "rules/fieldtypes/api/ConvertResult.h"

namespace sorvikrules_51_0 {

class IDefdatenSteuernummer;

/// The verifier of one predefined field type. Any number of threads may use it at once.
/// A bad value never makes it throw; wrong use or wrong definition data may. `defdaten` may be null and stays the
/// caller's; only the verifiers in `tax/` read it.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    /// The first error of a value in internal form, as an id of `IFeldtypVordefiniertFehlerIds`; 0 when it is valid.
    virtual int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const = 0;
    /// From the display form to the internal form.
    virtual ConvertResult convertFromOberflaeche(std::string_view wert,
                                                 const IDefdatenSteuernummer* defdaten) const = 0;
    /// From the internal form to the display form.
    virtual ConvertResult convertToOberflaeche(std::string_view wert, const IDefdatenSteuernummer* defdaten) const = 0;
};

}  // namespace sorvikrules_51_0
