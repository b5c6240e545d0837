/*
 * Lets a test write templates, occurrences and field values as short texts and run a controller on
 * them. `templateOf` expands the shorthand and leaves the rest to the template parser, and the
 * other two text functions build on it. The constructor of `TestController` splits its data into
 * entries and hands each value to `set`, which fills the store.
 */
#include "tests/support/rules/TestController.h"

#include "rules/evaluation/identifiers/IndexTemplateBuilder.h"
#include "rules/evaluation/identifiers/IndexTemplateParser.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0::test {
namespace {

struct AcceptAll final : IIterationFilter {
    bool accepts(const IterationState& /*candidate*/) const override { return true; }
};

std::vector<std::string> piecesOf(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (!text.empty()) {
        StringUtil::split(text, separator, pieces);
    }
    return pieces;
}

}  // namespace

IndexTemplate templateOf(std::string_view text) {
    // Static because templates are given its address and may live on after the call.
    static const AcceptAll filter;
    // "Euro:1-3?" loses its "?" and becomes "Euro@-2@1@1-3". The filter is chosen below from the
    // original text, which still has the mark.
    const IndexTemplate parsed =
        parseIndexTemplate(StringUtil::replaceAll(StringUtil::trimRight(text, "?"), ":", "@-2@1@"));
    return IndexTemplateBuilder()
        .initFrom(parsed)
        .setSubTemplate(*parsed.getSubTemplate())
        .setIsField(!text.starts_with('/'))
        .setFilter(text.ends_with('?') ? &filter : nullptr)
        .build();
}

IndexTemplates templatesOf(std::string_view text) {
    IndexTemplates templates;
    for (const std::string& piece : piecesOf(text, ' ')) {
        templates.push_back(templateOf(piece));
    }
    return templates;
}

RtInternalIdentifier occurrenceOf(std::string_view text) {
    return identifierFromTemplate(templateOf(text), {});
}

RuleRun::RuleRun(const TestDatenart& datenart) : TestStore({}, datenart) {
    context.evaluationTime = {{2025, 3, 3}, {14, 30, 0}};
}

// `RuleRun` must stay the first base: the store, logger and context whose addresses go to
// `RuntimeController` then exist already.
TestController::TestController(std::string_view data, const TestDatenart& datenart)
    : RuleRun(datenart), RuntimeController(nullptr, &store, &logger, &context, &datenart.meta()) {
    for (const std::string& entry : piecesOf(data, ' ')) {
        // The first "=" separates, so a value may contain others. An entry without one makes the
        // next `substr` throw `std::out_of_range`.
        const std::string name = entry.substr(0, entry.find('='));
        const std::string werte = entry.substr(name.size() + 1);
        if (name.find('@') != std::string::npos) {
            set(occurrenceOf(name), werte);
            continue;
        }
        // Rows count from 1, and "_" uses up a number too: "Euro=3|_|!" sets row 1, skips row 2
        // and marks row 3.
        int row = 0;
        for (const std::string& wert : piecesOf(werte, '|')) {
            set({name, {1, ++row}, INDEX_NONE}, wert);
        }
    }
}

void TestController::set(const RtInternalIdentifier& identifier, const std::string& wert) {
    if (wert == "!") {
        store.addIdentifier(identifier);
    } else if (wert != "_") {
        store.setWert(identifier, wert, wert);
    }
}

}  // namespace sorvikrules_51_0::test
