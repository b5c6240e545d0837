/*
 * Splits a value into country prefix and number and returns the code of the first test that fails.
 * The tests run from general to specific: form, German length, general length, then the country's
 * own rule from the registry. A later test may therefore rely on the earlier ones, and their order
 * decides which error is reported.
 */
#include "rules/fieldtypes/vat/UStIdNrVerifier.h"

#include "rules/fieldtypes/api/Zeichen.h"
#include "rules/fieldtypes/vat/DeutschlandValidator.h"
#include "rules/fieldtypes/vat/UstIdNrValidatorRegistry.h"

namespace sorvikrules_51_0 {

namespace {

// The limits below count the characters after this prefix.
constexpr std::size_t PREFIX_LENGTH = 2;
constexpr std::size_t MIN_NUMBER_LENGTH = 5;
constexpr std::size_t MAX_NUMBER_LENGTH = 12;

/// Only Dutch numbers may hold the two signs, but elsewhere they are an error of the country's rule, not of the form.
constexpr bool isNumberCharacter(char c) {
    return Zeichen::isAlphanumeric(c) || c == '+' || c == '*';
}

}  // namespace

int UStIdNrVerifier::verify(std::string_view wert, const IDefdatenSteuernummer*) const {
    const auto prefix = wert.substr(0, PREFIX_LENGTH);
    // Cutting at prefix.size() instead of PREFIX_LENGTH keeps substr from throwing on a value
    // shorter than two characters; the next test then reports that value as malformed.
    const auto number = wert.substr(prefix.size());
    if (prefix.size() != PREFIX_LENGTH || !Zeichen::all<Zeichen::isUpperLetter>(prefix) ||
        !Zeichen::all<isNumberCharacter>(number)) {
        return Fehler::USTIDNR_AUFBAU;
    }
    // Stands before the general limits so that a German number of wrong length gets its own error,
    // even when it is also too short or too long.
    if (prefix == "DE" && number.size() != DeutschlandValidator::LENGTH) {
        return Fehler::USTIDNR_LAENGE_DE;
    }
    if (number.size() < MIN_NUMBER_LENGTH) {
        return Fehler::USTIDNR_ZU_KURZ;
    }
    if (number.size() > MAX_NUMBER_LENGTH) {
        return Fehler::USTIDNR_ZU_LANG;
    }
    // Null for a prefix without a validator, which ends in the same error as a number that fails
    // its country's rule.
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator(prefix);
    // Outside NL a '+' or '*' fails here, before the validator is asked.
    const bool charactersAllowed = prefix == "NL" || Zeichen::all<Zeichen::isAlphanumeric>(number);
    return charactersAllowed && validator != nullptr && validator->validate(number) ? Fehler::KEIN_FEHLER
                                                                                    : Fehler::USTIDNR_LAENDERREGEL;
}

}  // namespace sorvikrules_51_0
