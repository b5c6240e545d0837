#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/evaluation/check/ValidationLogger.h"
#include "rules/evaluation/controller/Combiner.h"
#include "rules/evaluation/controller/RepetitionKey.h"
#include "rules/evaluation/controller/RepetitionNotUniqueErrorCache.h"
#include "rules/evaluation/identifiers/IndexTemplate.h"
#include "rules/evaluation/identifiers/IterationState.h"
#include "rules/evaluation/iteration/IterationRange.h"
#include "rules/evaluation/values/KivDate.h"
#include "rules/evaluation/values/KivRationalNumber.h"
#include "rules/evaluation/values/KivString.h"
#include "rules/evaluation/values/Vergleich.h"

namespace sorvikrules_51_0 {

class FormatDefinitionDatum;
class IMetaDataValidierung;
class RtDataStore;
class TemplateIteration;
struct EvaluationContext;

/// The templates whose occurrences a rule function walks, one template after the other.
using IndexTemplates = std::vector<IndexTemplate>;
using TextSet = std::set<std::string>;
/// Ordered by value.
using NumberSet = std::set<KivRationalNumber>;

enum class IdentifierStatus { PRESENT = 0, ABSENT = 1, NOT_APPLICABLE = 2 };

/// The base of a data type's generated controller: what the rule functions ask about field occurrences.
///
/// An absent value is undetermined, not empty, and shows in the flags of a result; only an occurrence that is not
/// applicable makes a result invalid. The errors of templates, iterations and the store pass through.
///
/// A controller serves one rule run on one thread. It owns nothing: all it is given must outlive it.
class RuntimeController {
public:
    /// `opaque` is only kept for the derived class. Throws `std::invalid_argument` when any other pointer is null.
    RuntimeController(void* opaque, RtDataStore* dataStore, ValidationLogger* logger, const EvaluationContext* context,
                      const IMetaDataValidierung* metaData);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    /// The rule at hand cannot be evaluated.
    virtual void notifyRuleNotEvaluated(const std::string& reason) = 0;
    /// Whether a rule over USBs can be evaluated. When it cannot, `notifyRuleNotEvaluated` has been told why.
    bool checkUsbIndexFields();

    ValidationLogger* getLogger() const { return logger_; }
    RtDataStore* getDataStore() const { return dataStore_; }
    const EvaluationContext* getContext() const { return context_; }
    const IMetaDataValidierung* getMetaData() const { return metaData_; }
    /// That of the context at construction.
    const boost::posix_time::ptime& getEvaluationTime() const { return evaluationTime_; }
    KivDate getJahresbeginn() const;
    int getMaxUsbSeen() const;
    int getMaxIndexOfLayer(int layer) const;
    int getMaxRow() const;

    ValidationLogger::TimePoint startTime() const { return logger_->startTime(); }
    void logElapsed(std::string_view name, int count, ValidationLogger::TimePoint start) const {
        logger_->logElapsed(name, count, start);
    }

    // One occurrence.

    /// With `checkIndexFields`, and only in an A12DV, a container that holds a registered field is not applicable
    /// either.
    bool isIdentifierApplicable(const RtInternalIdentifier& identifier, bool checkIndexFields = false) const;
    IdentifierStatus getIdentifierStatus(const RtInternalIdentifier& identifier, bool checkIndexFields = false) const;
    bool isPresent(const RtInternalIdentifier& identifier) const;
    /// The status is taken with `checkIndexFields`.
    bool isAbsent(const RtInternalIdentifier& identifier) const;
    bool isZahlFeld(std::string_view name) const;

    /// Empty when absent or not applicable. It lives as long as the store.
    const std::string& getWertText(const RtInternalIdentifier& identifier) const;
    /// An absent or empty value is incomplete, one that is not applicable invalid.
    KivString getKivString(const RtInternalIdentifier& identifier) const;
    KivRationalNumber getKivRationalNumber(const RtInternalIdentifier& identifier) const;
    KivDate getKivDate(const RtInternalIdentifier& identifier) const;
    /// A partially known date stands for the start of its period, and is invalid when its year is open.
    /// A text that does not fit, or a null format, gives no date and no flags.
    KivDate parseKivDate(const KivString& text, const FormatDefinitionDatum* format) const;
    /// The ends of a date range; no date for a field of another format. They throw for wrong display settings, and the
    /// end throws the calendar's error when its month does not exist and its day is left to be completed.
    KivDate getBereichsAnfang(const RtInternalIdentifier& identifier) const;
    KivDate getBereichsEnde(const RtInternalIdentifier& identifier) const;

