/*
 * Formats the messages of rule evaluation and passes them to the logger. Trace output is checked
 * before a line is built, which spares the work on texts and paths when nobody reads them. For a
 * measurement, the caller takes `startTime` before the work and hands it to `logElapsed`
 * afterwards; trace output should not be switched on in between, because the start would then be
 * zero instead of a clock reading.
 */
#include "rules/evaluation/check/ValidationLogger.h"

#include <cstdint>

#include "platform/Clock.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

void ValidationLogger::logRuleNotEvaluated(std::string_view ruleName, std::string_view reason) const {
    if (isTraceEnabled()) {
        info(std::string("Regel <").append(ruleName).append("> wird nicht ausgewertet. ").append(reason));
    }
}

void ValidationLogger::logRuleFires(std::string_view ruleName, const IIdentifier* identifier,
                                    const IDaten* daten) const {
    if (isTraceEnabled()) {
        info(std::string("Regel '").append(ruleName) + "' feuert fuer '" + daten->getPfad(identifier) + "'");
    }
}

void ValidationLogger::logRuleChecked(std::string_view ruleName) const {
    if (isTraceEnabled()) {
        trace(std::string("Regel '").append(ruleName).append("' wird geprueft."));
    }
}

ValidationLogger::TimePoint ValidationLogger::startTime() const {
    return isTraceEnabled() ? quor::platform::monotonicNow() : TimePoint::zero();
}

void ValidationLogger::logElapsed(std::string_view name, TimePoint start) const {
    // A count of 1 makes the other overload leave out the brackets.
    logElapsed(name, 1, start);
}

void ValidationLogger::logElapsed(std::string_view name, int count, TimePoint start) const {
    if (!isTraceEnabled()) {
        return;
    }
    // Fractions are cut off: 1999 nanoseconds show as 1 microsecond.
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(quor::platform::monotonicNow() - start);
    std::string line(name);
    // The time is the total, not the average: three evaluations of "R1" that took 250 microseconds
    // together give "R1(3): 250 microsec".
    if (count != 1) {
        line.append("(").append(longToString(count)).append(")");
    }
    trace(line + ": " + intToString(static_cast<std::int32_t>(elapsed.count())) + " microsec");
}

}  // namespace sorvikrules_51_0
