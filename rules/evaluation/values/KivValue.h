#pragma once

namespace sorvikrules_51_0 {

/// A value that rule code computes with, together with what is known about it.
/// Rule values are immutable value types, which any thread may read.
class KivValue {
public:
    virtual ~KivValue() = default;

    /// It cannot be evaluated: its field is not applicable or not readable. A comparison with it fails.
    virtual bool isInvalid() const = 0;
    /// It may still change, because data it depends on are missing.
    virtual bool isIncomplete() const = 0;
    virtual bool hasValue() const = 0;

protected:
    KivValue() = default;
    KivValue(const KivValue&) = default;
    KivValue& operator=(const KivValue&) = default;
};

}  // namespace sorvikrules_51_0
