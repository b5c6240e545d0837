/*
 * Keeps a running number and, beside it, what missing values could do to it. `add` sends each
 * value either to `combine` or to `markMissing`, and `result` turns the outcome into flags.
 */
#include "rules/evaluation/controller/NumberCombiner.h"

namespace sorvikrules_51_0::NumberCombiner {

KivRationalNumber NumberCombiner::result(bool uncertain) const {
    if (!uncertain && !missing_) {
        return accumulator_;
    }
    const bool open = uncertain || noValueYet_;
    // Maximum of 5 and a missing value: 5 that may increase but not decrease. Without any value
    // both directions are open.
    return {accumulator_.getValue(), false, open || missingMayIncrease(), open || mayDecrease_, false};
}

void NumberCombiner::add(const KivRationalNumber& value, const IFormatDefinition* format, bool missingIfUncertainZero) {
    if (missingIfUncertainZero && (value.isInvalid() || value.isIncomplete()) && value.getValue() == 0) {
        markMissing(format);
        return;
    }
    // Must run before the flag is cleared: otherwise a maximum would compare its first value, say
    // -3, with the initial 0 and keep 0.
    accumulator_ = combine(value);
    noValueYet_ = false;
}

void NumberCombiner::markMissing(const IFormatDefinition* format) {
    // Set first, because the answer of `FirstValueCombinerNumber` below depends on `isMissing`.
    missing_ = true;
    mayDecrease_ = mayDecrease_ || missingMayDecrease(format);
}

KivRationalNumber FirstValueCombinerNumber::combine(const KivRationalNumber& value) const {
    return noValueYet() ? value : accumulator();
}

KivRationalNumber MaxWertCombiner::combine(const KivRationalNumber& value) const {
    return noValueYet() ? value : KivRationalNumber::max(accumulator(), value);
}

KivRationalNumber MinWertCombiner::combine(const KivRationalNumber& value) const {
    return noValueYet() ? value : KivRationalNumber::min(accumulator(), value);
}

bool SummeCombiner::missingMayDecrease(const IFormatDefinition* format) const {
    return mayBeNegative(format);
}

}  // namespace sorvikrules_51_0::NumberCombiner
