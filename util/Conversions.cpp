#include "util/Conversions.h"

#include <array>
#include <charconv>
#include <optional>
#include <typeinfo>

#include "util/CaseMapping.h"
#include "util/LeadingInteger.h"
#include "util/NumberText.h"
#include "util/StringReplace.h"

namespace quor::util {
namespace {

constexpr int FLOAT_DIGITS = 4;
constexpr int DOUBLE_DIGITS = 13;

/// Holds any number that is written here.
using NumberBuffer = std::array<char, 32>;

std::string generalNotation(double value, int digits) {
    NumberBuffer buffer;
    char* const end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, digits).ptr;
    return replaceAll({buffer.begin(), end}, ".", ",");
}

template <typename Number>
std::optional<Number> readWhole(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

template <typename Integer>
std::optional<Integer> readInteger(std::string_view text) {
    const bool hasPlus = text.starts_with('+') && !text.starts_with("+-");
    return readWhole<Integer>(text.substr(hasPlus ? 1 : 0));
}

template <typename Real>
std::optional<Real> readReal(std::string_view text) {
    return readWhole<Real>(replaceAll(prepareNumberText(text), ",", "."));
}

std::optional<bool> readBool(std::string_view text) {
    const std::string word = toLower(text);
    if (word == "true" || word == "yes" || word == "ja" || word == "ok" || word == "1") {
        return true;
    }
    if (word == "false" || word == "no" || word == "nein" || word == "0") {
        return false;
    }
    return std::nullopt;
}

template <typename Value>
Value orThrow(std::optional<Value> value) {
    if (!value) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(Value));
    }
    return *value;
}

}  // namespace

std::string toString(bool value) {
    return value ? "true" : "false";
}

std::string toString(float value) {
    return generalNotation(value, FLOAT_DIGITS);
}

std::string toString(double value) {
    return generalNotation(value, DOUBLE_DIGITS);
}

std::string toString(const void* pointer) {
    return toHex(reinterpret_cast<std::uintptr_t>(pointer), true);
}

std::string toHex(std::uint64_t value, bool upperCase, std::size_t width) {
    NumberBuffer buffer;
    char* const end = std::to_chars(buffer.begin(), buffer.end(), value, HEXADECIMAL).ptr;
    const std::string_view digits(buffer.begin(), end);
    return upperCase ? padLeft(toUpper(digits), width, u'0') : padLeft(digits, width, u'0');
}

int toInt(std::string_view text) {
    return orThrow(readInteger<int>(text));
}

int toInt(std::string_view text, int fallback) {
    return readInteger<int>(text).value_or(fallback);
}

std::int32_t toLong(std::string_view text) {
    return orThrow(readInteger<std::int32_t>(text));
}

std::int32_t toLong(std::string_view text, std::int32_t fallback) {
    return readInteger<std::int32_t>(text).value_or(fallback);
}

std::int64_t toInt64(std::string_view text) {
    return orThrow(readInteger<std::int64_t>(text));
}

std::int64_t toInt64(std::string_view text, std::int64_t fallback) {
    return readInteger<std::int64_t>(text).value_or(fallback);
}

unsigned toUInt(std::string_view text) {
    return orThrow(readInteger<unsigned>(text));
}

unsigned toUInt(std::string_view text, unsigned fallback) {
    return readInteger<unsigned>(text).value_or(fallback);
}

std::uint64_t toUInt64(std::string_view text) {
    return orThrow(readInteger<std::uint64_t>(text));
}

std::uint64_t toUInt64(std::string_view text, std::uint64_t fallback) {
    return readInteger<std::uint64_t>(text).value_or(fallback);
}

bool toBool(std::string_view text) {
    return orThrow(readBool(text));
}

bool toBool(std::string_view text, bool fallback) {
    return readBool(text).value_or(fallback);
}

bool isTrueText(std::string_view text) {
    return toBool(text, false);
}

double toDouble(std::string_view text) {
    return orThrow(readReal<double>(text));
}

double toDouble(std::string_view text, double fallback) {
    return readReal<double>(text).value_or(fallback);
}

float toFloat(std::string_view text) {
    return orThrow(readReal<float>(text));
}

float toFloat(std::string_view text, float fallback) {
    return readReal<float>(text).value_or(fallback);
}

}  // namespace quor::util