    // Rule values.

    static bool istUnsicher(const KivValue& value) { return value.isIncomplete() || value.isInvalid(); }
    /// In all the forms of Vergleich.h: two numbers, two dates, or two texts with or without flags.
    template <typename A, typename B>
    static ValidType pruefeVergleich(Vergleichsoperator code, const A& a, const B& b) {
        return sorvikrules_51_0::pruefeVergleich(code, a, b);
    }

    // Narrowing an iteration to what the store holds. Each tells whether it cut anything off.

    bool narrowToStore(TemplateIteration& iteration) const;
    /// To the highest USB of the iteration's own form.
    bool narrowUsbLayer(TemplateIteration& iteration) const;
    /// All layers but a field's row, and the USB layer only to the highest USB of any form.
    bool narrowAboveRow(TemplateIteration& iteration) const;

    // Many occurrences.

    /// Folds the values of all occurrences. With `restrictToKnown`, large ranges skip all that holds no value;
    /// without, only absent occurrences that follow an absent one.
    /// It exists for every rule value `T`, with `T` or a number as `R`.
    template <typename T, typename R>
    R aggregate(const IterationState& state, const IndexTemplates& templates, Combiner<T, R>& combiner,
                bool restrictToKnown) const;
    /// Folds explicit values, none of which counts as missing.
    template <typename Values, typename T>
    static T aggregateList(const Values& values, Combiner<T, T>& combiner) {
        for (const T& value : values) {
            combiner.add(value, nullptr, false);
        }
        return combiner.result(false);
    }

    bool anyPresent(TemplateIteration iteration) const;
    bool anyNotAbsent(TemplateIteration iteration) const;
    /// Adds the present values to `texts`; `uncertain` tells whether there may be others.
    /// False when an occurrence is not applicable.
    bool collectWertTexte(const IterationState& state, const IndexTemplates& templates, TextSet& texts,
                          bool& uncertain) const;
    /// Adds the present values to `texts`, and tells whether a filter chose one of them.
    bool collectPresentWertTexte(const IterationState& state, const IndexTemplates& templates, TextSet& texts) const;
    /// Empty without `asNumbers`. A text beyond the range of numbers equals none, and is left out.
    static NumberSet toNumberSet(const TextSet& texts, bool asNumbers);
    /// Both are false for an occurrence that is not present.
    bool isWertInSets(const RtInternalIdentifier& identifier, const NumberSet& numbers, const TextSet& texts,
                      bool asNumbers) const;
    bool isWertNichtInSets(const RtInternalIdentifier& identifier, const NumberSet& numbers, const TextSet& texts,
                           bool asNumbers) const;
    /// The repetition of a form that the state's key selects for `INDEX_ALL_IN_CONTAINER`, or the template's key for
    /// `INDEX_ALL`. Without such a key, and for any other value, the value itself.
    int resolveLayerIndex(std::string_view containerName, int value, const IterationState& state,
                          const IndexTemplate& indexTemplate) const;

    // Uniqueness of repetitions.

    /// The position `indices` with the given layers and the row opened to all that the store holds.
    /// Throws `std::out_of_range` for a layer that the position does not have.
    IterationRange makeUniquenessRange(const std::vector<int>& indices, const std::vector<int>& layers,
                                       int registryLayer) const;
    /// The first value of each template. Empty when none is present or one is not applicable.
    RepetitionKey repetitionKey(const IterationState& state, const IndexTemplates& templates) const;
    /// Adds the positions of the range that share their key with another one.
    void collectNotUniqueRepetitions(const IndexTemplates& templates, const IterationRange& range,
                                     RepetitionNotUniqueErrorCache& cache) const;

protected:
    void* getOpaque() const { return opaque_; }

private:
    enum class BereichsTeil { ANFANG = 0, ENDE = 1 };

    /// The value of an occurrence that is known to be applicable.
    KivString storedString(const RtInternalIdentifier& identifier) const;
    template <typename T>
    T storedValue(const RtInternalIdentifier& identifier, const IFormatDefinition* format) const;
    KivDate getBereichsDatum(const RtInternalIdentifier& identifier, BereichsTeil teil) const;
    bool setsContain(const RtInternalIdentifier& identifier, const NumberSet& numbers, const TextSet& texts,
                     bool asNumbers) const;

    const IMetaDataValidierung* metaData_;
    void* opaque_;
    ValidationLogger* logger_;
    const EvaluationContext* context_;
    RtDataStore* dataStore_;
    boost::posix_time::ptime evaluationTime_;
};

}  // namespace sorvikrules_51_0
