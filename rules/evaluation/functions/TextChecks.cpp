/*
 * Checks texts against regular expressions, predefined field types and the categories of a string
 * format. Field texts come from the controller, and formats from its metadata or from a predefined
 * type's name. A missing text gives `INVALID` in each check, also in those that look for a
 * mismatch, so a check and its opposite can both be `INVALID`.
 */
#include "rules/evaluation/functions/TextChecks.h"

#include <stdexcept>

#include "rules/evaluation/functions/Walks.h"
#include "rules/evaluation/store/EvaluationContext.h"
#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/formats/FormatDefinitionString.h"
#include "rules/meta/formats/FormatDefinitionVordefiniert.h"
#include "rules/meta/text/RegexCache.h"

namespace sorvikrules_51_0 {
namespace {

ValidType hatGueltigkeit(const RuntimeController& controller, const RtInternalIdentifier& identifier,
                         std::string_view feldtypName, bool gueltig) {
    if (!controller.isPresent(identifier)) {
        return ValidType::INVALID;
    }
    const FormatDefinitionVordefiniert format(KEINE_GRENZE, KEINE_GRENZE, feldtypName);
    const int ergebnis = format.pruefeWert(controller.getWertText(identifier), controller.getContext()->defdaten);
    // Comparing the two booleans serves both callers: a failed check gives false, which equals a
    // `gueltig` of false and so yields `VALID`.
    return validIf((ergebnis == PRUEFUNG_GUELTIG) == gueltig);
}

const FormatDefinitionString& stringFormat(const RuntimeController& controller, const std::string& name) {
    const auto* format =
        dynamic_cast<const FormatDefinitionString*>(controller.getMetaData()->getFormatDefinition(name));
    // `dynamic_cast` gives null both for a null pointer and for a format of another kind, so both
    // end in this exception.
    if (format == nullptr) {
        throw std::invalid_argument("Fehlerhafte Codeerzeugung: Das Feld <" + name + "> hat keine Kategorien.");
    }
    return *format;
}

}  // namespace

const Regex& getCompiledPattern(const std::string& pattern) {
    // The local static is built once, on the first call, and then shared by all controllers of the
    // process.
    static RegexCache cache;
    return cache.get(pattern);
}

ValidType passtZuMuster(const RuntimeController& /*controller*/, int code, const KivString& text,
                        const std::string& pattern) {
    // The `!=` turns the match round for `PASST_NICHT_ZU_MUSTER`: no match gives false != true,
    // hence `VALID`. Any other code asks for a match.
    return validIf(text.hasValue() &&
                   getCompiledPattern(pattern).passtGanz(text.getValue()) != (code == PASST_NICHT_ZU_MUSTER));
}

ValidType istGueltigVordefiniert(const RuntimeController& controller, const IterationState& state,
                                 const IndexTemplate& field, std::string_view feldtypName) {
    return hatGueltigkeit(controller, identifierFromTemplate(field, state), feldtypName, true);
}

ValidType istUngueltigVordefiniert(const RuntimeController& controller, const IterationState& state,
                                   const IndexTemplate& field, std::string_view feldtypName) {
    return hatGueltigkeit(controller, identifierFromTemplate(field, state), feldtypName, false);
}

ValidType wertInKategorien(const RuntimeController& controller, const IterationState& state,
                           const IndexTemplates& templates, const std::vector<KivString>& categories) {
    std::vector<std::string> categoryTexts;
    for (const KivString& category : categories) {
        const bool endsTheList = category.isInvalid() || !category.hasValue();
        // A category that is invalid or has no value is accepted only in last place, an incomplete
        // one nowhere. The addresses tell the last entry apart, so the loop has to bind by
        // reference; a copy would never compare equal.
        if (category.isIncomplete() || (endsTheList && &category != &categories.back())) {
            return ValidType::INVALID;
        }
        categoryTexts.push_back(category.getValue());
    }
    if (templates.empty()) {
        throw std::out_of_range("invalid vector subscript");
    }
    const IndexTemplate& field = templates.front();
    const std::string& wert = controller.getWertText(identifierFromTemplate(field, state));
    // The empty text is ruled out first, so a field without a value does not reach the exception
    // in `stringFormat`.
    return validIf(!wert.empty() &&
                   stringFormat(controller, field.getName()).getWerteFuerKategorien(categoryTexts).contains(wert));
}

}  // namespace sorvikrules_51_0
