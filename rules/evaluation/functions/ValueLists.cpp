/*
 * Checks values against lists, or against each other, and answers VALID, INVALID or UNDECIDED. The
 * overloads of wertInListe and wertNichtInListe look at a single occurrence; the other functions
 * walk the occurrences of several templates. There the overloads form a chain: the values of list
 * templates are gathered into a text set, Comparison derives the numbers and the mode of
 * comparison, and the overload with the full list does the walk. Doubt about a gathered list is
 * added at the end by the outermost overload.
 */
#include "rules/evaluation/functions/ValueLists.h"

#include <algorithm>

#include "rules/evaluation/functions/Walks.h"

namespace sorvikrules_51_0 {
namespace {

/// Whether `holds` answers true for some occurrence, against a list that may be `unsicher`.
ValidType someWert(const RuntimeController& controller, const IterationState& state, const IndexTemplates& templates,
                   Narrowing narrowing, bool unsicher, const auto& holds) {
    // The order of the templates matters, since the first one with a hit decides. If an unfiltered
    // template and a filtered repeatable one both have a match, the result is VALID with the
    // unfiltered one in front and UNDECIDED the other way round, given a list that is certain.
    const ValidType found = firstHit(templates, [&](const IndexTemplate& indexTemplate) {
        return anySelected(controller, state, indexTemplate, narrowing, holds);
    });
    return validAnd(found, validUnless(unsicher));
}

/// A list of texts as the first of the templates compares with it.
struct Comparison {
    Comparison(const RuntimeController& controller, const IndexTemplates& templates, const TextSet& texts)
        : alsZahl(startsWithZahlFeld(controller, templates)), numbers(RuntimeController::toNumberSet(texts, alsZahl)) {}

