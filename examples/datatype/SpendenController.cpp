/*
 * Checks the rules that tie the fields of a donation list together. Rules on the whole form run
 * once, then the rules on a single donation run for one index after another. Each rule joins a
 * template with a position to find its fields, computes a condition that describes the error, and
 * hands it to one method that logs the rule and reports the error. The parsed templates are shared
 * by all controllers, while the cache for repeated receipts belongs to one.
 */
#include "SpendenController.h"

#include "Metadaten.h"
#include "rules/evaluation/functions/RuleFunctions.h"
#include "rules/evaluation/identifiers/IndexTemplateBuilder.h"
#include "rules/evaluation/identifiers/IndexTemplateParser.h"
#include "rules/evaluation/store/RtDataStore.h"

namespace spendenliste {
namespace {

/// In a position, the USB number and the form's index come first.
constexpr int EBENE_DER_SPENDE = 2;

// Marking the template as a field tells it that its last index is a row, which the store counts
// apart from the other indices.
IndexTemplate feld(std::string_view text) {
    return IndexTemplateBuilder().initFrom(parseIndexTemplate(text)).setIsField(true).build();
}

/// Behind each name stand the USB number (none), the index of each container and the row. "e" is the running index.
struct Vorlagen {
    IndexTemplate iban = feld("Iban@-2@1@1");
    IndexTemplate gesamt = feld("Gesamt@-2@1@1");
    // At the position {INDEX_NONE, 1, 3, 1} the "e" becomes 3, which gives the receipt of the
    // third donation.
    IndexTemplate beleg = feld("Beleg@-2@1@e@1");
    IndexTemplate datum = feld("Datum@-2@1@e@1");
    IndexTemplate staat = feld("Staat@-2@1@e@1");
    IndexTemplate betrag = feld("Betrag@-2@1@e@1");
    // The range has to cover the container's maximum of 99, or later donations would be missing
    // from the sum.
    IndexTemplate alleBetraege = feld("Betrag@-2@1@1-99@1");
};

const Vorlagen& vorlagen() {
    // Parsed once, on first use, and constant from then on.
    static const Vorlagen vorlagen;
    return vorlagen;
}

}  // namespace

SpendenController::SpendenController(RtDataStore& store, ValidationLogger& logger, const EvaluationContext& context,
                                     IErgebnis& ergebnis)
    : RuntimeController(nullptr, &store, &logger, &context, &metadaten()), ergebnis_(ergebnis) {}

void SpendenController::pruefeRegeln() {
    const Vorlagen& v = vorlagen();
    const IterationState formular({INDEX_NONE, 1}, "");

    // A form without amounts needs no account. The error appears when an amount is given and the
    // account is empty.
    melde("IbanAngegeben",
          validAnd(mindestensEinerGefuellt(*this, formular, {v.alleBetraege}), alleLeer(*this, formular, {v.iban})),
          v.iban, formular, "Bitte geben Sie das Konto an, von dem Sie gespendet haben.");
    // Amounts of 50,00 and 20,00 with a total of 60,00 meet the condition and are reported.
    melde("GesamtIstSumme",
          pruefeVergleich(Vergleichsoperator::UNGLEICH, zahlWert(*this, formular, v.gesamt),
                          summe(*this, formular, {v.alleBetraege})),
          v.gesamt, formular, "Der Gesamtbetrag weicht von der Summe der Spenden ab.");

    // The loop runs to the highest index at this level, so with donations 1 and 3 it also visits
    // the empty position 2.
    for (int spende = 1; spende <= getDataStore()->getMaxIndex(EBENE_DER_SPENDE); ++spende) {
        pruefeSpende({{INDEX_NONE, 1, spende, 1}, ""});
    }
}

void SpendenController::pruefeSpende(const IterationState& spende) {
    const Vorlagen& v = vorlagen();

    // The condition asks for a partly filled donation, so a position with none of the four fields
    // brings no error.
    melde("SpendeVollstaendig", teilweiseGefuellt(*this, spende, {v.beleg, v.datum, v.staat, v.betrag}), v.beleg,
          spende, "Zu einer Spende gehören Beleg, Datum, Staat und Betrag.");
    // The cache is a member, so it carries over from one donation to the next within a run.
    melde("BelegEindeutig",
          wiederholungNichtEindeutig(*this, spende, {v.beleg}, {EBENE_DER_SPENDE}, doppelteBelege_,
                                     IterationRange::NO_LAYER),
          v.beleg, spende, "Dieser Beleg wurde mehrfach angegeben.");

    const KivDate tagDerSpende = datumWert(*this, spende, v.datum);
    // The date must be filled for this error, so a missing date is left to the rule on
    // completeness. In a year that begins in 2024, a donation of 31.12.2023 is reported.
    melde("SpendeImJahr",
          validAnd(
              istGefuellt(*this, tagDerSpende),
              pruefeVergleich(Vergleichsoperator::UNGLEICH, jahr(*this, tagDerSpende), jahr(*this, getJahresbeginn()))),
          v.datum, spende, "Die Spende wurde nicht im Veranlagungszeitraum geleistet.");
    // Looks up the row of the given country: "CH" has the category "nein" and is reported, "AT"
    // has "ja" and is not.
    melde("EmpfaengerInDerEu", wertInKategorien(*this, spende, {v.staat}, {stringAusText(*this, "nein")}), v.staat,
          spende, "Spenden an Empfänger außerhalb der EU gehören nicht in diese Liste.");
}

void SpendenController::melde(const std::string& regel, ValidType bedingung, const IndexTemplate& feld,
                              const IterationState& position, const std::string& text) {
    getLogger()->logRuleChecked(regel);
    // Testing for "not invalid" instead of "valid" lets an undecided condition count as an error.
    if (bedingung != ValidType::INVALID) {
        const RtExternalIdentifier pfad = getDataStore()->toExternalIdentifier(identifierFromTemplate(feld, position));
        // Cuts off the leading slash of the path, so that errors carry the same names as the
        // caller's values.
        const RtExternalIdentifier ort(pfad.getName().substr(1), pfad.getIndices(), pfad.getUsb());
        ergebnis_.addFehler(regel, regel, &ort, text);
    }
}

void SpendenController::notifyRuleNotEvaluated(const std::string& reason) {
    getLogger()->warn(reason);
}

}  // namespace spendenliste
