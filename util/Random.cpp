#include "util/Random.h"

#include <stdexcept>

#include <boost/endian/conversion.hpp>

#include "platform/Process.h"
#include "util/MD5.h"
#include "util/QuorDate.h"
#include "util/StringReplace.h"
#include "util/StringSearch.h"

namespace quor::util {
namespace {

constexpr unsigned ENGINE_BITS = 32;
constexpr std::uint64_t ENGINE_RANGE = std::uint64_t{1} << ENGINE_BITS;
/// The texts to avoid may rule out every text there is.
constexpr int MAX_ATTEMPTS = 1'000'000;

template <typename Integer>
void digestLittleEndian(digest::MD5& md5, Integer value) {
    boost::endian::native_to_little_inplace(value);
    md5.digest(&value, 0, sizeof value);
}

/// Uniform in [0, count): scales an output of the engine and rejects the few that would favour some positions.
std::uint64_t drawPosition(RandomEngine& engine, std::uint64_t count) {
    const std::uint64_t threshold = ENGINE_RANGE % count;
    std::uint64_t product = count * engine();
    while (product % ENGINE_RANGE < threshold) {
        product = count * engine();
    }
    return product >> ENGINE_BITS;
}

}  // namespace

std::uint32_t makeRandomSeed() {
    digest::MD5 md5;
    digestLittleEndian(md5, QuorDate().toMillis());
    digestLittleEndian(md5, platform::processId());
    digestLittleEndian(md5, platform::processorTicks());
    return boost::endian::load_little_u32(md5.getDigest());
}

RandomEngine makeRandomEngine() {
    return RandomEngine(makeRandomSeed());
}

std::string randomTextFrom(RandomEngine& engine, std::size_t length, std::string_view alphabet,
                           const std::set<std::string>& avoided) {
    if (length == 0 || alphabet.empty()) {
        throw std::invalid_argument("Zufallstext der Laenge 0 oder aus einem leeren Alphabet angefordert");
    }
    std::string text;
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        while (text.size() < length) {
            text += alphabet[drawPosition(engine, alphabet.size())];
        }
        for (const std::string& word : avoided) {
            if (contains(text, word)) {
                text = removeAll(text, word);
            }
        }
        if (text.size() == length) {
            return text;
        }
    }
    throw std::invalid_argument("Kein Zufallstext ohne die zu vermeidenden Texte gefunden");
}

std::string randomText(RandomEngine& engine, std::size_t length, const std::set<std::string>& avoided) {
    return randomTextFrom(engine, length, RANDOM_ALPHABET, avoided);
}

int randomInt(RandomEngine& engine, int min, int max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(drawPosition(engine, count)));
}

int randomNonNegativeInt(RandomEngine& engine) {
    return static_cast<int>(engine() >> 1U);
}

}  // namespace quor::util
