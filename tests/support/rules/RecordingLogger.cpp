/*
 * Appends each text to `lines` with its level in front.
 */
#include "tests/support/rules/RecordingLogger.h"

namespace sorvikrules_51_0::test {

void RecordingLogger::record(const std::string& level, const std::string& text) {
    lines.push_back(level + ": " + text);
}

}  // namespace sorvikrules_51_0::test
