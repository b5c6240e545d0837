#include <gmock/gmock.h>

#include "comp/quorkiv2/BaseResolverService.h"
#include "comp/quorkiv2/DataProcessingInfo.h"
#include "comp/quorkiv2/ProcessingInfoService.h"

namespace quor::kiv2 {
namespace {

TEST(ProcessingInfos, NoDataTypeDecidesWhetherItIsABetaVersion) {
    EXPECT_EQ(makeProcessingInfos({{"b", "1"}, {"isBetaVersion", "true"}, {"a", "2"}}),
              (iface::ProcessingInfos{{"isBetaVersion", "false"}, {"b", "1"}, {"a", "2"}}));
    EXPECT_EQ(addProcessingInfos(nullptr, {{"a", "1"}}), nullptr);
}

TEST(ProcessingInfos, AnUnsignedInfoIsFoundOnlyWhenItIsANumber) {
    const DataProcessingInfo info({{"max", "4294967295"}, {"over", "4294967296"}, {"text", "abc"}});
    for (const std::string_view key : {"max", "over", "text", "absent"}) {
        bool found = key != "max";
        EXPECT_EQ(info.getUnsignedInfo(key, found), key == "max" ? 4294967295 : 0) << key;
        EXPECT_EQ(found, key == "max") << key;
    }
}

TEST(BaseResolverService, PrefersCallbacksAndThenTheFirstSchemaOfAName) {
    static constexpr BaseResolverService::SchemaCallback CALLBACKS[] = {
        {"a.xsd", [](std::size_t& inflated, std::size_t& compressed) {
             inflated = 9;
             compressed = 4;
             return "made";
         }}};
    static constexpr BaseResolverService::Schema SCHEMAS[] = {
        {"a.xsd", "x", 1}, {"b.xsd", "first", 7}, {"b.xsd", "y", 2}};
    BaseResolverService service(nullptr, CALLBACKS);
    service.addSchemas(SCHEMAS);

    const char* data = nullptr;
    std::size_t inflated = 0;
    std::size_t compressed = 0;
    const auto resolve = [&](const char* name) {
        const bool found = service.resolveSchema(name, data, inflated, compressed);
        return std::tuple(found, std::string(data, compressed), inflated);
    };
    EXPECT_THAT(resolve("a.xsd"), testing::FieldsAre(true, "made", 9));
    EXPECT_THAT(resolve("b.xsd"), testing::FieldsAre(true, "first", 7));
    EXPECT_THAT(resolve("B.xsd"), testing::FieldsAre(false, "first", 0));

    std::string name = "untouched";
    EXPECT_FALSE(service.getRootSchemaName(name));
    EXPECT_EQ(name, "untouched");
    EXPECT_EQ(service.getVersion(), "NN");
}

}  // namespace
}  // namespace quor::kiv2
