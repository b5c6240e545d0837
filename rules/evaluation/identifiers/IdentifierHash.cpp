/*
 * Hashes identifiers by running 64-bit FNV-1a over the parts and folding the results together in a
 * fixed order. The two public functions call each other: a semantic spec that holds an identifier
 * is hashed through that identifier, down to a spec that is a text or empty. The target stays out,
 * so identifiers that differ only there share a hash.
 */
#include "rules/evaluation/identifiers/IdentifierHash.h"

#include <string_view>
#include <type_traits>

namespace sorvikrules_51_0 {
namespace {

constexpr std::uint64_t FNV_OFFSET_BASIS = 0xCBF29CE484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001B3;
constexpr std::uint64_t GOLDEN_RATIO = 0x9E3779B9;

constexpr std::uint64_t fnvStep(std::uint64_t hash, unsigned char byte) {
    return (hash ^ byte) * FNV_PRIME;
}

std::uint64_t fnvOfText(std::string_view text) {
    std::uint64_t hash = FNV_OFFSET_BASIS;
    for (const char c : text) {
        // Plain `char` is signed on some platforms; the cast gives a byte above 127 the same value
        // on all of them.
        hash = fnvStep(hash, static_cast<unsigned char>(c));
    }
    return hash;
}

/// Over the bytes of the number, the lowest first.
template <typename Number>
std::uint64_t fnvOfNumber(Number number) {
    const auto bits = static_cast<std::make_unsigned_t<Number>>(number);
    std::uint64_t hash = FNV_OFFSET_BASIS;
    for (std::size_t i = 0; i < sizeof bits; ++i) {
        // Shifting works on the value, not on memory, so the byte order of the machine has no
        // effect: a 32-bit 258 gives 2, 1, 0, 0.
        hash = fnvStep(hash, static_cast<unsigned char>(bits >> (8 * i)));
    }
    return hash;
}

constexpr std::uint64_t combine(std::uint64_t hash, std::uint64_t part) {
    return hash ^ (part + GOLDEN_RATIO + (hash << 6) + (hash >> 2));
}

std::uint64_t hashIndices(const std::vector<int>& indices) {
    std::uint64_t hash = 0;
    for (const int index : indices) {
        hash = combine(hash, fnvOfNumber(index));
    }
    return hash;
}

}  // namespace

std::uint64_t hashRtInternalIdentifier(const RtInternalIdentifier& identifier) {
    std::uint64_t hash = combine(0, fnvOfText(identifier.getName()));
    hash = combine(hash, hashIndices(identifier.getIndices()));
    hash = combine(hash, fnvOfNumber(identifier.getUsb()));
    return combine(hash, fnvOfNumber(hashSemanticIndexSpec(identifier.getSemanticIndexSpec())));
}

std::uint64_t hashSemanticIndexSpec(const SemanticIndexSpec& spec) {
    if (spec.isIdentifier()) {
        return combine(0, fnvOfNumber(hashRtInternalIdentifier(*spec.getIdentifier())));
    }
    return spec.isText() ? combine(0, fnvOfText(spec.getText())) : 0;
}

}  // namespace sorvikrules_51_0
