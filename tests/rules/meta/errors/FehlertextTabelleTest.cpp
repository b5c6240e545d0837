#include <gmock/gmock.h>

#include "rules/meta/errors/FehlertextTabelle.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

std::string document(const std::string& idName, const std::vector<int>& ids) {
    std::vector<std::string> entries;
    for (const int id : ids) {
        entries.push_back("{\"" + idName + "\": " + intToString(id) + R"(, "errorKey": "k", "errorText": "t"})");
    }
    return R"({"formalErrors": [)" + StringUtil::join(entries, ',') + "]}";
}

TEST(FehlertextTabelle, RefusesAnInconsistentDocument) {
    const std::pair<std::string, const char*> cases[] = {
        {document("runtimeFormalError", {7, 7}), "Mehrmals verwendeter runtimeFormalError 7"},
        {document("runtimeFormalError", {1, 2}), "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
        {document("feldTypVordefiniertFehlerId", {601, 601}), "Mehrmals verwendete feldTypVordefiniertFehlerId 601"},
        {document("feldTypVordefiniertFehlerId", {-1, 601}), "muß einziger Eintrag"},
        {document("feldTypVordefiniertFehlerId", {601, -1}), "muß einziger Eintrag"},
        {R"({"formalErrors": [{"errorKey": "k"}]})", "errorText"},
        {"{}", "formalErrors"},
        {"{", "expected"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(
            [&] { FehlertextTabelle{c.first}; },
            testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                testing::StartsWith("Fehler beim Initialisieren der Fehlertexte: "), testing::HasSubstr(c.second))));
    }
}

}  // namespace
}  // namespace sorvikrules_51_0
