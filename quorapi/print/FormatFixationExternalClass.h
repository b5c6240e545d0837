#pragma once

#include <string>
#include <vector>

#include "quorapi/Export.h"
#include "quorapi/print/DataSetServiceQuorDataImpl.h"
#include "quorapi/print/FormatState.h"
#include "quorapi/print/SimplyTypedMap.h"

namespace quor::print2 {

/// A plug-in's class that supplies variables to the page description. The engine creates and owns it and calls it on
/// the thread that prints; no pointer it passes is null. A `PrintException` fails the print.
class QUORAPI_EXPORT FormatFixationExternalClass : public BaseObject {
public:
    /// Writes the variables into `exports`. `exportNames` are those that the page description asks for.
    virtual void evaluate(FormatState* state, std::vector<std::string> exportNames, SimplyTypedMap* parameters,
                          SimplyTypedMap* exports) = 0;
    /// Called after `evaluate`, once the exports have become global variables.
    virtual void afterEvaluate(FormatState* state) = 0;
    /// Exports `prefix` and a field's text as `variableName`.
    /// A missing field answers false when it is optional, and throws `PrintException` when it is not.
    virtual bool exportDataField(FormatState* state, const std::string& fieldName, SimplyTypedMap* exports,
                                 const std::string& variableName, bool optional, const std::string& prefix);

protected:
    static bool getVariables(FormatState* state, variable_scope_t scope,
                             BaseIntrusivePtr<FormatStateVariables>& variables);
    static bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceQuorDataImpl>& service);
};

}  // namespace quor::print2
