#pragma once

#include <string>
#include <string_view>

#include "quorapi/Export.h"
#include "quorapi/print/DataField.h"
#include "quorapi/print/DataObject.h"
#include "quorapi/print/FormatState.h"

namespace quor::plugin2::iface {
class IPrintDaten;
}

namespace quor::print2 {

/// Gives fixations and conditions the data being printed. It must not be used once that print has ended.
/// Ownership and threads: see `BaseObject`.
class QUORAPI_EXPORT DataSetServiceQuorDataImpl : public util::AbstractService {
public:
    /// The print data is not owned and may be null.
    explicit DataSetServiceQuorDataImpl(plugin2::iface::IPrintDaten* printDaten) : printDaten_(printDaten) {}

    /// The name under which a `FormatState` holds this service.
    static std::string_view getDataSetServiceName();
    /// The state's service of that name; null when there is none or it has another type.
    static BaseIntrusivePtr<DataSetServiceQuorDataImpl> of(const FormatState& state);

    plugin2::iface::IPrintDaten* getPrintDaten() const { return printDaten_; }
    /// False, with `field` untouched, when the print data does not know the name or has no value for it.
    virtual bool getDataField(const std::string& name, BaseIntrusivePtr<DataField>& field) const;
    /// Null unless the engine walks through the Sachbereiche.
    virtual BaseIntrusivePtr<Sachbereich> getCurrentSachbereich() const { return nullptr; }

private:
    plugin2::iface::IPrintDaten* printDaten_;
};

}  // namespace quor::print2
