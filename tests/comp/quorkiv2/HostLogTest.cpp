#include <stdexcept>

#include <gtest/gtest.h>

#include "comp/quorkiv2/HostLog.h"
#include "comp/quorkiv2/KivLoggerAdapter.h"
#include "comp/quorkiv2/KivNutzdatenListe.h"
#include "comp/quorkiv2/TraceScope.h"
#include "quorapi/plugin/Factories.h"
#include "tests/support/host/FakeHost.h"

namespace quor::kiv2 {
namespace {

using test::FakeHost;

TEST(HostLog, TraceScopeWritesItsExitLineAlsoForAnException) {
    const FakeHost host;
    EXPECT_THROW(
        {
            const TraceScope scope(iface::LOGLEVEL_DETAIL, "f");
            logError("n = ", -1234567, std::string("!"));
            throw std::runtime_error("");
        },
        std::runtime_error);
    EXPECT_EQ(host.lines(), (FakeHost::Lines{"1: {{ Einstieg >>f<<", "4: n = -1234567!", "1: }} Ausstieg >>f<<"}));
}

TEST(HostLog, ALoggerThatThrowsDoesNotReachTheCaller) {
    struct FullDisk : iface::IHostLogger {
        void log(int /*level*/, const std::string& /*text*/) override { throw std::runtime_error("full"); }
    } logger;
    EXPECT_NO_THROW(writeLogLine(&logger, iface::LOGLEVEL_ERROR, "x"));
}

void logWithoutFactories() {
    for (const int id : {iface::FACTORY_ID_LOGGER, iface::FACTORY_ID_LOGLEVEL, iface::FACTORY_ID_SETTINGS}) {
        iface::setFactoryFuncById(id, nullptr);
    }
    const TraceScope scope(iface::LOGLEVEL_TRACE, "f");
    KivNutzdatenListe liste;
    liste.add(std::make_unique<KivDaten>("B"));
    liste.logContent();
    KivLoggerAdapter adapter(nullptr);
    adapter.fatal("x");
    std::_Exit(adapter.isDebugEnabled() ? 1 : 0);
}

// The factories are fetched once, so this needs a fresh process.
TEST(HostLogDeathTest, AHostWithoutFactoriesIsNeverDereferenced) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(logWithoutFactories(), testing::ExitedWithCode(0), "");
}

TEST(KivLoggerAdapter, WritesEveryLevelWhateverTheSwitchSays) {
    const FakeHost host;
    KivLoggerAdapter adapter(nullptr);
    adapter.trace("t");
    adapter.debug("d");
    adapter.info("i");
    adapter.warn("w");
    adapter.error("e");
    adapter.fatal("f");
    EXPECT_EQ(host.lines(),
              (FakeHost::Lines{"0: KIV  t", "1: KIV  d", "1: KIV  i", "3: KIV  w", "4: KIV  e", "4: KIV  f"}));
}

TEST(KivLoggerAdapter, DebugAndTraceFollowTheHostsSwitch) {
    FakeHost host;
    const KivLoggerAdapter adapter(nullptr);
    EXPECT_FALSE(adapter.isTraceEnabled());
    for (const bool on : {false, true}) {
        host.boolSettings[std::string(iface::SETTING_REGELPROTOKOLL)] = on;
        EXPECT_EQ(adapter.isDebugEnabled(), on);
        EXPECT_EQ(adapter.isTraceEnabled(), on);
    }
    host.hasSettings = false;
    EXPECT_FALSE(KivLoggerAdapter(nullptr).isDebugEnabled());
}

}  // namespace
}  // namespace quor::kiv2
