#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "quorapi/plugin/IHostLogger.h"
#include "quorapi/plugin/IServiceContext.h"
#include "quorapi/plugin/ISettings.h"

namespace quor::test {

/// While it lives, the factories of quorapi give its logger, settings and file objects. One at a time.
/// Any thread may log; the public members are changed before other threads start.
///
///     FakeHost host;
///     ...
///     EXPECT_EQ(host.lines(), (Lines{"4: Keine Nutzdaten vorhanden"}));
class FakeHost final : public plugin2::iface::IHostLogger,
                       public plugin2::iface::ILogLevelQuery,
                       public plugin2::iface::ISettings {
public:
    using Lines = std::vector<std::string>;

    // With false, the factory gives null. To withdraw a factory itself, call `setFactoryFuncById` with null.
    bool hasLogger = true;
    bool hasLogLevelQuery = true;
    bool hasSettings = true;
    bool hasFileSystem = true;
    /// File objects read real files; with false, reading fails.
    bool filesReadable = true;
    /// What the level query answers. Lines are recorded regardless.
    int lowestEnabledLevel = plugin2::iface::LOGLEVEL_TRACE;
    /// A key that is missing here is answered with a failure.
    std::map<std::string, std::string, std::less<>> stringSettings{
        {std::string(plugin2::iface::SETTING_DRUCKVORLAGE), ""}};
    std::map<std::string, bool, std::less<>> boolSettings;

    FakeHost();
    ~FakeHost() override;

    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    /// The lines of this level and above, each as "<level>: <text>".
    Lines lines(int lowestLevel = plugin2::iface::LOGLEVEL_TRACE) const;
    void clearLines();

    void log(int level, const std::string& text) override;
    bool isLevelEnabled(int level) const override { return level >= lowestEnabledLevel; }
    int getStringSetting(std::string_view key, std::string& value) const override;
    int getBoolSetting(std::string_view key, bool& value) const override;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, std::string>> lines_;
};

/// A service context that can tell when it is deleted.
class FakeServiceContext final : public plugin2::iface::IServiceContext {
public:
    explicit FakeServiceContext(bool* deleted = nullptr) : deleted_(deleted) {}
    ~FakeServiceContext() override;

    FakeServiceContext(const FakeServiceContext&) = delete;
    FakeServiceContext& operator=(const FakeServiceContext&) = delete;

private:
    bool* deleted_;
};

}  // namespace quor::test
