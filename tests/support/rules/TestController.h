#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/evaluation/controller/RuntimeController.h"
#include "tests/support/rules/RecordingLogger.h"
#include "tests/support/rules/TestStore.h"

namespace sorvikrules_51_0::test {

// Templates are written in their text form, with two additions: "Euro:1-3" is short for the rows "Euro@-2@1@1-3" of the
// form "Haupt", and a closing "?" attaches a filter that accepts everything. A name without "/" is a field.

IndexTemplate templateOf(std::string_view text);
/// Separated by spaces.
IndexTemplates templatesOf(std::string_view text);
RtInternalIdentifier occurrenceOf(std::string_view text);

/// What a controller is connected to.
struct RuleRun : TestStore {
    explicit RuleRun(const TestDatenart& datenart);

    RecordingLogger log;
    ValidationLogger logger{&log};
};

/// A controller over a store of its own. Now is 3 March 2025, 14:30.
class TestController final : public RuleRun, public RuntimeController {
public:
    /// `data` lists entries separated by spaces. "Saldo@1@1@2@1=5" sets one occurrence, and "Euro=3|_|!" the rows of a
    /// field in "Haupt", however many its record allows. "_" leaves one absent, "!" makes it not applicable.
    explicit TestController(std::string_view data = {}, const TestDatenart& datenart = beispiel());

    void notifyRuleNotEvaluated(const std::string& reason) override { reasons.push_back(reason); }

    std::vector<std::string> reasons;

private:
    void set(const RtInternalIdentifier& identifier, const std::string& wert);
};

}  // namespace sorvikrules_51_0::test
