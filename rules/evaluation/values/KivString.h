#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rules/evaluation/values/KivValue.h"

namespace sorvikrules_51_0 {

/// A UTF-8 text as a rule value; the empty text stands for no value.
class KivString final : public KivValue {
public:
    // Both have the empty text.
    static const KivString INVALID;
    static const KivString INCOMPLETE;

    KivString(std::string value, bool incomplete, bool invalid)
        : value_(std::move(value)), incomplete_(incomplete), invalid_(invalid) {}

    const std::string& getValue() const { return value_ ? *value_ : emptyText(); }
    bool isInvalid() const override { return invalid_; }
    bool isIncomplete() const override { return incomplete_; }
    bool hasValue() const override { return !getValue().empty(); }

    /// The result is incomplete only when both parts are; a plain text counts as incomplete when it is empty.
    KivString operator+(const KivString& other) const;
    KivString operator+(std::string_view text) const;

    /// By the texts alone.
    bool operator==(const KivString& other) const { return getValue() == other.getValue(); }
    bool operator<(const KivString& other) const { return getValue() < other.getValue(); }

private:
    constexpr KivString(bool incomplete, bool invalid) : incomplete_(incomplete), invalid_(invalid) {}
    static const std::string& emptyText();

    std::optional<std::string> value_;  ///< Unset in the constants, which so need no initialiser at load.
    bool incomplete_;
    bool invalid_;
};

}  // namespace sorvikrules_51_0
