#pragma once

#include <string_view>

#include "quorapi/print/DataObject.h"
#include "quorapi/print/DataSetServiceQuorDataImpl.h"
#include "quorapi/print/FormatConditionalAssignmentPredicate.h"

namespace quor::print2 {

/// The base of the library's conditions, with what they have in common. A condition holds no state of its own; the
/// engine owns it and calls it on the thread that prints.
class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    // Both log an error when they answer false.
    static bool getConditionVariables(FormatState* state, int scope, BaseIntrusivePtr<FormatStateVariables>& variables);
    static bool findDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceQuorDataImpl>& service);

    // Tests on the engine's data. They answer false for whatever is missing, a null object too.
    static bool pruefeKennzahl(const BaseIntrusivePtr<DataObject>& object);
    static bool pruefeMziEins(const BaseIntrusivePtr<DataObject>& object);
    static bool pruefeUsb(const BaseIntrusivePtr<DataObject>& object, FormatState* state);
    /// Whether the current Sachbereich is the first, or another than the one printed last.
    static bool pruefeSachbereichswechsel(FormatState* state);

protected:
    /// Throws a `PrintException` in the name of `sourceFile` when the state has no global variables.
    static BaseIntrusivePtr<FormatStateVariables> requireGlobals(FormatState* state, std::string_view sourceFile);
};

}  // namespace quor::print2
