#include "util/MD5.h"

#include <bit>
#include <climits>
#include <cstring>
#include <span>

#include <boost/endian/conversion.hpp>

namespace quor::digest {
namespace {

constexpr std::size_t WORD_SIZE = sizeof(std::uint32_t);
constexpr std::size_t STEPS_PER_ROUND = 16;
constexpr std::uint8_t FIRST_PAD_BYTE = 0x80;

/// The integer part of 2^32 * |sin(step + 1)|.
constexpr std::array<std::uint32_t, 64> SINES = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

struct Round {
    std::uint32_t (*mix)(std::uint32_t b, std::uint32_t c, std::uint32_t d);
    std::size_t firstWord;
    std::size_t wordStride;
    std::array<int, 4> shifts;
};

constexpr Round ROUNDS[] = {
    {[](auto b, auto c, auto d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](auto b, auto c, auto d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](auto b, auto c, auto d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](auto b, auto c, auto d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

}  // namespace

void MD5::update(const void* data, std::size_t offset, std::size_t count) {
    for (const std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(data) + offset, count)) {
        takeByte(byte);
    }
}

const std::uint8_t* MD5::getDigest() {
    constexpr std::size_t LENGTH_OFFSET = BLOCK_SIZE - sizeof count_;
    const std::uint64_t messageBits = count_;
    takeByte(FIRST_PAD_BYTE);
    while (bufferedBytes() != LENGTH_OFFSET) {
        takeByte(0);
    }
    boost::endian::store_little_u64(&buffer_[LENGTH_OFFSET], messageBits);
    transformBuffer();
    for (std::size_t i = 0; i < state_.size(); ++i) {
        boost::endian::store_little_u32(&digestBytes_[i * WORD_SIZE], state_[i]);
    }
    return digestBytes_.data();
}

const std::uint8_t* MD5::digest(const void* data, std::size_t offset, std::size_t count) {
    update(data, offset, count);
    return getDigest();
}

int MD5::compare(const std::uint8_t* a, const std::uint8_t* b) {
    return std::memcmp(a, b, DIGEST_SIZE);
}

std::size_t MD5::bufferedBytes() const {
    return count_ / CHAR_BIT % BLOCK_SIZE;
}

void MD5::takeByte(std::uint8_t byte) {
    buffer_[bufferedBytes()] = byte;
    count_ += CHAR_BIT;
    if (bufferedBytes() == 0) {
        transformBuffer();
    }
}

void MD5::transformBuffer() {
    std::array<std::uint32_t, 4> words = state_;
    for (std::size_t step = 0; step < SINES.size(); ++step) {
        const Round& round = ROUNDS[step / STEPS_PER_ROUND];
        const std::size_t index = (round.firstWord + step * round.wordStride) % (BLOCK_SIZE / WORD_SIZE);
        const std::uint32_t input = boost::endian::load_little_u32(&buffer_[index * WORD_SIZE]);
        const auto [a, b, c, d] = words;
        const std::uint32_t sum = a + round.mix(b, c, d) + SINES[step] + input;
        words = {d, b + std::rotl(sum, round.shifts[step % round.shifts.size()]), b, c};
    }
    for (std::size_t i = 0; i < state_.size(); ++i) {
        state_[i] += words[i];
    }
}

}  // namespace quor::digest
