#pragma once

#include "host/print/Element.h"
#include "host/print/ElementClasses.h"

namespace quor::host {

/// Throws `PrintException` for the first element that has no meaning where it stands, whether this print would come
/// to it or not: a slip of the pen must not make a text vanish, nor wait for the day its alternative is taken.
/// It keeps no state.
void checkStructure(const Element& root, const ElementClasses& classes);

}  // namespace quor::host
