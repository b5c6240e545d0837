/*
 * Answers questions about one occurrence in steps: applicability first, then whether the store
 * holds a value, then the text, from which numbers and dates are made. `getKivString` puts the
 * first two answers into flags, and the date functions pass these on when there is nothing to
 * parse. Single dates go through `parseKivDate`, the two ends of a range through
 * `getBereichsDatum`.
 */
#include "rules/evaluation/controller/RuntimeController.h"

#include <stdexcept>

#include "rules/evaluation/store/Applicability.h"
#include "rules/evaluation/store/EvaluationContext.h"
#include "rules/evaluation/store/MetaQueries.h"
#include "rules/evaluation/store/RtDataStore.h"
#include "rules/meta/api/IMetaDataValidierung.h"
#include "rules/meta/dates/DatumText.h"
#include "rules/meta/display/DarstellungsKontext.h"
#include "rules/meta/formats/FormatDefinitionDatumBereich.h"

namespace sorvikrules_51_0 {
namespace {

// Passes the pointer through, so that the check can stand in the initializer list, before anything
// is dereferenced.
template <typename T>
T* required(T* pointer) {
    if (pointer == nullptr) {
        throw std::invalid_argument(
            "Fehlerhafte Codeerzeugung: Der RuntimeController braucht Daten, Logger, Kontext und Metadaten.");
    }
    return pointer;
}

// The empty braces make a time that is not a date, so only the flags say why there is none.
KivDate noDateWithFlagsOf(const KivString& text) {
    return {{}, text.isIncomplete(), text.isInvalid()};
}

}  // namespace

// `evaluationTime_` is read through `context_`, which therefore has to be declared, and so
// initialized and checked, before it.
RuntimeController::RuntimeController(void* opaque, RtDataStore* dataStore, ValidationLogger* logger,
                                     const EvaluationContext* context, const IMetaDataValidierung* metaData)
    : metaData_(required(metaData)),
      opaque_(opaque),
      logger_(required(logger)),
      context_(required(context)),
      dataStore_(required(dataStore)),
      evaluationTime_(context_->evaluationTime) {}

bool RuntimeController::checkUsbIndexFields() {
    if (dataStore_->getIndexMapping().isUsbIndexFieldsIncorrect()) {
        notifyRuleNotEvaluated("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

KivDate RuntimeController::getJahresbeginn() const {
    return {metaData_->getJahresbeginn(), false, false};
}

int RuntimeController::getMaxUsbSeen() const {
    return dataStore_->getMaxIndex(0);
}

int RuntimeController::getMaxIndexOfLayer(int layer) const {
    return dataStore_->getMaxIndexOfLayer(layer);
}

int RuntimeController::getMaxRow() const {
    return dataStore_->getMaxRow();
}

bool RuntimeController::isIdentifierApplicable(const RtInternalIdentifier& identifier, bool checkIndexFields) const {
    // The stricter check needs both the caller's wish and metadata that is not marked
    // `isKeinA12DV`.
    return isApplicableInStore(identifier, *dataStore_, checkIndexFields && !metaData_->isKeinA12DV());
}

IdentifierStatus RuntimeController::getIdentifierStatus(const RtInternalIdentifier& identifier,
                                                        bool checkIndexFields) const {
    // Applicability outranks the stored value: an occurrence that is not applicable is reported as
    // such even if the store has a value for it.
    if (!isIdentifierApplicable(identifier, checkIndexFields)) {
        return IdentifierStatus::NOT_APPLICABLE;
    }
    return dataStore_->hasWert(identifier) ? IdentifierStatus::PRESENT : IdentifierStatus::ABSENT;
}

bool RuntimeController::isPresent(const RtInternalIdentifier& identifier) const {
    return getIdentifierStatus(identifier) == IdentifierStatus::PRESENT;
}

// Not the opposite of `isPresent`: both are false for an occurrence that is not applicable.
bool RuntimeController::isAbsent(const RtInternalIdentifier& identifier) const {
    return getIdentifierStatus(identifier, true) == IdentifierStatus::ABSENT;
}

bool RuntimeController::isZahlFeld(std::string_view name) const {
    return sorvikrules_51_0::isZahlFeld(name, *metaData_);
}

const std::string& RuntimeController::getWertText(const RtInternalIdentifier& identifier) const {
    return isIdentifierApplicable(identifier) ? dataStore_->getWertText(identifier) : KivString::INVALID.getValue();
}

KivString RuntimeController::getKivString(const RtInternalIdentifier& identifier) const {
    return isIdentifierApplicable(identifier) ? storedString(identifier) : KivString::INVALID;
}

// Does not check applicability itself, so callers must have done it. An empty text becomes
// incomplete, whether the value is absent or was stored empty.
KivString RuntimeController::storedString(const RtInternalIdentifier& identifier) const {
    const std::string& text = dataStore_->getWertText(identifier);
    return {text, text.empty(), false};
}

KivRationalNumber RuntimeController::getKivRationalNumber(const RtInternalIdentifier& identifier) const {
    return {getKivString(identifier), metaData_->getFormatDefinition(identifier.getName())};
}

KivDate RuntimeController::getKivDate(const RtInternalIdentifier& identifier) const {
    const IFormatDefinition* format = dataStore_->getMetaData()->getFormatDefinition(identifier.getName());
    // The cast gives null for a field whose format is not a date, and `parseKivDate` answers that
    // with `KivDate::EMPTY`.
    return parseKivDate(getKivString(identifier), dynamic_cast<const FormatDefinitionDatum*>(format));
}

KivDate RuntimeController::parseKivDate(const KivString& text, const FormatDefinitionDatum* format) const {
    if (format == nullptr) {
        return KivDate::EMPTY;
    }
    // Flagged texts leave here, so an absent value stays incomplete and one that is not applicable
    // stays invalid instead of being parsed.
    if (istUnsicher(text)) {
        return noDateWithFlagsOf(text);
    }
    DatumText datum(text.getValue(), format->getFormat());
    // An open year is ruled out before the completion below, which is meant for the other unknown
    // parts.
    if (datum.istJahrUnbekannt()) {
        return KivDate::INVALID;
    }
    if (format->isTeilbekannt()) {
        datum.ergaenzeUnbekannteTeile(TeilDatumModus::ANFANG);
    }
    // Both flags are false because flagged texts have already returned above.
    return {datum.parseOderUngueltig(metaData_->getVZJahr()), false, false};
}

KivDate RuntimeController::getBereichsAnfang(const RtInternalIdentifier& identifier) const {
    return getBereichsDatum(identifier, BereichsTeil::ANFANG);
}

KivDate RuntimeController::getBereichsEnde(const RtInternalIdentifier& identifier) const {
    return getBereichsDatum(identifier, BereichsTeil::ENDE);
}

// Serves both ends: the whole range is split on each call, and `teil` picks the half to parse.
KivDate RuntimeController::getBereichsDatum(const RtInternalIdentifier& identifier, BereichsTeil teil) const {
    const KivString text = getKivString(identifier);
    const auto* format =
        dynamic_cast<const FormatDefinitionDatumBereich*>(metaData_->getFormatDefinition(identifier.getName()));
    // For a field of another format the text may well be complete; the result then has neither a
    // date nor flags.
    if (!text.hasValue() || format == nullptr) {
        return noDateWithFlagsOf(text);
    }
    const int jahr = metaData_->getVZJahr();
    const DarstellungsKontext darstellung(metaData_->getDezimaltrenner(), context_->darstellung, jahr);
    const std::string& muster = format->getFormat();
    const auto [anfang, ende] =
        DatumText::zerlegeBereich(text.getValue(), format->getBereichsTrenner(), muster,
                                  darstellung.pruefeDatumTrennerPunkt(muster), jahr, format->getBereichsOption());
    const bool istAnfang = teil == BereichsTeil::ANFANG;
    // The chosen end also sets the mode in which `parseDatum` treats a partial date, so start and
    // end may be completed differently.
    return {parseDatum(istAnfang ? anfang : ende, teilDatumModus(istAnfang), jahr), false, false};
}

}  // namespace sorvikrules_51_0
