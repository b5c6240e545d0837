#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace quor::util {

// Random texts and numbers, not fit for secrets. The same engine state gives the same results with every standard
// library. An engine belongs to its user, and nothing else is kept.

using RandomEngine = std::mt19937;

/// Digits and capitals without "0" and "O", which are easily confused.
inline constexpr std::string_view RANDOM_ALPHABET = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

/// Made from the local time, the process id and the processor time.
std::uint32_t makeRandomSeed();
RandomEngine makeRandomEngine();

/// `length` bytes of `alphabet` in which no text of `avoided` occurs. Throws `std::invalid_argument` for length 0, for
/// an empty alphabet, and when `avoided` rules out a million attempts.
std::string randomTextFrom(RandomEngine& engine, std::size_t length, std::string_view alphabet,
                           const std::set<std::string>& avoided);
/// The same over `RANDOM_ALPHABET`.
std::string randomText(RandomEngine& engine, std::size_t length, const std::set<std::string>& avoided = {});

/// From `min` up to, but without, `max`. Throws `std::range_error` when there is no such number.
int randomInt(RandomEngine& engine, int min, int max);
int randomNonNegativeInt(RandomEngine& engine);

}  // namespace quor::util
