#pragma once

#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>

#include "quorapi/plugin/IHostLogger.h"
#include "quorapi/plugin/ISettings.h"

namespace quor::host {

/// The log, the settings and the files that a plug-in reaches through quorapi's factories.
/// There is one at a time, and it outlives every service. Any thread may use it.
class HostEnvironment final : public plugin2::iface::IHostLogger,
                              public plugin2::iface::ILogLevelQuery,
                              public plugin2::iface::ISettings {
public:
    /// Lines from `logLevel` up go to `log`, which must outlive the environment.
    HostEnvironment(std::ostream& log, int logLevel, std::string druckvorlage);
    ~HostEnvironment() override;

    HostEnvironment(const HostEnvironment&) = delete;
    HostEnvironment& operator=(const HostEnvironment&) = delete;

    void log(int level, const std::string& text) override;
    bool isLevelEnabled(int level) const override { return level >= logLevel_; }
    int getStringSetting(std::string_view key, std::string& value) const override;
    int getBoolSetting(std::string_view key, bool& value) const override;

private:
    std::mutex logMutex_;
    std::ostream* log_;
    int logLevel_;
    std::string druckvorlage_;
};

}  // namespace quor::host
