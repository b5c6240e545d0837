/*
 * Supplies data types with a short random label, a length estimate for Base64 text and the
 * document namespace.
 */
#include "comp/quorkiv2/DatenartUtils.h"

#include <algorithm>

#include "util/CharacterTable.h"
#include "util/Random.h"

namespace quor::kiv2 {
namespace {

constexpr std::size_t CODE_LENGTH = 3;

bool isBase64Digit(unsigned char c) {
    return util::isAsciiLetterOrDigit(c) || c == '+' || c == '/';
}

}  // namespace

std::string& makeRandomCode(std::string& code, const std::set<std::string>& avoid) {
    auto engine = util::makeRandomEngine();
    return code = util::randomText(engine, CODE_LENGTH, avoid);
}

std::size_t base64DecodedLength(const char* data, std::size_t length) {
    // Each digit carries 6 bits, and multiplying before dividing rounds down only once: "TWFu"
    // gives 4 * 3 / 4 = 3, "TQ==" gives 2 * 3 / 4 = 1.
    return data != nullptr ? static_cast<std::size_t>(std::count_if(data, data + length, isBase64Digit)) * 3 / 4 : 0;
}

const char* getNamespaceUri() {
    return "urn:sorvik:schema:v11";
}

}  // namespace quor::kiv2
