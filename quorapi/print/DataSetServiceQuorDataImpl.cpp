#include "quorapi/print/DataSetServiceQuorDataImpl.h"

#include "quorapi/plugin/IPrintDaten.h"

namespace quor::print2 {

std::string_view DataSetServiceQuorDataImpl::getDataSetServiceName() {
    return "DataSetService";
}

BaseIntrusivePtr<DataSetServiceQuorDataImpl> DataSetServiceQuorDataImpl::of(const FormatState& state) {
    BaseIntrusivePtr<util::AbstractService> service;
    state.findService(getDataSetServiceName(), service);
    return boost::dynamic_pointer_cast<DataSetServiceQuorDataImpl>(service);
}

bool DataSetServiceQuorDataImpl::getDataField(const std::string& name, BaseIntrusivePtr<DataField>& field) const {
    std::string pfadName;
    if (printDaten_ == nullptr || !printDaten_->getPfadName(name, pfadName)) {
        return false;
    }
    const std::string text = printDaten_->getWertByName(name);
    if (text.empty()) {
        return false;
    }
    field = makeObject<DataItemDataField>(text, makeObject<DataItem>(pfadName));
    return true;
}

}  // namespace quor::print2
