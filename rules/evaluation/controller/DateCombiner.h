#pragma once

#include "rules/evaluation/controller/Combiner.h"
#include "rules/evaluation/values/KivDate.h"

namespace sorvikrules_51_0::DateCombiner {

/// Folds dates; a missing one makes the result incomplete. Without any date it gives `KivDate::EMPTY`.
/// Ownership and threads: see `Combiner`.
class DateCombiner : public Combiner<KivDate, KivDate> {
public:
    KivDate result(bool uncertain) const override { return uncertain || missing_ ? value_.asIncomplete() : value_; }
    void add(const KivDate& value, const IFormatDefinition* /*format*/, bool /*missingIfUncertainZero*/) override {
        value_ = combine(value_, value);
    }
    void markMissing(const IFormatDefinition* /*format*/) override { missing_ = true; }

private:
    virtual KivDate combine(const KivDate& a, const KivDate& b) const = 0;

    KivDate value_ = KivDate::EMPTY;
    bool missing_ = false;
};

class MaxValueCombiner final : public DateCombiner {
    KivDate combine(const KivDate& a, const KivDate& b) const override { return KivDate::max(a, b); }
};

class MinValueCombiner final : public DateCombiner {
    KivDate combine(const KivDate& a, const KivDate& b) const override { return KivDate::min(a, b); }
};

}  // namespace sorvikrules_51_0::DateCombiner
