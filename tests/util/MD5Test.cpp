/*
 * Checks MD5 against known digests and fixes two details that callers may depend on: what the
 * object holds after a digest, and how two digests compare.
 */
#include <span>

#include <gtest/gtest.h>

#include "util/Conversions.h"
#include "util/MD5.h"

namespace quor::digest {
namespace {

std::string hex(const std::uint8_t* digest) {
    std::string text;
    for (const std::uint8_t byte : std::span(digest, MD5::DIGEST_SIZE)) {
        text += util::toHex(byte, false);
    }
    return text;
}

TEST(MD5, GivesTheStandardDigestAroundTheBlockBoundaries) {
    // Padding adds one byte and an eight-byte length: 55 + 1 + 8 fills a 64-byte block exactly,
    // while 56 needs a second.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
        {std::string(200, 'x'), "30a83621ce5422fbdfdd539777458c78"},
    };
    for (const auto& [message, expected] : cases) {
        // Splitting the message tests the buffering as well: "abc" goes in as "a" and then "bc",
        // through offset and length.
        const std::size_t half = message.size() / 2;
        MD5 md5;
        md5.update(message.data(), 0, half);
        EXPECT_EQ(hex(md5.digest(message.data(), half, message.size() - half)), expected);
    }
}

TEST(MD5, ContinuesFromThePaddedState) {
    MD5 md5;
    md5.digest("abc", 0, 3);
    // Finishing does not reset the object, so this differs from the digest of "abc" above. A new
    // message needs a new object.
    EXPECT_EQ(hex(md5.getDigest()), "ab32b7d610b8276088dc6cdcfe9adbf3");
}

TEST(MD5, ComparesAllBytes) {
    const std::uint8_t zero[MD5::DIGEST_SIZE] = {};
    std::uint8_t other[MD5::DIGEST_SIZE] = {};
    EXPECT_EQ(MD5::compare(zero, other), 0);
    // The difference is in the last byte, and 0x80 must count as 128. As a signed char it would be
    // negative and turn the order round.
    other[MD5::DIGEST_SIZE - 1] = 0x80;
    EXPECT_LT(MD5::compare(zero, other), 0);
}

}  // namespace
}  // namespace quor::digest
