/*
 * Separates the bookkeeping of missing numbers from the arithmetic of each fold. The base class
 * owns the state and calls the private overrides, which read it only through the protected
 * accessors. A subclass decides how a value is folded and which way a missing one could move the
 * result.
 */
#pragma once

#include "rules/evaluation/controller/Combiner.h"
#include "rules/evaluation/values/KivRationalNumber.h"

namespace sorvikrules_51_0::NumberCombiner {

/// Folds numbers, and says in which direction missing ones could move the result. Without any number it gives 0.
/// Ownership and threads: see `Combiner`.
class NumberCombiner : public Combiner<KivRationalNumber, KivRationalNumber> {
public:
    KivRationalNumber result(bool uncertain) const override;
    void add(const KivRationalNumber& value, const IFormatDefinition* format, bool missingIfUncertainZero) override;
    void markMissing(const IFormatDefinition* format) override;

protected:
    /// The accumulator after one more value.
    virtual KivRationalNumber combine(const KivRationalNumber& value) const = 0;
    // Asked when the result is built, so it sees the final state.
    virtual bool missingMayIncrease() const = 0;
    // Asked at each missing value, as the format is known only then; one `true` is kept for good.
    virtual bool missingMayDecrease(const IFormatDefinition* format) const = 0;

    bool isMissing() const { return missing_; }
    bool noValueYet() const { return noValueYet_; }
    const KivRationalNumber& accumulator() const { return accumulator_; }

private:
    bool missing_ = false;
    bool mayDecrease_ = false;
    // Tells the initial 0 apart from a folded 0.
    bool noValueYet_ = true;
    KivRationalNumber accumulator_{0, false, false, false, false};
};

// A missing value matters only as long as no number has been found.
class FirstValueCombinerNumber final : public NumberCombiner {
    KivRationalNumber combine(const KivRationalNumber& value) const override;
    bool missingMayIncrease() const override { return noValueYet() && isMissing(); }
    bool missingMayDecrease(const IFormatDefinition* /*format*/) const override { return missingMayIncrease(); }
};

// One more value can raise a maximum but not lower it.
class MaxWertCombiner final : public NumberCombiner {
    KivRationalNumber combine(const KivRationalNumber& value) const override;
    bool missingMayIncrease() const override { return true; }
    bool missingMayDecrease(const IFormatDefinition* /*format*/) const override { return false; }
};

// One more value can lower a minimum but not raise it.
class MinWertCombiner final : public NumberCombiner {
    KivRationalNumber combine(const KivRationalNumber& value) const override;
    bool missingMayIncrease() const override { return false; }
    bool missingMayDecrease(const IFormatDefinition* /*format*/) const override { return true; }
};

// Needs no special case for the first value, since adding to the initial 0 leaves it unchanged.
class SummeCombiner final : public NumberCombiner {
    KivRationalNumber combine(const KivRationalNumber& value) const override { return accumulator() + value; }
    bool missingMayIncrease() const override { return true; }
    /// Unless the format forbids negative numbers.
    bool missingMayDecrease(const IFormatDefinition* format) const override;
};

}  // namespace sorvikrules_51_0::NumberCombiner
