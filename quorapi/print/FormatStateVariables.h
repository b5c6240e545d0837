#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "quorapi/Export.h"
#include "quorapi/print/BaseObject.h"
#include "quorapi/print/SimplyTypedMap.h"

namespace quor::print2 {

/// The values of the int variable that `getQUORPRINT2_CONTEXT_PRINT_MODE` names.
enum PrintMode : int { PRINT_MODE_UNKNOWN = 0, PRINT_MODE_PREVIEW = 1, PRINT_MODE_LIVE = 2, PRINT_MODE_DEBUG = 3 };

/// Global texts that the engine sets: its version, and `OperatingMode` in decimal.
inline constexpr std::string_view VAR_QUOR_PRINT_VERSION = "quor.print.quorPrintVersion";
inline constexpr std::string_view VAR_QUOR_BETRIEBSMODUS = "quor.betriebsmodus";
enum OperatingMode : int { OPERATING_MODE_SERVER = 1, OPERATING_MODE_CLIENT = 2 };

/// The name of the global int variable that holds the `PrintMode`.
QUORAPI_EXPORT std::string_view getQUORPRINT2_CONTEXT_PRINT_MODE();
/// The name of the global text variable that holds the Sachbereich printed last.
QUORAPI_EXPORT std::string_view getContext_KEY_LETZTER_SB();

/// The text and int variables of one scope. Its texts are plain: a "${" in them refers to nothing.
/// Ownership and threads: see `BaseObject`.
class QUORAPI_EXPORT FormatStateVariables : public BaseObject, public SimplyTypedMap {
public:
    /// False, with `value` untouched, when there is no such int.
    bool getIntVariable(std::string_view name, int& value) const;
    void setIntVariable(std::string_view name, int value);
    /// Whether a text or an int has that name.
    bool hasVariable(std::string_view name) const;

private:
    std::map<std::string, int, std::less<>> ints_;
};

}  // namespace quor::print2
