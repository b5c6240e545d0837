#pragma once

#include <string>
#include <vector>

namespace sorvikrules_51_0 {

/// The identity of one field occurrence. Reading one is safe from any thread.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    virtual const std::string& getName() const = 0;
    /// One index per repetition layer, counted from 1.
    virtual const std::vector<int>& getIndices() const = 0;
    /// The USB number; -2 when the occurrence has none.
    virtual int getUsb() const = 0;
    /// A copy that the caller owns.
    [[nodiscard]] virtual IIdentifier* clone() const = 0;
};

}  // namespace sorvikrules_51_0
