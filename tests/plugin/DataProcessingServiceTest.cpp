#include <dlfcn.h>

#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include "host/LoadedPlugin.h"
#include "host/print/PrintEngine.h"
#include "platform/Files.h"
#include "quorapi/plugin/ISorvikDataProcessingService.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/host/FakeRequest.h"
#include "tests/support/host/RequestDocument.h"
#include "tests/support/platform/ScratchDirectory.h"
#include "util/xml/XercesScope.h"

namespace quor::zahlstellenblatt {
namespace {

using namespace plugin2::iface;
using namespace test;
using testing::ElementsAre;
using testing::StartsWith;

using Service = ISorvikDataProcessingService;

bool isPluginLoaded() {
    void* handle = dlopen(QUOR_PLUGIN_FILE, RTLD_NOW | RTLD_NOLOAD);
    return handle != nullptr && dlclose(handle) == 0;
}

class DataProcessingServiceTest : public testing::Test {
protected:
    /// Takes a good request through all its steps.
    void sendAndPrint(Service& service, const std::string& name) {
        FakeRequest request(requestDocument());
        request.pdfDateiname = name + ".pdf";
        EXPECT_EQ(service.process(&request), 0);
        EXPECT_EQ(service.checkEmpfaenger(&request, &kontext), 0);
        EXPECT_THAT(request.headerWrites, ElementsAre("Empfaenger=CS", "EmpfaengerId=L"));
        ASSERT_EQ(service.print(&request, nullptr, &engine), 0);
        EXPECT_THAT(platform::readFile(request.pdfDateiname), StartsWith("%PDF-"));
    }

    void sendToTheWrongReceiver(Service& service) {
        FakeRequest request(requestDocument(nutzdatenblock("<Empfaenger id='L'>BY</Empfaenger>")));
        EXPECT_EQ(service.process(&request), 0);
        EXPECT_EQ(service.checkEmpfaenger(&request, &kontext), 610001869);
        EXPECT_THAT(request.headerWrites, ElementsAre());
    }

    util::xml::XercesScope xerces;
    FakeHost host;
    FakeEmpfaengerKontext kontext;
    host::PrintEngine engine{host};
    platform::test::ScratchDirectory directory;
};

TEST_F(DataProcessingServiceTest, PrintsOneBlockInPlaceOfTheHeaderData) {
    const host::LoadedPlugin plugin(QUOR_PLUGIN_FILE);
    const auto service = plugin.createService<Service>(SERVICE_KIND_DATAPROCESSING);
    FakeRequest request(requestDocument(nutzdatenblock() + nutzdatenblock()));
    ASSERT_EQ(service->process(&request), 0);
    ASSERT_EQ(service->print(&request, nullptr, &engine), 0);

    host.clearLines();
    request.nutzdaten->logContent();
    EXPECT_EQ(service->checkEmpfaenger(&request, &kontext), 610001032);
    EXPECT_THAT(host.lines(LOGLEVEL_SUMMARY),
                ElementsAre("2: KivNutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen",
                            "4: Es liegen keine passenden NDH-Daten zum Uebertragen vor"));
}

TEST_F(DataProcessingServiceTest, APrintWithoutContextOrTaxCaseFailsWithALine) {
    const host::LoadedPlugin plugin(QUOR_PLUGIN_FILE);
    const auto service = plugin.createService<Service>(SERVICE_KIND_DATAPROCESSING);
    for (const auto missing : {&FakeRequest::hasRequestContext, &FakeRequest::hasSteuerfall}) {
        host.clearLines();
        FakeRequest request;
        request.*missing = false;
        EXPECT_NE(service->print(&request, nullptr, &engine), 0);
        EXPECT_THAT(host.lines(LOGLEVEL_ERROR), testing::Not(testing::IsEmpty()));
    }
}

TEST_F(DataProcessingServiceTest, EightThreadsShareOneService) {
    constexpr int THREADS = 8;
    constexpr int ROUNDS = 5;
    const host::LoadedPlugin plugin(QUOR_PLUGIN_FILE);
    const auto service = plugin.createService<Service>(SERVICE_KIND_DATAPROCESSING);
    std::latch start(THREADS);
    std::vector<std::jthread> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            for (int round = 0; round < ROUNDS; ++round) {
                sendToTheWrongReceiver(*service);
                sendAndPrint(*service, std::to_string(i));
            }
        });
    }
    threads.clear();
    EXPECT_EQ(host.lines(LOGLEVEL_WARNING).size(), THREADS * ROUNDS);
}

// What a round leaks is found by the address sanitizer.
TEST_F(DataProcessingServiceTest, TheLibraryIsGoneAfterEachOfAHundredRounds) {
    for (int round = 0; round < 100; ++round) {
        {
            const host::LoadedPlugin plugin(QUOR_PLUGIN_FILE);
            const auto service = plugin.createService<Service>(SERVICE_KIND_DATAPROCESSING);
            FakeRequest unreadable("<");
            EXPECT_EQ(service->process(&unreadable), 610301006);
            sendAndPrint(*service, "round");
            ASSERT_TRUE(isPluginLoaded());
        }
        ASSERT_FALSE(isPluginLoaded()) << round;
    }
}

}  // namespace
}  // namespace quor::zahlstellenblatt
