#pragma once

#include <string>

#include "rules/evaluation/check/ILogger.h"

namespace sorvikrules_51_0 {

/// The logger that discards everything. Any thread may call it.
class LoggerImpl final : public ILogger {
public:
    void debug(const std::string& /*text*/) override {}
    void info(const std::string& /*text*/) override {}
    void trace(const std::string& /*text*/) override {}
    void warn(const std::string& /*text*/) override {}
    void error(const std::string& /*text*/) override {}
    void fatal(const std::string& /*text*/) override {}

    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace sorvikrules_51_0
