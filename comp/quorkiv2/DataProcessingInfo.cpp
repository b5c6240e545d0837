/*
 * Looks up single properties in a list of key and value pairs and turns them into numbers or a
 * rule letter, with defaults for missing keys.
 */
#include "comp/quorkiv2/DataProcessingInfo.h"

#include "util/Conversions.h"

namespace quor::kiv2 {
namespace {

constexpr std::uint32_t DEFAULT_BLOCK_LIMIT = 1;
constexpr char DEFAULT_RECEIVER = 'F';

// The scan stops at the first exact match. The pointer leads into the list itself and is valid
// only while that list is unchanged.
const std::string* findInfo(const iface::ProcessingInfos& infos, std::string_view key) {
    for (const auto& info : infos) {
        if (info.first == key) {
            return &info.second;
        }
    }
    return nullptr;
}

}  // namespace

std::uint32_t DataProcessingInfo::getAllowMultipleData(const iface::ProcessingInfos& infos) {
    const std::string* value = findInfo(infos, "allowMultipleData");
    return value != nullptr ? util::toUInt(*value) : DEFAULT_BLOCK_LIMIT;
}

char DataProcessingInfo::getValidReceiver() const {
    const std::string* value = findInfo(getInfosConst(), "validReceiver");
    // An empty value counts as missing. Only the first character matters, so "Land" selects 'L'.
    return value != nullptr && !value->empty() ? value->front() : DEFAULT_RECEIVER;
}

std::uint32_t DataProcessingInfo::getUnsignedInfo(std::string_view key, bool& found) const {
    const std::string* value = findInfo(getInfosConst(), key);
    found = value != nullptr;
    try {
        return found ? util::toUInt(*value) : 0;
    } catch (const boost::bad_lexical_cast&) {
        // A malformed value is reported like a missing key, whereas `getAllowMultipleData` lets
        // the exception through.
        found = false;
        return 0;
    }
}

}  // namespace quor::kiv2
