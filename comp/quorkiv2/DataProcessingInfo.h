#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "comp/quorkiv2/Namespaces.h"
#include "quorapi/plugin/ProcessingInfos.h"

namespace quor::kiv2 {

/// A copy of a data type's properties, with the look-ups that its processing needs. A value type.
/// Where a key occurs twice, its first value counts. It lives as a member of its service and is never deleted through
/// a pointer, so it has no virtual destructor and `getInfos` takes the first slot.
class DataProcessingInfo {
public:
    /// The "allowMultipleData" that allows any number of Nutzdatenbloecke.
    static constexpr std::uint32_t UNLIMITED = std::numeric_limits<std::uint32_t>::max();

    explicit DataProcessingInfo(iface::ProcessingInfos infos) : infos_(std::move(infos)) {}

    virtual iface::ProcessingInfos& getInfos() { return infos_; }
    /// What all look-ups read.
    virtual const iface::ProcessingInfos& getInfosConst() const { return infos_; }

    /// The most Nutzdatenbloecke that a request may have; 1 without the key.
    /// Throws `boost::bad_lexical_cast` for a value that is no unsigned 32-bit number.
    std::uint32_t getAllowMultipleData() const { return getAllowMultipleData(getInfosConst()); }
    static std::uint32_t getAllowMultipleData(const iface::ProcessingInfos& infos);
    /// The letter that selects the receiver rule; 'F' when none is given.
    char getValidReceiver() const;
    /// 0, and not `found`, when the key is missing or its value is no unsigned 32-bit number.
    std::uint32_t getUnsignedInfo(std::string_view key, bool& found) const;

private:
    iface::ProcessingInfos infos_;
};

}  // namespace quor::kiv2
