#pragma once

#include "host/print/Budget.h"
#include "host/print/Document.h"
#include "host/print/Element.h"
#include "quorapi/print/FormatState.h"
#include "quorapi/print/ObjectFactory.h"

namespace quor::host {

/// Carries out the fixations, variables and outputs of a page description in the order in which they are written.
/// Faults are thrown as `PrintException`; what the plug-in's classes throw passes.
/// It runs on the thread that prints and keeps nothing; the document points into `root`.
Document interpret(const Element& root, const print2::ObjectFactory& factory, print2::FormatState& state,
                   Budget& budget);

}  // namespace quor::host
