#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quorapi/print/DataSetServiceQuorDataImpl.h"

namespace quor::print2::businesslogic {

/// Reads field texts through a data-set service, which must outlive it. It belongs to the thread that prints.
class FieldReader {
public:
    /// `namePrefix` is put before every field name.
    explicit FieldReader(const DataSetServiceQuorDataImpl& service, std::string_view namePrefix = {})
        : service_(&service), namePrefix_(namePrefix) {}

    /// None for a field that the service does not know.
    std::optional<std::string> find(const std::string& name) const {
        BaseIntrusivePtr<DataField> field;
        return service_->getDataField(namePrefix_ + name, field) ? std::optional(field->getText()) : std::nullopt;
    }

    /// Like `find`, but an empty name stands for no field at all.
    std::optional<std::string> findNamed(const std::string& name) const {
        return name.empty() ? std::nullopt : find(name);
    }

    /// The text between `before` and `after`; for an unknown field, not even those.
    std::string text(const std::string& name, std::string_view before = {}, std::string_view after = {}) const {
        const std::optional<std::string> found = find(name);
        return found ? std::string(before).append(*found).append(after) : std::string();
    }

private:
    const DataSetServiceQuorDataImpl* service_;
    std::string namePrefix_;
};

}  // namespace quor::print2::businesslogic
