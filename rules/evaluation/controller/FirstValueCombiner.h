#pragma once

#include "rules/evaluation/controller/Combiner.h"
#include "rules/evaluation/values/KivDate.h"
#include "rules/evaluation/values/KivString.h"

namespace sorvikrules_51_0 {

/// Keeps the first date, with the flags of everything that came before it. Ownership and threads: see `Combiner`.
class FirstValueCombinerDate final : public Combiner<KivDate, KivDate> {
public:
    KivDate result(bool uncertain) const override;
    void add(const KivDate& value, const IFormatDefinition* format, bool missingIfUncertainZero) override;
    void markMissing(const IFormatDefinition* /*format*/) override { missing_ = true; }

private:
    boost::posix_time::ptime time_;
    bool incomplete_ = false;
    bool invalid_ = false;
    bool missing_ = false;
};

/// Keeps the first text that is not empty, whatever came before it; without one it gives `KivString::INCOMPLETE`.
/// Ownership and threads: see `Combiner`.
class FirstValueCombinerString final : public Combiner<KivString, KivString> {
public:
    KivString result(bool /*uncertain*/) const override { return value_; }
    void add(const KivString& value, const IFormatDefinition* format, bool missingIfUncertainZero) override;
    void markMissing(const IFormatDefinition* /*format*/) override {}

private:
    KivString value_ = KivString::INCOMPLETE;
};

}  // namespace sorvikrules_51_0
