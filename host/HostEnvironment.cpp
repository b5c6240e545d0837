/*
 * Connects a plug-in to the host's log, settings and files through four factory functions. The
 * constructor publishes the object in a file-wide pointer and then registers the factories, which
 * hand out that pointer as the interface asked for, or a new file object. Settings stay fixed
 * after construction and are read without a lock; log lines are written under one.
 */
#include "host/HostEnvironment.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <system_error>
#include <utility>

#include "platform/Files.h"
#include "quorapi/plugin/Factories.h"
#include "quorapi/plugin/IFileSystemObject.h"

namespace quor::host {
namespace {

using namespace plugin2::iface;

constexpr int SETTING_FOUND = 0;
constexpr int SETTING_UNKNOWN = 1;
// Indexed by log level, so the order must follow the level constants.
constexpr std::array<std::string_view, LOGLEVEL_ERROR + 1> LEVEL_NAMES{"trace", "detail", "summary", "warning",
                                                                       "error"};

/// A factory is a plain function, so this is its only way to the environment.
HostEnvironment* current = nullptr;

class File final : public IFileSystemObject {
public:
    std::string getPath() const override { return path_; }
    void setPath(const std::string& path) override { path_ = path; }

    // On a system error `content` keeps its old value, since it is assigned only after reading
    // succeeds.
    bool readFile(std::string& content) const override {
        try {
            content = platform::readFile(path_);
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

private:
    std::string path_;
};

template <class Interface>
void* giveEnvironment(IServiceContext* /*context*/) {
    // The cast must come before the conversion to void*: the bases of the environment lie at
    // different addresses, and the receiver can only cast back to the exact interface.
    return static_cast<Interface*>(current);
}

void* createFile(IServiceContext* /*context*/) {
    // Each call makes a new object, and nothing here keeps or deletes it.
    return static_cast<IFileSystemObject*>(new File);
}

}  // namespace

HostEnvironment::HostEnvironment(std::ostream& log, int logLevel, std::string druckvorlage)
    : log_(&log), logLevel_(logLevel), druckvorlage_(std::move(druckvorlage)) {
    current = this;
    setFactoryFuncById(FACTORY_ID_SETTINGS, giveEnvironment<ISettings>);
    setFactoryFuncById(FACTORY_ID_FILESYSTEM, createFile);
    setFactoryFuncById(FACTORY_ID_LOGGER, giveEnvironment<IHostLogger>);
    setFactoryFuncById(FACTORY_ID_LOGLEVEL, giveEnvironment<ILogLevelQuery>);
}

HostEnvironment::~HostEnvironment() {
    // The factories stay registered and give null from now on.
    current = nullptr;
}

void HostEnvironment::log(int level, const std::string& text) {
    if (isLevelEnabled(level)) {
        // A level outside the known range takes the nearest name.
        const auto name = LEVEL_NAMES[static_cast<std::size_t>(std::clamp(level, LOGLEVEL_TRACE, LOGLEVEL_ERROR))];
        const std::lock_guard lock(logMutex_);
        *log_ << name << ": " << text << '\n';
    }
}

int HostEnvironment::getStringSetting(std::string_view key, std::string& value) const {
    if (key != SETTING_DRUCKVORLAGE) {
        return SETTING_UNKNOWN;
    }
    value = druckvorlage_;
    return SETTING_FOUND;
}

int HostEnvironment::getBoolSetting(std::string_view key, bool& value) const {
    if (key != SETTING_REGELPROTOKOLL) {
        return SETTING_UNKNOWN;
    }
    // The rule protocol has no switch of its own; it is on exactly when trace lines are logged.
    value = isLevelEnabled(LOGLEVEL_TRACE);
    return SETTING_FOUND;
}

}  // namespace quor::host
