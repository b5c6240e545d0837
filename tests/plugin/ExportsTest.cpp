#include <iterator>
#include <sstream>

#include <gmock/gmock.h>

#include "host/LoadedPlugin.h"
#include "platform/SharedLibrary.h"
#include "quorapi/plugin/IProcessingInfoService.h"
#include "quorapi/plugin/ISchemaResolverService.h"
#include "quorapi/plugin/ISelectListService.h"
#include "quorapi/plugin/ISorvikDataProcessingService.h"
#include "tests/support/host/FakeHost.h"
#include "tests/support/platform/Command.h"

namespace quor::zahlstellenblatt {
namespace {

using namespace plugin2::iface;
using platform::test::runCommand;
using testing::ElementsAre;

constexpr const char* INFO_EXPORT = "quor_plugin_get_processinginformation_service";
constexpr const char* PROCESSING_EXPORT = "quor_plugin_get_sorvikdataprocessing_service";
constexpr const char* SELECT_LIST_EXPORT = "quor_plugin_get_selectlistservice_zahlstellenblatt";
constexpr const char* RESOLVER_EXPORT = "quor_plugin_get_schema_resolver_service_signatur";

TEST(Exports, AreExactlySixFunctionsOfALibraryThatCarriesTheRulesRuntime) {
    std::istringstream symbols(runCommand({"nm", "--dynamic", "--defined-only", "-j", QUOR_PLUGIN_FILE}).output);
    EXPECT_THAT(std::vector(std::istream_iterator<std::string>(symbols), {}),
                testing::UnorderedElementsAre("quor_plugin2_initialize", INFO_EXPORT, PROCESSING_EXPORT,
                                              SELECT_LIST_EXPORT, RESOLVER_EXPORT, "quor_plugin_get_types"));
    const std::string all = runCommand({"nm", "--demangle", "--defined-only", QUOR_PLUGIN_FILE}).output;
    EXPECT_NE(all.find("sorvikrules_51_0::MetaDatenartVZApp::getWertParams"), std::string::npos);
}

TEST(Exports, RegisterTheVersionsAndFourServicesInOrder) {
    struct MockHost : IPluginHost {
        MOCK_METHOD(void, setPluginVersion, (const std::string&, const std::string&, const std::string&), (override));
        MOCK_METHOD(void, registerService, (int, const std::string&, const std::string&, const ServiceProperties&),
                    (override));
    } host;
    const testing::InSequence inOrder;
    EXPECT_CALL(host, setPluginVersion("41, 2, 4, 0", "2024, 41, 2, 4", "39.2.0.0"));
    for (const auto& [kind, name] :
         {std::pair{4, INFO_EXPORT}, {2, PROCESSING_EXPORT}, {1, SELECT_LIST_EXPORT}, {7, RESOLVER_EXPORT}}) {
        EXPECT_CALL(host, registerService(kind, name, "Zahlstellenblatt", testing::IsEmpty()));
    }
    const platform::SharedLibrary library(QUOR_PLUGIN_FILE);
    EXPECT_TRUE(library.function<bool(IPluginHost*)>("quor_plugin2_initialize")(&host));

    std::vector<int> types{9};
    library.function<void(std::vector<int>&)>("quor_plugin_get_types")(types);
    EXPECT_THAT(types, ElementsAre(9, 2));
}

template <class Service>
void expectOwnContexts(const char* exportName) {
    SCOPED_TRACE(exportName);
    const platform::SharedLibrary library(QUOR_PLUGIN_FILE);
    const auto create = library.function<Service*(IServiceContext*)>(exportName);
    bool firstDeleted = false;
    bool secondDeleted = false;
    auto* context = new test::FakeServiceContext(&secondDeleted);
    std::unique_ptr<Service> first(create(new test::FakeServiceContext(&firstDeleted)));
    const std::unique_ptr<Service> second(create(context));
    first.reset();
    EXPECT_TRUE(firstDeleted);
    EXPECT_FALSE(secondDeleted);
    EXPECT_EQ(second->getContext(), context);
    EXPECT_EQ(second->getContextConst(), context);
}

TEST(Exports, CreateServicesThatEachOwnTheirContext) {
    expectOwnContexts<IProcessingInfoService>(INFO_EXPORT);
    expectOwnContexts<ISorvikDataProcessingService>(PROCESSING_EXPORT);
    expectOwnContexts<ISelectListService>(SELECT_LIST_EXPORT);
    expectOwnContexts<ISchemaResolverService>(RESOLVER_EXPORT);
}

TEST(Exports, DescribeTheDataType) {
    const host::LoadedPlugin plugin(QUOR_PLUGIN_FILE);
    const auto infos = plugin.createService<IProcessingInfoService>(SERVICE_KIND_PROCESSINGINFO);
    infos->setInfo("allowPrinting", "false");
    const std::pair<const char*, const char*> expected[] = {
        {"isBetaVersion", "false"},
        {"verfahren", "SorvikSignatur"},
        {"datenArt", "Zahlstellenblatt"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"validReceiver", "C"},
    };
    std::string value;
    for (const auto& [key, wanted] : expected) {
        EXPECT_TRUE(infos->getInfo(key, value));
        EXPECT_EQ(value, wanted) << key;
    }
    EXPECT_FALSE(infos->getInfo("allowMultipleData", value));
    EXPECT_EQ(value, "C");

    std::vector<std::string> werte;
    EXPECT_EQ(plugin.createService<ISelectListService>(SERVICE_KIND_SELECTLIST)->getSelectList("x", werte), 610001008);
}

}  // namespace
}  // namespace quor::zahlstellenblatt
