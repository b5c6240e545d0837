#include "rules/fieldtypes/api/Pruefsummen.h"

#include <algorithm>
#include <stdexcept>

#include "rules/fieldtypes/api/Zeichen.h"

namespace sorvikrules_51_0 {

namespace {

void requireNotNegative(std::int64_t zahl) {
    if (zahl < 0) {
        throw std::domain_error("Parameter ist negativ.");
    }
}

}  // namespace

Digits digitsOf(std::string_view text) {
    if (!Zeichen::all<Zeichen::isDigit>(text)) {
        return {};
    }
    Digits digits(text.size());
    std::transform(text.begin(), text.end(), digits.begin(), Zeichen::digitValue);
    return digits;
}

std::int64_t weightedSum(std::span<const int> digits, std::span<const int> weights) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < std::min(digits.size(), weights.size()); ++i) {
        sum += std::int64_t{digits[i]} * weights[i];
    }
    return sum;
}

std::int64_t weightedSum(std::span<const int> digits, std::initializer_list<int> weights) {
    return weightedSum(digits, std::span(weights.begin(), weights.size()));
}

int complement(std::int64_t sum, int modulus) {
    const auto remainder = static_cast<int>(sum % modulus);
    return remainder == 0 ? 0 : modulus - remainder;
}

bool hasMod11And10CheckDigit(std::span<const int> digits) {
    if (digits.empty()) {
        return false;
    }
    int product = 10;
    for (const int digit : digits.first(digits.size() - 1)) {
        const int sum = digit + product > 10 ? digit + product - 10 : digit + product;
        product = 2 * sum > 11 ? 2 * sum - 11 : 2 * sum;
    }
    return (11 - product) % 10 == digits.back();
}

int quersumme(std::int64_t zahl) {
    int summe = letzteZiffer(zahl);
    for (zahl /= 10; zahl != 0; zahl /= 10) {
        summe += letzteZiffer(zahl);
    }
    return summe;
}

int einstelligeQuersumme(std::int64_t zahl) {
    int summe = quersumme(zahl);
    while (summe > 9) {
        summe = quersumme(summe);
    }
    return summe;
}

int letzteZiffer(std::int64_t zahl) {
    requireNotNegative(zahl);
    return static_cast<int>(zahl % 10);
}

}  // namespace sorvikrules_51_0
