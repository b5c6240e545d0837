/*
 * Reads single values through the controller and reshapes them into numbers, cut texts and
 * indices. Most functions turn a template and a state into an identifier first, then leave the
 * work to the value read or to an overload. Text functions count in code points and hand the flags
 * of the source text on to their result, so a length or number from doubtful text stays doubtful.
 */
#include "rules/evaluation/functions/SingleValues.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "rules/evaluation/functions/Walks.h"
#include "rules/evaluation/store/RtDataStore.h"
#include "rules/meta/text/StringUtil.h"
#include "rules/meta/text/Utf8.h"

namespace sorvikrules_51_0 {
namespace {

/// A number taken from a text grows with it.
KivRationalNumber numberWithFlagsOf(const RationalNumber& number, const KivString& text) {
    return {number, text.isInvalid(), text.isIncomplete(), false, false};
}

}  // namespace

// Takes the template before the state, the other way round from `datumWert` and `zahlWert`.
KivString stringWert(const RuntimeController& controller, const IndexTemplate& field, const IterationState& state) {
    return controller.getKivString(identifierFromTemplate(field, state));
}

KivDate datumWert(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field) {
    return controller.getKivDate(identifierFromTemplate(field, state));
}

KivRationalNumber zahlWert(const RuntimeController& controller, const IterationState& state,
                           const IndexTemplate& field) {
    return controller.getKivRationalNumber(identifierFromTemplate(field, state));
}

KivString stringAusText(const RuntimeController& /*controller*/, std::string text) {
    return {std::move(text), false, false};
}

KivRationalNumber betrag(const RuntimeController& /*controller*/, const KivRationalNumber& number) {
    return number.betrag();
}

KivRationalNumber betrag(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field) {
    return zahlWert(controller, state, field).betrag();
}

KivRationalNumber betrag(const RuntimeController& controller, const RtInternalIdentifier& identifier) {
    return controller.getKivRationalNumber(identifier).betrag();
}

KivRationalNumber runden(const RuntimeController& /*controller*/, const KivRationalNumber& number, int kommastellen) {
    return number.runden(kommastellen);
}

KivRationalNumber runden(const RuntimeController& controller, const RtInternalIdentifier& identifier,
                         int kommastellen) {
    return controller.getKivRationalNumber(identifier).runden(kommastellen);
}

// Goes by direction and not by size, so the sign matters: with 0 `kommastellen`, -2.5 becomes -3
// here and -2 in `aufrunden`.
KivRationalNumber abrunden(const RuntimeController& /*controller*/, const KivRationalNumber& number, int kommastellen) {
    return number.abrunden(kommastellen);
}

KivRationalNumber abrunden(const RuntimeController& controller, const RtInternalIdentifier& identifier,
                           int kommastellen) {
    return controller.getKivRationalNumber(identifier).abrunden(kommastellen);
}

KivRationalNumber aufrunden(const RuntimeController& /*controller*/, const KivRationalNumber& number,
                            int kommastellen) {
    return number.aufrunden(kommastellen);
}

KivRationalNumber aufrunden(const RuntimeController& controller, const RtInternalIdentifier& identifier,
                            int kommastellen) {
    return controller.getKivRationalNumber(identifier).aufrunden(kommastellen);
}

KivRationalNumber ersterIndex(const RuntimeController& controller, const IterationState& state,
                              const IndexTemplate& indexTemplate) {
    const RtInternalIdentifier identifier = identifierFromTemplate(indexTemplate, state);
    // Presence is tested first, so the indices of an occurrence without a value are not read.
    return controller.isPresent(identifier) ? wholeNumber(indexAt(identifier.getIndices(), 0))
                                            : KivRationalNumber::INVALID;
}

KivRationalNumber letzterIndex(const RuntimeController& controller, const IterationState& state,
                               const IndexTemplate& indexTemplate) {
    // The store has to resolve the identifier first, because a semantic key stands for an index
    // that only the data can tell. Presence is not asked for, unlike in `ersterIndex`.
    const int index = controller.getDataStore()->resolve(identifierFromTemplate(indexTemplate, state)).getLastIndex();
    return index == INDEX_UNRESOLVED ? KivRationalNumber::INVALID : wholeNumber(index);
}

KivRationalNumber laenge(const RuntimeController& controller, const IterationState& state, const IndexTemplate& field) {
    return laenge(controller, identifierFromTemplate(field, state));
}

KivRationalNumber laenge(const RuntimeController& controller, const RtInternalIdentifier& identifier) {
    const KivString text = controller.getKivString(identifier);
    // Bytes would count too many for text outside ASCII: "Größe" has 5 code points but 7 bytes in
    // UTF-8. The cast gives the number a signed 64-bit value.
    return numberWithFlagsOf(static_cast<std::int64_t>(utf8Laenge(text.getValue())), text);
}

KivString teilstring(const RuntimeController& controller, const RtInternalIdentifier& identifier, int start, int end) {
    const KivString text = controller.getKivString(identifier);
    std::string part;
    // The first two tests make `end` positive and `end - start` at least 1, so the casts below
    // cannot wrap. `std::cmp_less_equal` compares the signed `end` with the unsigned length by
    // value. For "Straße", 4 to 6 gives "ße", while 4 to 7 gives an empty text and not a shortened
    // one.
    if (start >= 0 && start < end && std::cmp_less_equal(end, utf8Laenge(text.getValue()))) {
        part = utf8Teilstring(text.getValue(), static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }
    // The flags are those of the whole text, also when the part is empty because the bounds do not
    // fit.
    return {std::move(part), text.isIncomplete(), text.isInvalid()};
}

KivRationalNumber zahlAusTeilstring(const RuntimeController& controller, const RtInternalIdentifier& identifier,
                                    int start, int end) {
    const KivString part = teilstring(controller, identifier, start, end);
    const std::string& text = part.getValue();
    // One other character is enough for 0, and a sign or a decimal point is one. From "2024-05", 0
    // to 4 gives 2024, but 3 to 6 is "4-0" and gives 0. `std::all_of` also holds for an empty
    // part, which therefore goes to `parseRationalNumber`.
    const bool allDigits = std::all_of(text.begin(), text.end(), StringUtil::isDigit);
    return numberWithFlagsOf(allDigits ? parseRationalNumber(text) : RationalNumber::ZERO, part);
}

}  // namespace sorvikrules_51_0
