#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace quor::util {

// Numbers and booleans as texts and back, whatever the process's locale. No state is kept.

template <std::integral Integer>
std::string toString(Integer value) {
    return std::to_string(value);
}
/// "true" or "false".
std::string toString(bool value);
/// General notation with a decimal comma and 4 significant digits.
std::string toString(float value);
/// General notation with a decimal comma and 13 significant digits.
std::string toString(double value);
/// The address in hexadecimal digits.
std::string toString(const void* pointer);
/// Would silently give the address.
std::string toString(const char*) = delete;

/// At least `width` hexadecimal digits.
std::string toHex(std::uint64_t value, bool upperCase, std::size_t width);
/// Two hexadecimal digits for each byte of the type.
template <std::unsigned_integral Integer>
std::string toHex(Integer value, bool upperCase) {
    return toHex(value, upperCase, 2 * sizeof(Integer));
}

// A text that is not accepted throws `boost::bad_lexical_cast`, or gives `fallback` where there is one.

/// Accepts an optional sign and digits within the range of the type. Nothing is trimmed.
int toInt(std::string_view text);
int toInt(std::string_view text, int fallback);
std::int32_t toLong(std::string_view text);
std::int32_t toLong(std::string_view text, std::int32_t fallback);
std::int64_t toInt64(std::string_view text);
std::int64_t toInt64(std::string_view text, std::int64_t fallback);

/// The same without "-".
unsigned toUInt(std::string_view text);
unsigned toUInt(std::string_view text, unsigned fallback);
std::uint64_t toUInt64(std::string_view text);
std::uint64_t toUInt64(std::string_view text, std::uint64_t fallback);

/// Accepts "true", "yes", "ja", "ok", "1" and "false", "no", "nein", "0" in any case. Nothing is trimmed.
bool toBool(std::string_view text);
bool toBool(std::string_view text, bool fallback);
/// Whether `toBool` accepts the text as true.
bool isTrueText(std::string_view text);

/// Accepts, after `prepareNumberText`, a number within the range of the type, with "," or "." and an optional exponent.
double toDouble(std::string_view text);
double toDouble(std::string_view text, double fallback);
float toFloat(std::string_view text);
float toFloat(std::string_view text, float fallback);

}  // namespace quor::util
