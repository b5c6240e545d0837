/*
 * Records log output in memory so that a test can look at it afterwards. The six level methods all
 * pass through `record`, which adds the level's name, and the six queries share one switch.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/evaluation/check/ILogger.h"

namespace sorvikrules_51_0::test {

/// Keeps every line as "<level>: <text>". All levels are enabled or none.
class RecordingLogger final : public ILogger {
public:
    // Only answers the queries. `record` does not look at it, so a line logged without asking
    // first is kept even when this is false.
    bool enabled = true;
    // In the order of the calls; `warn("x")` adds "warn: x".
    std::vector<std::string> lines;

    void debug(const std::string& text) override { record("debug", text); }
    void info(const std::string& text) override { record("info", text); }
    void trace(const std::string& text) override { record("trace", text); }
    void warn(const std::string& text) override { record("warn", text); }
    void error(const std::string& text) override { record("error", text); }
    void fatal(const std::string& text) override { record("fatal", text); }

    bool isDebugEnabled() const override { return enabled; }
    bool isInfoEnabled() const override { return enabled; }
    bool isTraceEnabled() const override { return enabled; }
    bool isWarnEnabled() const override { return enabled; }
    bool isErrorEnabled() const override { return enabled; }
    bool isFatalEnabled() const override { return enabled; }

private:
    void record(const std::string& level, const std::string& text);
};

}  // namespace sorvikrules_51_0::test
