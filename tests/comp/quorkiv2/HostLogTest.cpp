#include <cstdint>
#include <limits>
#include <locale>
#include <sstream>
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

TEST(HostLog, WritesCharactersAndIntegersAsAClassicStreamDoes) {
    FakeHost host;
    const auto expectAsStream = [&host](const auto&... pieces) {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        (stream << ... << pieces);
        host.clearLines();
        logError(pieces...);
        EXPECT_EQ(host.lines(), FakeHost::Lines{"4: " + stream.str()});
    };
    expectAsStream("mode ", 'C', ", ", true, false, ", ", static_cast<signed char>('s'),
                   static_cast<unsigned char>('u'));
    expectAsStream(std::numeric_limits<std::int64_t>::min(), ' ', std::numeric_limits<std::uint64_t>::max(), ' ',
                   static_cast<short>(-7), ' ', 4294967295U);
}

TEST(HostLog, ATextOfADocumentKeepsToOneLine) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"a\nb\r\tc\x1f", "a b  c "},
        {"DEL\x7f NEL\xc2\x85 C1\xc2\x80\xc2\x9f LS\xe2\x80\xa8 PS\xe2\x80\xa9", "DEL  NEL  C1   LS  PS "},
        // Characters next to those stay.
        {"~ \xc2\xa0 \xe2\x80\xa7 \xe2\x80\xaa \xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80", nullptr},
        // Bytes that are no UTF-8, which a reader might take for NEL or a line feed.
        {"\x85|\xc0\x8a|\xe0\x82\x85|\xf0\x80\x82\x85|\xc1\x85", " |  |   |    |  "},
        {"\xed\xa0\x80|\xf4\x90\x80\x80|\xff\xfe|\xc2", "   |    |  | "},
        // A form cut short leaves what follows to be read on its own.
        {"\xe2\x80\xc2\x85|\xe2\x80", "   |  "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(asOneLine(c.text), c.line != nullptr ? c.line : c.text) << c.text;
    }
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