    // Must stay declared before `numbers`: members are initialised in this order, and the
    // initialiser of `numbers` reads it.
    bool alsZahl;
    NumberSet numbers;
};

}  // namespace

// The template must name a single occurrence, because `identifierFromTemplate` throws for one with
// a layer range.
ValidType wertInListe(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field,
                      const NumberSet& list) {
    const std::string& text = controller.getWertText(identifierFromTemplate(field, state));
    const KivRationalNumber number(text);
    const auto found = list.find(number);
    // The lookup goes by the ordering of the set, which takes an undefined number for equal to
    // everything, so the element found is compared once more with `==`. An empty text also gets as
    // far as the lookup and is turned down here.
    return validIf(!text.empty() && found != list.end() && *found == number && !RuntimeController::istUnsicher(*found));
}

ValidType wertInListe(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field,
                      const std::set<KivString>& list) {
    const KivString text = controller.getKivString(identifierFromTemplate(field, state));
    return validIf(text.hasValue() && list.contains(text));
}

ValidType wertNichtInListe(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field,
                           const NumberSet& list) {
    const std::string& text = controller.getWertText(identifierFromTemplate(field, state));
    if (text.empty()) {
        return ValidType::INVALID;
    }
    const KivRationalNumber number(text);
    bool uncertain = false;
    // Goes through the elements instead of calling `find`, because others than an equal one count
    // too. An incomplete element does not end the walk, as a later one may be invalid or equal.
    // For the value 5, the list 3, 5 gives INVALID, while 3 and an incomplete 5 give UNDECIDED.
    for (const KivRationalNumber& element : list) {
        if (element.isInvalid() || (!element.isIncomplete() && element == number)) {
            return ValidType::INVALID;
        }
        uncertain = uncertain || element.isIncomplete();
    }
    return validUnless(uncertain);
}

ValidType wertNichtInListe(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field,
                           const std::set<KivString>& list) {
    const KivString text = controller.getKivString(identifierFromTemplate(field, state));
    if (!text.hasValue() || list.contains(text)) {
        return ValidType::INVALID;
    }
    const auto flagged = std::find_if(list.begin(), list.end(), RuntimeController::istUnsicher);
    return flagged == list.end() ? ValidType::VALID : undecidedIf(!flagged->isInvalid());
}

ValidType keinWertInListe(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates, const IndexTemplates& list) {
    TextSet texts;
    bool unsicher = false;
    if (!controller.collectWertTexte(state, list, texts, unsicher)) {
        return ValidType::INVALID;
    }
    return validAnd(keinWertInListe(controller, state, templates, texts), validUnless(unsicher));
}

ValidType keinWertInListe(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates, const TextSet& texts) {
    const Comparison list(controller, templates, texts);
    return keinWertInListe(controller, state, templates, list.numbers, texts, false, false, list.alsZahl);
}

ValidType keinWertInListe(const RuntimeController& controller, const IterationState& state,
                          const IndexTemplates& templates, const NumberSet& numbers, const TextSet& texts,
                          bool unsicher, bool ungueltig, bool alsZahl) {
    if (ungueltig) {
        return ValidType::INVALID;
    }
    // Gathers the reasons against a final VALID: an uncertain list, an absent value, a filter or
    // what `narrowAboveRow` reports. It is read only once the walk has found no contradiction.
    bool offen = unsicher;
    // Answers false for an absent occurrence so that the walk goes on, having noted it in `offen`.
    // With any other status, whatever `isWertNichtInSets` does not confirm as outside the list
    // counts as a contradiction.
    const auto contradicts = [&](const RtInternalIdentifier& identifier) {
        if (controller.getIdentifierStatus(identifier) == IdentifierStatus::ABSENT) {
            offen = true;
            return false;
        }
        return !controller.isWertNichtInSets(identifier, numbers, texts, alsZahl);
    };
    for (const IndexTemplate& indexTemplate : templates) {
        TemplateIteration iteration(indexTemplate, state);
        // `narrowAboveRow` stands on the left of `||` so that it also runs for a template with a
        // filter. The filter counts here even when the template is not repeatable, unlike in
        // `firstHit`, because such a template is iterated too.
        offen |= controller.narrowAboveRow(iteration) || hasFilter(indexTemplate);
        iteration.shortenGaps(*controller.getDataStore());
        // One contradiction outweighs all doubt. With the values 4 and 7, a list holding 7 gives
        // INVALID even if a third value is absent; a list of 9 alone would then give UNDECIDED.
        if (anyOccurrence(iteration, contradicts)) {
            return ValidType::INVALID;
        }
    }
    return validUnless(offen);
}

ValidType einWertInListe(const RuntimeController& controller, const IterationState& state,
                         const IndexTemplates& templates, const IndexTemplates& list) {
    TextSet texts;
    const bool unsicher = controller.collectPresentWertTexte(state, list, texts);
    return validAnd(einWertInListe(controller, state, templates, texts), validUnless(unsicher));
}

ValidType einWertInListe(const RuntimeController& controller, const IterationState& state,
                         const IndexTemplates& templates, const TextSet& texts) {
    const Comparison list(controller, templates, texts);
    return einWertInListe(controller, state, templates, list.numbers, texts, false, list.alsZahl);
}

ValidType einWertInListe(const RuntimeController& controller, const IterationState& state,
                         const IndexTemplates& templates, const NumberSet& numbers, const TextSet& texts, bool unsicher,
                         bool alsZahl) {
    if (texts.empty()) {
        return ValidType::INVALID;
    }
    return someWert(controller, state, templates, Narrowing::TO_STORE_AND_REGISTRY, unsicher,
                    [&](const RtInternalIdentifier& identifier) {
                        return controller.isWertInSets(identifier, numbers, texts, alsZahl);
                    });
}

ValidType einWertNichtInListe(const RuntimeController& controller, const IterationState& state,
                              const IndexTemplates& templates, const IndexTemplates& list) {
    // Without a value to look up, the list is not worth collecting.
    if (hitAmongPresent(controller, state, templates, [](const RtInternalIdentifier&) { return true; }) ==
        ValidType::INVALID) {
        return ValidType::INVALID;
    }
    TextSet texts;
    bool unsicher = false;
    if (!controller.collectWertTexte(state, list, texts, unsicher)) {
        return ValidType::INVALID;
    }
    return validAnd(einWertNichtInListe(controller, state, templates, texts), validUnless(unsicher));
}

ValidType einWertNichtInListe(const RuntimeController& controller, const IterationState& state,
                              const IndexTemplates& templates, const TextSet& texts) {
    const Comparison list(controller, templates, texts);
    return einWertNichtInListe(controller, state, templates, list.numbers, texts, false, false, list.alsZahl);
}

ValidType einWertNichtInListe(const RuntimeController& controller, const IterationState& state,
                              const IndexTemplates& templates, const NumberSet& numbers, const TextSet& texts,
                              bool unsicher, bool ungueltig, bool alsZahl) {
    if (ungueltig) {
        return ValidType::INVALID;
    }
    return someWert(controller, state, templates, Narrowing::TO_STORE, unsicher,
                    [&](const RtInternalIdentifier& identifier) {
                        return controller.isWertNichtInSets(identifier, numbers, texts, alsZahl);
                    });
}

ValidType enthaeltDoppelteWerte(const RuntimeController& controller, const IterationState& state,
                                const IndexTemplates& templates) {
    const bool alsZahl = startsWithZahlFeld(controller, templates);
    NumberSet numbers;
    TextSet texts;
    // The sets are shared by all templates, so a value of one template also counts as repeated in
    // another. For 3, 5, 3 the third insert finds its value already there, which ends the walk.
    return hitAmongPresent(controller, state, templates, [&](const RtInternalIdentifier& identifier) {
        if (!alsZahl) {
            return !texts.insert(controller.getWertText(identifier)).second;
        }
        // An undefined number equals nothing, but the set would take it for equal to everything.
        const KivRationalNumber number = controller.getKivRationalNumber(identifier);
        return !number.isUndefined() && !numbers.insert(number).second;
    });
}

}  // namespace sorvikrules_51_0
