#pragma once

#include <cstdint>

#include "rules/meta/dates/DatumText.h"

namespace sorvikrules_51_0 {

/// How much of a date a field lets stay open. Each kind includes the ones before it.
enum Teilbekanntheit : std::int32_t {
    BEKANNT = 0,
    TAG_OPTIONAL = 1,
    MONAT_OPTIONAL = 2,
    JAHR_OPTIONAL = 3,
};

/// The `RuntimeFormalErrorEnum` of the first rule of its `Teilbekanntheit` that the value breaks, or 0.
/// The value should fit its pattern. Throws `std::runtime_error` for an unknown kind. No state is kept.
int pruefeTeilbekanntesDatum(const DatumText& text, int teilbekanntheit);

}  // namespace sorvikrules_51_0
