#pragma once

#include <string>
#include <vector>

#include "quorapi/print/FormatFixationExternalClass.h"

namespace quor::lumo {

/// The fixation class of the transmission protocol: the plug-in's name and version, the Unterfallart, the standard
/// variables and the file name. It holds no state; the engine owns it and calls it on the thread that prints.
class LumoVorbereitung : public print2::FormatFixationExternalClass {
public:
    /// Throws `PrintException` when the engine or the host lacks something that it needs.
    void evaluate(print2::FormatState* state, std::vector<std::string> exportNames, print2::SimplyTypedMap* parameters,
                  print2::SimplyTypedMap* exports) override;
    void afterEvaluate(print2::FormatState* /*state*/) override {}
};

}  // namespace quor::lumo
