// Index templates, resolved and iterated over a store of the example data type. Input: a line each for the template,
// an outer template, the indices of the state, its key and the options ("f" a field, "p" relative to the parent, "r"
// with a filter), then one entry of a `TestStore` per line.

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "fuzz/FuzzInput.h"
#include "rules/evaluation/identifiers/IndexTemplateBuilder.h"
#include "rules/evaluation/identifiers/IndexTemplateParser.h"
#include "rules/evaluation/iteration/MultiTemplateIteration.h"
#include "rules/evaluation/store/Applicability.h"
#include "tests/support/rules/TestStore.h"

namespace sorvikrules_51_0 {
namespace {

using quor::fuzz::require;
using Identifiers = std::vector<RtInternalIdentifier>;

constexpr std::size_t MAX_STEPS = 300;
constexpr int MAX_FILTER_CALLS = 5000;

struct TooManySteps {};

/// Rejects every third index. It ends the run of a range in which it would reject for ever.
class BoundedFilter final : public IIterationFilter {
public:
    bool accepts(const IterationState& candidate) const override {
        if (++calls_ > MAX_FILTER_CALLS) {
            throw TooManySteps();
        }
        require(candidate.getParent() != nullptr, "a candidate has a parent");
        return candidate.getLastIndex() % 3 != 0;
    }

private:
    mutable int calls_ = 0;
};

/// Runs one check, which faulty templates, states and entries may end by the errors of wrong use.
template <typename Check>
void allowingWrongUse(const Check& check) {
    try {
        check();
    } catch (const std::logic_error&) {
    } catch (const boost::bad_lexical_cast&) {
    }
}

/// None when there are too many.
std::optional<Identifiers> walk(const TemplateIteration& iteration) {
    Identifiers identifiers;
    for (IdentifierIterator it = iteration.identifiers(); it.hasNext();) {
        if (identifiers.size() == MAX_STEPS) {
            return std::nullopt;
        }
        identifiers.push_back(it.next());
        require(identifiers.size() == 1 || identifiers.end()[-2] < identifiers.back(), "identifiers ascend");
    }
    return identifiers;
}

void checkResolution(const RtInternalIdentifier& identifier, const RtDataStore& store) {
    const RtInternalIdentifier resolved = store.resolve(identifier);
    require(resolved.getSemanticIndexSpec().isEmpty(), "a resolved identifier has no semantic key");
    require(store.hasWert(resolved) == store.hasWert(identifier), "resolving keeps the value");
    require(store.toExternalIdentifier(identifier).getIndices() == resolved.getIndices(), "exported resolved");
    require(!store.isRegistered(resolved, true) || !isApplicableInStore(identifier, store, true),
            "what is registered is not applicable");
    require(store.getWertText(identifier) == store.getWertText(resolved), "resolving keeps the text");
}

void checkIteration(const IndexTemplate& indexTemplate, const IterationState& state, const RtDataStore& store) {
    TemplateIteration iteration(indexTemplate, state);
    const std::optional<Identifiers> all = walk(iteration);
    require(!all || all->empty() || indexTemplate.getFilter() != nullptr ||
                static_cast<int>(all->size()) == iteration.getCombinationCount(),
            "an iteration yields as many identifiers as it has combinations");

    iteration.useStoreRegistry(store);
    // The store counts rows apart from other indices, so only a template that knows its row may be clamped.
    if (indexTemplate.isField() == store.getMetaData()->existiertFeldEindeutig(indexTemplate.getName())) {
        iteration.clampToStore(store, 0);
    }
    const std::optional<Identifiers> narrowed = walk(iteration);
    if (all && narrowed) {
        for (const RtInternalIdentifier& identifier : *all) {
            require(!store.hasWert(identifier) || std::binary_search(narrowed->begin(), narrowed->end(), identifier),
                    "narrowing skips no value");
        }
    }
}

void checkBelowOuter(const IndexTemplate& outer, const IndexTemplate& inner, const IterationState& state,
                     const RtDataStore& store) {
    if (!IterationCursor(outer.makeRange(state)).hasNext()) {
        return;
    }
    MultiTemplateIteration iteration(outer, {inner, outer}, state);
    iteration.clampToStore(store);
    RtInternalIdentifier identifier;
    for (std::size_t step = 0; step < MAX_STEPS; ++step) {
        iteration.next(identifier);
    }
    if (!iteration.advanceOuter()) {
        iteration.next(identifier);
        require(identifier == RtInternalIdentifier(), "the end is the empty identifier");
    }
}

void run(quor::fuzz::FuzzInput input) {
    const IndexTemplate parsed = parseIndexTemplate(input.takeLine());
    const std::string_view outerText = input.takeLine();
    const IterationState parent(parseIndexList(input.takeLine()), "");
    const IterationState state(parent.getIndices(), std::string(input.takeLine()), &parent);
    const std::string_view options = input.takeLine();
    const auto has = [options](char option) { return options.find(option) != std::string_view::npos; };

    const BoundedFilter filter;
    const IndexTemplate indexTemplate = IndexTemplateBuilder()
                                            .initFrom(parsed)
                                            .setSubTemplate(*parsed.getSubTemplate())
                                            .setIsField(has('f'))
                                            .setRelativeToParent(has('p'))
                                            .setFilter(has('r') ? &filter : nullptr)
                                            .build();
    test::TestStore daten;
    while (!input.getRest().empty()) {
        allowingWrongUse([&] { daten.add(input.takeLine()); });
    }
    daten.store.setIndexFieldDefaults();

    allowingWrongUse([&] { checkResolution(identifierFromTemplate(indexTemplate, state), daten.store); });
    allowingWrongUse([&] { checkIteration(indexTemplate, state, daten.store); });
    checkBelowOuter(parseIndexTemplate(outerText), indexTemplate, state, daten.store);
}

}  // namespace
}  // namespace sorvikrules_51_0

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        sorvikrules_51_0::allowingWrongUse([&] { sorvikrules_51_0::run({data, size}); });
    } catch (const sorvikrules_51_0::TooManySteps&) {
        // Not a fault: a filter may reject any number of combinations.
    }
    return 0;
}
