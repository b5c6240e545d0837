#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "quorapi/Export.h"

namespace quor::print2 {

/// Named texts, such as the parameters or the exports of a fixation. A value type.
class QUORAPI_EXPORT SimplyTypedMap {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    SimplyTypedMap() = default;
    explicit SimplyTypedMap(Entries entries);

    /// False, with `value` untouched, when there is no such text.
    bool getStringVariable(std::string_view name, std::string& value) const;
    /// The text, or the empty text when there is none.
    std::string getStringOrEmpty(std::string_view name) const;
    void setStringVariable(std::string_view name, std::string_view value);

    const Entries& getStringVariables() const { return entries_; }

private:
    Entries entries_;
};

}  // namespace quor::print2
