/*
 * Folds dates or texts by letting the first usable value win. The date variant also gathers flags
 * until a date arrives, then ignores further values.
 */
#include "rules/evaluation/controller/FirstValueCombiner.h"

namespace sorvikrules_51_0 {

KivDate FirstValueCombinerDate::result(bool uncertain) const {
    if (invalid_) {
        return KivDate::INVALID;
    }
    // A missing value counts only while there is no date, whereas `uncertain` and the gathered
    // `incomplete_` also mark a date that was found.
    return {time_, incomplete_ || uncertain || (missing_ && time_.is_not_a_date_time()), false};
}

void FirstValueCombinerDate::add(const KivDate& value, const IFormatDefinition* /*format*/,
                                 bool /*missingIfUncertainZero*/) {
    if (time_.is_not_a_date_time()) {
        incomplete_ = incomplete_ || value.isIncomplete();
        invalid_ = invalid_ || value.isInvalid();
        time_ = value.getValue();
    }
}

void FirstValueCombinerString::add(const KivString& value, const IFormatDefinition* /*format*/,
                                   bool /*missingIfUncertainZero*/) {
    if (!value_.hasValue() && value.hasValue()) {
        value_ = value;
    }
}

}  // namespace sorvikrules_51_0
