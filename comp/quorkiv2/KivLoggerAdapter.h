#pragma once

#include <string>

#include "comp/quorkiv2/Namespaces.h"
#include "quorapi/plugin/IServiceContext.h"
#include "quorapi/plugin/ISettings.h"
#include "rules/evaluation/check/ILogger.h"

namespace quor::kiv2 {

/// Lets the rules runtime write to the host's log. It always writes what it is given; the queries only tell the
/// runtime what is worth composing. Any thread may use it.
class KivLoggerAdapter : public rules::ILogger {
public:
    /// The context stays its service's, and the settings obtained with it stay the host's.
    explicit KivLoggerAdapter(iface::IServiceContext* context);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;

    /// The host's switch `SETTING_REGELPROTOKOLL`; false when it cannot be read.
    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    const iface::ISettings* settings_;
};

}  // namespace quor::kiv2
