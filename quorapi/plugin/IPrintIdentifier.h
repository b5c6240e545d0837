#pragma once

#include <string>
#include <vector>

#include "quorapi/Export.h"

namespace quor::plugin2::iface {

/// One field occurrence as the print engine sees it. It stays the plug-in's; any thread may read it.
class QUORAPI_EXPORT IPrintIdentifier {
public:
    virtual const std::string& getName() const = 0;
    /// One index per repetition level, counted from 1.
    virtual const std::vector<int>& getIndices() const = 0;
    /// The USB number; -2 when the occurrence has none.
    virtual int getUsb() const = 0;
    /// Names the delivery that the occurrence belongs to.
    virtual const std::string& getKennung() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

}  // namespace quor::plugin2::iface
