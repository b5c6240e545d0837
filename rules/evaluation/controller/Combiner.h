#pragma once

namespace sorvikrules_51_0 {

class IFormatDefinition;

/// Folds the values of field occurrences, of type `T`, into one result of type `R`.
///
/// A combiner serves one aggregation on one thread and owns only its own state. Missing values never make it fail; they
/// show in the flags of the result. A `format` is that of the field being walked, or null.
template <typename T, typename R>
class Combiner {
public:
    virtual ~Combiner() = default;

    /// The result when an occurrence is not applicable.
    virtual R invalidResult() const { return R::INVALID; }
    /// `uncertain` says that a filter chose the occurrences, so that other data might choose others.
    virtual R result(bool uncertain) const = 0;
    /// With `missingIfUncertainZero`, a number combiner takes a zero with flags for an absent value.
    virtual void add(const T& value, const IFormatDefinition* format, bool missingIfUncertainZero) = 0;
    /// Some occurrences were not walked because the store holds nothing there.
    virtual void markMissing(const IFormatDefinition* format) = 0;
};

}  // namespace sorvikrules_51_0
