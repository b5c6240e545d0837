#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "rules/evaluation/values/KivRationalNumber.h"
#include "rules/evaluation/values/ValidType.h"

namespace sorvikrules_51_0 {

/// The values by which a repetition must differ from the others, each with whether it is present. An absent value is 0
/// or the empty text. A value type.
struct RepetitionKey {
    std::vector<std::pair<std::string, bool>> texts;
    std::vector<std::pair<KivRationalNumber, bool>> numbers;
};

/// `VALID` for equal keys; `UNDECIDED` when they are equal but lack some values; `INVALID` when they differ or have no
/// value at all. An undefined number equals nothing.
ValidType vergleicheWiederholungsSchluessel(const RepetitionKey& a, const RepetitionKey& b);
/// The same for keys that do not compare as `INVALID`.
std::size_t hashRepetitionKey(const RepetitionKey& key);

}  // namespace sorvikrules_51_0
