/*
 * Plays the plugin host for tests: the registered factories hand out the living `FakeHost` as
 * logger, level query and settings, and a new `FakeFile` for each file request. `current` links
 * the two sides; the constructor sets it, the destructor clears it, and without it the factories
 * give null. Log lines are kept under a mutex, whereas settings and flags are read without one.
 */
#include "tests/support/host/FakeHost.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "quorapi/plugin/Factories.h"
#include "quorapi/plugin/IFileSystemObject.h"

namespace quor::test {
namespace {

using namespace plugin2::iface;

// Has no lock, so a host has to be created and destroyed while no other thread calls a factory.
FakeHost* current = nullptr;

class FakeFile final : public IFileSystemObject {
public:
    std::string getPath() const override { return path_; }
    void setPath(const std::string& path) override { path_ = path; }

    bool readFile(std::string& content) const override {
        std::ifstream file(path_, std::ios::binary);
        // The flag is read at each call, so a test can switch it after the object was created; the
        // host has to be alive then. On failure `content` stays as it was.
        if (!file || !current->filesReadable) {
            return false;
        }
        content.assign(std::istreambuf_iterator<char>(file), {});
        return true;
    }

private:
    std::string path_;
};

// The flag is a template argument, so one template yields a plain function for each factory id.
template <class Interface, bool FakeHost::*Offered>
void* giveHost(IServiceContext* /*context*/) {
    // The cast to the interface comes before the conversion to `void*`. `FakeHost` has several
    // bases at different addresses, and a `void*` keeps no type by which the right one could be
    // found later. The object still belongs to the test.
    return current != nullptr && current->*Offered ? static_cast<Interface*>(current) : nullptr;
}

void* createFile(IServiceContext* /*context*/) {
    // Each call creates an object that nothing here keeps, so it passes to the caller.
    return current != nullptr && current->hasFileSystem ? static_cast<IFileSystemObject*>(new FakeFile) : nullptr;
}

bool offerFactories() {
    setFactoryFuncById(FACTORY_ID_LOGGER, giveHost<IHostLogger, &FakeHost::hasLogger>);
    setFactoryFuncById(FACTORY_ID_LOGLEVEL, giveHost<ILogLevelQuery, &FakeHost::hasLogLevelQuery>);
    setFactoryFuncById(FACTORY_ID_SETTINGS, giveHost<ISettings, &FakeHost::hasSettings>);
    setFactoryFuncById(FACTORY_ID_FILESYSTEM, createFile);
    return true;
}

/// The code under test keeps the first factories it sees, also when the first test to log has no `FakeHost`.
[[maybe_unused]] const bool OFFERED_FROM_THE_START = offerFactories();

// Returns 0 when the key was found and 1 when not; in that case `value` stays unchanged.
template <class Settings, class Value>
int readSetting(const Settings& settings, std::string_view key, Value& value) {
    const auto entry = settings.find(key);
    if (entry == settings.end()) {
        return 1;
    }
    value = entry->second;
    return 0;
}

}  // namespace

FakeHost::FakeHost() {
    current = this;
    // Registers again because a test may have withdrawn a factory. The destructor does the same,
    // so the next test finds the full set.
    offerFactories();
}

FakeHost::~FakeHost() {
    current = nullptr;
    offerFactories();
}

FakeHost::Lines FakeHost::lines(int lowestLevel) const {
    const std::lock_guard lock(mutex_);
    Lines result;
    for (const auto& [level, text] : lines_) {
        if (level >= lowestLevel) {
            result.push_back(std::to_string(level) + ": " + text);
        }
    }
    return result;
}

void FakeHost::clearLines() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

void FakeHost::log(int level, const std::string& text) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(level, text);
}

int FakeHost::getStringSetting(std::string_view key, std::string& value) const {
    return readSetting(stringSettings, key, value);
}

int FakeHost::getBoolSetting(std::string_view key, bool& value) const {
    return readSetting(boolSettings, key, value);
}

FakeServiceContext::~FakeServiceContext() {
    // Null means that nobody wants to know. Otherwise the flag has to outlive the context.
    if (deleted_ != nullptr) {
        *deleted_ = true;
    }
}

}  // namespace quor::test
