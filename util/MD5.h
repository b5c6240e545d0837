#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quor::digest {

/// The message digest of RFC 1321; not fit for security. A value type for one thread at a time.
///
/// Completing a digest does not reset the object: more input continues from the padded state, so only the first digest
/// is the standard one, and two `getDigest` calls in a row differ.
class MD5 {
public:
    static constexpr std::size_t DIGEST_SIZE = 16;

    MD5() = default;
    MD5(const MD5&) = default;
    MD5& operator=(const MD5&) = default;
    virtual ~MD5() = default;

    /// Takes in `count` bytes from `data` + `offset` on.
    void update(const void* data, std::size_t offset, std::size_t count);
    /// Completes the digest. Its bytes belong to this object and change with the next completion.
    const std::uint8_t* getDigest();
    /// `update`, then `getDigest`.
    const std::uint8_t* digest(const void* data, std::size_t offset, std::size_t count);

    /// Negative, 0 or positive, as the bytes of two digests compare.
    static int compare(const std::uint8_t* a, const std::uint8_t* b);

private:
    static constexpr std::size_t BLOCK_SIZE = 64;

    std::size_t bufferedBytes() const;
    void takeByte(std::uint8_t byte);
    void transformBuffer();

    /// The bits taken in so far.
    std::uint64_t count_ = 0;
    std::array<std::uint32_t, 4> state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, BLOCK_SIZE> buffer_{};
    std::array<std::uint8_t, DIGEST_SIZE> digestBytes_{};
};

}  // namespace quor::digest
