#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "quorapi/Export.h"
#include "quorapi/print/BaseObject.h"
#include "quorapi/print/SimplyTypedMap.h"

namespace quor::print2 {

// The fields of the data being printed, as the data-set service hands them out. None changes once it is made.
// Ownership and threads: see `BaseObject`.

class QUORAPI_EXPORT DataItemDescriptor : public BaseObject {
public:
    explicit DataItemDescriptor(std::string_view id) : id_(id) {}

    const std::string& getId() const { return id_; }

private:
    std::string id_;
};

/// What is known about a field beside its value.
class QUORAPI_EXPORT DataItem : public BaseObject {
public:
    explicit DataItem(std::string_view id, SimplyTypedMap properties = {})
        : descriptor_(makeObject<DataItemDescriptor>(id)), properties_(std::move(properties)) {}

    BaseIntrusivePtr<DataItemDescriptor> getDescriptor() const { return descriptor_; }
    /// False, with `value` untouched, when the item does not carry the property.
    bool getProperty(std::string_view name, std::string& value) const {
        return properties_.getStringVariable(name, value);
    }

private:
    BaseIntrusivePtr<DataItemDescriptor> descriptor_;
    SimplyTypedMap properties_;
};

class QUORAPI_EXPORT DataField : public BaseObject {
public:
    explicit DataField(std::string_view text) : text_(text) {}

    const std::string& getText() const { return text_; }

private:
    std::string text_;
};

/// A field that has an item, which is never null.
class QUORAPI_EXPORT DataItemDataField : public DataField {
public:
    DataItemDataField(std::string_view text, BaseIntrusivePtr<DataItem> item)
        : DataField(text), item_(std::move(item)) {}

    BaseIntrusivePtr<DataItem> getDataItem() const { return item_; }

private:
    BaseIntrusivePtr<DataItem> item_;
};

}  // namespace quor::print2
