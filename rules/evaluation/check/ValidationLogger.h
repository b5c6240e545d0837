#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "rules/evaluation/check/IDaten.h"
#include "rules/evaluation/check/ILogger.h"

namespace sorvikrules_51_0 {

/// Adds the lines of rule evaluation to a logger, which must outlive it and all its copies. It is as thread-safe as
/// that logger. The `log…` operations write only while trace output is enabled, also those that write at the info
/// level.
class ValidationLogger {
public:
    /// A reading of the monotonic clock.
    using TimePoint = std::chrono::nanoseconds;

    explicit ValidationLogger(ILogger* logger) : logger_(logger) {}
    virtual ~ValidationLogger() = default;

    virtual void logRuleNotEvaluated(std::string_view ruleName, std::string_view reason) const;
    virtual void logRuleFires(std::string_view ruleName, const IIdentifier* identifier, const IDaten* daten) const;
    virtual void logRuleChecked(std::string_view ruleName) const;

    virtual void info(const std::string& text) const { logger_->info(text); }
    virtual void trace(const std::string& text) const { logger_->trace(text); }
    virtual void debug(const std::string& text) const { logger_->debug(text); }
    virtual void error(const std::string& text) const { logger_->error(text); }
    virtual void fatal(const std::string& text) const { logger_->fatal(text); }
    virtual void warn(const std::string& text) const { logger_->warn(text); }

    virtual bool isDebugEnabled() const { return logger_->isDebugEnabled(); }
    virtual bool isTraceEnabled() const { return logger_->isTraceEnabled(); }
    virtual bool isInfoEnabled() const { return logger_->isInfoEnabled(); }
    virtual bool isWarnEnabled() const { return logger_->isWarnEnabled(); }
    virtual bool isErrorEnabled() const { return logger_->isErrorEnabled(); }
    virtual bool isFatalEnabled() const { return logger_->isFatalEnabled(); }

    /// Zero while trace output is disabled.
    virtual TimePoint startTime() const;
    virtual void logElapsed(std::string_view name, TimePoint start) const;
    /// For `count` evaluations measured together.
    virtual void logElapsed(std::string_view name, int count, TimePoint start) const;

private:
    ILogger* logger_;
};

}  // namespace sorvikrules_51_0
