#pragma once

#include <string>

#include "quorapi/Export.h"

namespace quor::plugin2::iface {

/// The host's directory of tax offices: the host object that travels with a print, from the service through the print
/// data to the fixation classes. It stays the host's and is asked on the printing thread.
class QUORAPI_EXPORT IFinanzamtAuskunft {
public:
    virtual ~IFinanzamtAuskunft() = default;

    /// Answers 0 when it knows the tax office and has written the two lines of its name.
    /// The address is written only when `mitAnschrift` asks for it.
    virtual int getFinanzamtDaten(const std::string& nummer, std::string& nameZeile1, std::string& nameZeile2,
                                  std::string& strasse, std::string& plz, std::string& ort,
                                  bool mitAnschrift) const = 0;
};

}  // namespace quor::plugin2::iface
