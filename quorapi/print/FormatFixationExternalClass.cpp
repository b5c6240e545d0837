#include "quorapi/print/FormatFixationExternalClass.h"

#include "quorapi/print/PrintException.h"

namespace quor::print2 {

bool FormatFixationExternalClass::exportDataField(FormatState* state, const std::string& fieldName,
                                                  SimplyTypedMap* exports, const std::string& variableName,
                                                  bool optional, const std::string& prefix) {
    BaseIntrusivePtr<DataSetServiceQuorDataImpl> service;
    BaseIntrusivePtr<DataField> field;
    if (getDataSetService(state, service) && service->getDataField(fieldName, field)) {
        exports->setStringVariable(variableName, prefix + field->getText());
        return true;
    }
    if (!optional) {
        throw PrintException("Das Pflichtfeld \"" + fieldName + "\" ist in den Daten nicht vorhanden",
                             "quorapi/print/FormatFixationExternalClass", __LINE__);
    }
    return false;
}

bool FormatFixationExternalClass::getVariables(FormatState* state, variable_scope_t scope,
                                               BaseIntrusivePtr<FormatStateVariables>& variables) {
    return state->getScopeVariables(variables, scope);
}

bool FormatFixationExternalClass::getDataSetService(FormatState* state,
                                                    BaseIntrusivePtr<DataSetServiceQuorDataImpl>& service) {
    service = DataSetServiceQuorDataImpl::of(*state);
    return service != nullptr;
}

}  // namespace quor::print2
