#pragma once

#include <string>
#include <string_view>

#include "quorapi/Export.h"

namespace quor::plugin2::iface {

/// A text: an external print template, or the name of a file that holds one. Empty for the compiled-in template.
inline constexpr std::string_view SETTING_DRUCKVORLAGE = "druck.vorlage";
/// A switch: whether the rules runtime writes its debug and trace lines.
inline constexpr std::string_view SETTING_REGELPROTOKOLL = "log.regeln.ausfuehrlich";

/// The host's settings. They stay the host's and are read from every thread that drives a service.
/// Both operations answer 0 when they found the key and wrote `value`.
class QUORAPI_EXPORT ISettings {
public:
    virtual ~ISettings() = default;

    virtual int getStringSetting(std::string_view key, std::string& value) const = 0;
    virtual int getBoolSetting(std::string_view key, bool& value) const = 0;
};

}  // namespace quor::plugin2::iface
