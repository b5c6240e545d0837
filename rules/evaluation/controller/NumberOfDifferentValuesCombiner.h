#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <type_traits>

#include "rules/evaluation/controller/Combiner.h"
#include "rules/evaluation/values/KivRationalNumber.h"

namespace sorvikrules_51_0 {

/// Counts the values that differ in the order of the rule value `T`. Ownership and threads: see `Combiner`.
template <typename T>
class NumberOfDifferentValuesCombiner final : public Combiner<T, KivRationalNumber> {
public:
    KivRationalNumber result(bool uncertain) const override {
        const bool invalid = std::any_of(values_.begin(), values_.end(), std::mem_fn(&T::isInvalid));
        // Values that may still change may turn out to be equal.
        const bool mayMerge = uncertain || std::any_of(values_.begin(), values_.end(), std::mem_fn(&T::isIncomplete));
        return {static_cast<std::int32_t>(values_.size()), invalid, mayMerge || incomplete_, mayMerge, false};
    }

    void add(const T& value, const IFormatDefinition* format, bool /*missingIfUncertainZero*/) override {
        if (isKnown(value)) {
            values_.insert(value);
        } else {
            markMissing(format);
        }
    }

    void markMissing(const IFormatDefinition* /*format*/) override { incomplete_ = true; }

private:
    static bool isKnown(const T& value) {
        if constexpr (std::is_same_v<T, KivRationalNumber>) {
            // An undefined number has no place in the order: a set would take it for equal to every other.
            return value.hasValue() && !value.isUndefined();
        } else {
            return value.hasValue();
        }
    }

    std::set<T> values_;
    bool incomplete_ = false;
};

}  // namespace sorvikrules_51_0
