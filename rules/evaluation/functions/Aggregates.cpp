/*
 * Folds the values of many occurrences into a single number, date or text. Most functions only
 * choose a combiner type and hand it to the controller, which walks the templates, or to the list
 * fold when the values have already been read. The sum of products is different: it walks its
 * occurrences here, in pairs, and settles the flags of the result itself. Nothing is shared
 * between calls, since each fold creates its own combiner.
 */
#include "rules/evaluation/functions/Aggregates.h"

#include <stdexcept>
#include <type_traits>
#include <vector>

#include "rules/evaluation/controller/DateCombiner.h"
#include "rules/evaluation/controller/FirstValueCombiner.h"
#include "rules/evaluation/controller/NumberCombiner.h"
#include "rules/evaluation/controller/NumberOfDifferentValuesCombiner.h"
#include "rules/evaluation/functions/Walks.h"
#include "rules/evaluation/iteration/PairedIteration.h"
#include "rules/evaluation/store/RtDataStore.h"

namespace sorvikrules_51_0 {
namespace {

// Every call starts with a new combiner, so no fold can see what an earlier one gathered. The
// fixed `true` sets these folds apart from `ersterWert`, which passes `false` to the same
// `aggregate`.
template <typename CombinerType>
auto foldKnown(const RuntimeController& controller, const IterationState& state, const IndexTemplates& templates) {
    CombinerType combiner;
    return controller.aggregate(state, templates, combiner, true);
}

// `aggregateList` is static, so the overloads that come here leave their controller unused.
// `Values` is deduced, which lets the same fold serve a `NumberSet` and a vector of dates.
template <typename CombinerType, typename Values>
auto foldList(const Values& values) {
    CombinerType combiner;
    return RuntimeController::aggregateList(values, combiner);
}

// Chosen at compile time. Any type other than `KivString` and `KivDate` falls through to the
// number combiner, so a further value type needs a branch of its own here.
template <typename T>
using FirstValueCombiner = std::conditional_t<
    std::is_same_v<T, KivString>, FirstValueCombinerString,
    std::conditional_t<std::is_same_v<T, KivDate>, FirstValueCombinerDate, NumberCombiner::FirstValueCombinerNumber>>;

}  // namespace

KivRationalNumber summe(const RuntimeController& controller, const IterationState& state,
                        const IndexTemplates& templates) {
    return foldKnown<NumberCombiner::SummeCombiner>(controller, state, templates);
}

// Only the first and the last template supply factors. One between them is not multiplied, but is
// narrowed like the others and can still leave the result open.
KivRationalNumber summeProdukte(const RuntimeController& controller, const IterationState& state,
                                const IndexTemplates& templates) {
    // Has to come before `front()` and `back()`, which are undefined on an empty vector.
    if (templates.empty()) {
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: summeProdukte braucht mindestens ein Feld.");
    }
    bool offen = false;
    std::vector<TemplateIteration> factors;
    factors.reserve(templates.size());
    for (const IndexTemplate& indexTemplate : templates) {
        // `narrowToStore` stands on the left of `||` so that it runs for every template. With the
        // operands swapped, a template with a filter would skip the narrowing.
        offen |= controller.narrowToStore(factors.emplace_back(indexTemplate, state)) || hasFilter(indexTemplate);
    }
    const RtDataStore& store = *controller.getDataStore();
    // A single template is paired with itself: the values 2, 3, 4 and 5 give 2 * 3 + 4 * 5 = 26.
    // With two templates the pairs take one occurrence from each.
    PairedIteration pairs = factors.size() == 1 ? PairedIteration(factors.front(), store)
                                                : PairedIteration(factors.front(), factors.back(), store);

    // Of the pairs without data it sees only one. Each of them would add 0 with the flags of two absent values, and
    // adding that once more changes nothing.
    KivRationalNumber sum = wholeNumber(0);
    while (pairs.hasNext()) {
        const auto [x, y] = pairs.next();
        // One occurrence that is not applicable, on either side, settles the result, whatever has
        // been summed so far.
        if (!controller.isIdentifierApplicable(x) || !controller.isIdentifierApplicable(y)) {
            return KivRationalNumber::INVALID;
        }
        sum = sum + controller.getKivRationalNumber(x) * controller.getKivRationalNumber(y);
    }
    // Known only once the walk has ended, so an occurrence that is not applicable in an earlier
    // pair returns an invalid number instead of throwing.
    if (pairs.leavesOneUnpaired()) {
        throw std::runtime_error("Fehlerhafter Aufruf: summeProdukte ueber das eine Index-Template <" +
                                 templates.front().getName() +
                                 "> findet eine ungerade Anzahl von Vorkommen; das letzte bleibt ohne Partner.");
    }
    // An open result keeps the value of the sum but gets fixed flags: it may be greater and may be
    // smaller, because a product that was left out could have either sign.
    return offen ? KivRationalNumber(sum.getValue(), false, true, true, false) : sum;
}

KivRationalNumber maxWert(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates) {
    return foldKnown<NumberCombiner::MaxWertCombiner>(controller, state, templates);
}

KivRationalNumber maxWert(const RuntimeController& /*controller*/, const NumberSet& numbers) {
    return foldList<NumberCombiner::MaxWertCombiner>(numbers);
}

KivRationalNumber minWert(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates) {
    return foldKnown<NumberCombiner::MinWertCombiner>(controller, state, templates);
}

KivRationalNumber minWert(const RuntimeController& /*controller*/, const NumberSet& numbers) {
    return foldList<NumberCombiner::MinWertCombiner>(numbers);
}

KivDate maxDatum(const RuntimeController& controller, const IterationState& state, const IndexTemplates& templates) {
    return foldKnown<DateCombiner::MaxValueCombiner>(controller, state, templates);
}

KivDate maxDatum(const RuntimeController& /*controller*/, const std::vector<KivDate>& dates) {
    return foldList<DateCombiner::MaxValueCombiner>(dates);
}

KivDate minDatum(const RuntimeController& controller, const IterationState& state, const IndexTemplates& templates) {
    return foldKnown<DateCombiner::MinValueCombiner>(controller, state, templates);
}

KivDate minDatum(const RuntimeController& /*controller*/, const std::vector<KivDate>& dates) {
    return foldList<DateCombiner::MinValueCombiner>(dates);
}

template <typename T>
T ersterWert(const RuntimeController& controller, const IterationState& state, const IndexTemplates& templates) {
    FirstValueCombiner<T> combiner;
    return controller.aggregate(state, templates, combiner, false);
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. `T` is deduced from the return type.
template KivString ersterWert(const RuntimeController&, const IterationState&, const IndexTemplates&);
template KivDate ersterWert(const RuntimeController&, const IterationState&, const IndexTemplates&);
template KivRationalNumber ersterWert(const RuntimeController&, const IterationState&, const IndexTemplates&);

template <typename T>
KivRationalNumber anzahlVerschiedenerWerte(const RuntimeController& controller, const IterationState& state,
                                           const IndexTemplates& templates) {
    return foldKnown<NumberOfDifferentValuesCombiner<T>>(controller, state, templates);
}

// `T` appears nowhere in the signature of this function, which returns a number for each value
// type, so it has to be named explicitly.
template KivRationalNumber anzahlVerschiedenerWerte<KivString>(const RuntimeController&, const IterationState&,
                                                               const IndexTemplates&);
template KivRationalNumber anzahlVerschiedenerWerte<KivDate>(const RuntimeController&, const IterationState&,
                                                             const IndexTemplates&);
template KivRationalNumber anzahlVerschiedenerWerte<KivRationalNumber>(const RuntimeController&, const IterationState&,
                                                                       const IndexTemplates&);

}  // namespace sorvikrules_51_0
