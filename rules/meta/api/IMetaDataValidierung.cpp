/*
 * Adds two queries on top of the interface: a bounds-checked index look-up and a USB look-up that
 * accepts paths.
 */
#include "rules/meta/api/IMetaDataValidierung.h"

#include <stdexcept>
#include <utility>

namespace sorvikrules_51_0 {

long getMaxIndexFeld(std::string_view uniqueName, int layer, const IMetaDataValidierung& metaDaten) {
    const std::vector<long>& maxIndices = metaDaten.getMaxIndicesFeld(uniqueName);
    // cmp_greater_equal compares the signed layer with the unsigned size by value, without a
    // conversion.
    if (layer < 0 || std::cmp_greater_equal(layer, maxIndices.size())) {
        throw std::out_of_range("invalid vector subscript");
    }
    return maxIndices[static_cast<std::size_t>(layer)];
}

int getMaxUSBFuerName(std::string_view name, const IMetaDataValidierung& metaDaten) {
    // A path is first translated to a unique name. An unknown path therefore throws
    // std::invalid_argument from getUniqueName, whereas an unknown unique name gives KEIN_MAX_USB.
    return metaDaten.getMaxUSB(name.starts_with('/') ? std::string_view(metaDaten.getUniqueName(name)) : name);
}

}  // namespace sorvikrules_51_0
