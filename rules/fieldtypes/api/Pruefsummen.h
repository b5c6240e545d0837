#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace sorvikrules_51_0 {

// The arithmetic that check digits share. No state is kept.

/// The values of decimal digits, 0 to 9 each.
using Digits = std::vector<int>;

/// One value for each character; empty when any character is not a digit.
Digits digitsOf(std::string_view text);

/// The sum of each digit times the weight at its position. It ends with the shorter of the two lists.
std::int64_t weightedSum(std::span<const int> digits, std::span<const int> weights);
std::int64_t weightedSum(std::span<const int> digits, std::initializer_list<int> weights);

/// What a sum lacks to the next multiple of `modulus`; 0 when it is one.
/// For the modulus 11 this may be 10, which no check digit equals.
int complement(std::int64_t sum, int modulus);

/// Whether the last digit is the ISO 7064 MOD 11,10 check digit of those before it; false without digits.
bool hasMod11And10CheckDigit(std::span<const int> digits);

/// The decimal cross sum. This and the next two throw `std::domain_error` for a negative number.
int quersumme(std::int64_t zahl);
/// The cross sum, repeated until one digit remains.
int einstelligeQuersumme(std::int64_t zahl);
int letzteZiffer(std::int64_t zahl);

}  // namespace sorvikrules_51_0
