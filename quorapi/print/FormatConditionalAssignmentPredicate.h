#pragma once

#include <string>
#include <string_view>

#include "quorapi/Export.h"
#include "quorapi/print/FormatState.h"
#include "quorapi/print/SimplyTypedMap.h"

namespace quor::print2::formatting::finder {

/// A condition by which a page description chooses among alternatives. The engine creates and owns it and calls it on
/// the thread that prints, never with a null state. A `PrintException` fails the print.
class QUORAPI_EXPORT FormatConditionalAssignmentPredicate : public BaseObject {
public:
    virtual bool evaluate(FormatState* state) = 0;

    /// False, with `value` untouched, when there is no such parameter.
    virtual bool getParameter(std::string_view name, std::string& value) const {
        return parameters_.getStringVariable(name, value);
    }
    /// The engine hands over the attributes of the condition's element.
    virtual void setParameters(const SimplyTypedMap& parameters) { parameters_ = parameters; }

private:
    SimplyTypedMap parameters_;
};

}  // namespace quor::print2::formatting::finder
